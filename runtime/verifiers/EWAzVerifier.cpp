/*
 * Checks file references in their stored form and converts between stored and screen form. What
 * differs between the states sits mainly in one row per state in kLaender: verify finds the row by
 * the leading digits, convert by the abbreviation after "@". convertBack runs verify first,
 * whereas convert does not, so a converted value can still fail verify. Null definition data ends
 * each of these operations with an exception before the value is examined.
 */
#include "runtime/verifiers/EWAzVerifier.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <vector>

#include "runtime/control/UtilFehlerLookup.h"
#include "runtime/verifiers/IDefdatenSteuernummer.h"
#include "runtime/verifiers/Laendertabellen.h"
#include "runtime/verifiers/Pruefziffer.h"
#include "runtime/verifiers/SteuernummerVerifier.h"
#include "runtime/verifiers/VordefinierteTypen.h"

namespace mirtakrules_51_0 {

namespace {

const char* const kOhneDefdaten = "Der Parameter IDefdatenSteuernummer ist nullptr.";
const char* const kUngueltig = "Sie haben ein ungültiges Aktenzeichen angegeben.";
const char* const kNurGueltigeKonvertieren = "Konvertiere nur gültige Aktenzeichen. ";

// The screen patterns in the states' pattern language; several states share one.
constexpr const char* kMusterA =
    "ZZ-ZZZ-9-ZZZZZZ-ZZZ-Z@BB|ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB";
constexpr const char* kMusterB = "ZZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB";
constexpr const char* kMusterC = "ZZ-ZZZ-ZZZZZ@BB";
constexpr const char* kMusterD = "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-7-ZZZZZ-ZZZZ-Z@BB";
constexpr const char* kMusterE = "ZZ-ZZZ-ZZZZ-ZZZ-ZZZ-Z@BB|ZZ-ZZZ-9ZZ-ZZZZ-ZZZ-Z@BB";
constexpr const char* kMusterF = "ZZZ-ZZZ-Z-ZZZZZ-Z@BB";

// Procedure 3 is the tax-number check; the others are weight lists.
constexpr int kVerfahrenSteuernummer = 3;

// What sets one state's references apart. laenge counts the digits of the stored form, including
// fuenfteStelle, the fixed digit at index 4 that the screen form leaves out. verfahren is a key of
// gewichte() or kVerfahrenSteuernummer.
struct EWAzLand {
    int landnummer;
    const char* muster;
    int stellenFinanzamt;  // tax-office digits the screen form shows
    int fuenfteStelle;
    std::size_t laenge;
    int verfahren;
};

// One row per state, in the order the states are listed.
constexpr std::array<EWAzLand, 16> kLaender{{
    {28, kMusterA, 2, 4, 19, 1},  // BW
    {9, kMusterB, 3, 4, 19, 0},   // BY
    {11, kMusterC, 2, 0, 13, 3},  // BE
    {30, kMusterB, 3, 4, 19, 0},  // BB
    {24, kMusterC, 2, 0, 13, 3},  // HB
    {22, kMusterC, 2, 0, 13, 3},  // HH
    {26, kMusterD, 2, 4, 19, 1},  // HE
    {40, kMusterB, 3, 4, 19, 0},  // MV
    {23, kMusterE, 2, 4, 19, 2},  // NI
    {5, kMusterF, 3, 5, 15, 4},   // NW
    {27, kMusterB, 3, 4, 19, 0},  // RP
    {10, kMusterB, 3, 4, 19, 0},  // SL
    {32, kMusterB, 3, 4, 19, 0},  // SN
    {31, kMusterB, 3, 4, 19, 0},  // ST
    {21, kMusterC, 2, 0, 13, 3},  // SH
    {41, kMusterB, 3, 4, 19, 0},  // TH
}};

// Weights per procedure, applied from the left to the digits without the fifth one and without the
// check digit. The lists fit the lengths in kLaender: 19 stored digits leave 17 to weigh, 15 leave
// 13. A leading weight of 0 takes that digit out of the sum.
const std::map<int, std::vector<int>>& gewichte() {
    static const std::map<int, std::vector<int>> tabelle{
        {0, {0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2}},
        {1, {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2}},
        {2, {0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7}},
        {4, {0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8}},
    };
    return tabelle;
}

const EWAzLand* findeLand(int landnummer) {
    for (const EWAzLand& land : kLaender) {
        if (land.landnummer == landnummer) {
            return &land;
        }
    }
    return nullptr;
}

// The compiled screen pattern of a state; states with the same pattern text share
// one compiled object.
const RegexPattern& screenPattern(const EWAzLand& land) {
    // The map compares pointers, not text, which works because kLaender uses the same constants. A
    // new pattern constant must be added to this list as well, or at() throws for its states.
    static const std::map<const char*, RegexPattern> compiled = [] {
        std::map<const char*, RegexPattern> m;
        for (const char* muster : {kMusterA, kMusterB, kMusterC, kMusterD, kMusterE, kMusterF}) {
            m.emplace(muster, EWAzVerifier::compilePseudoRegex(muster));
        }
        return m;
    }();
    return compiled.at(land.muster);
}

// Common to the states: 4 office digits, the fifth digit and 8 to 14 more make 13 to 19. The exact
// length is compared separately with the state's row.
const RegexPattern& speicherform() {
    static const RegexPattern pattern =
        RegexPattern::compile("([0-9]{2})([0-9]{2})([045])[0-9]{8,14}", 0);
    return pattern;
}

const RegexPattern& steuernummerform() {
    static const RegexPattern pattern = RegexPattern::compile("([0-9]{2})([0-9]{2})0[0-9]{8}", 0);
    return pattern;
}

// States 5 and 9 have one-digit numbers, so a leading 5 or 9 decides alone: "5133" gives 5, "2841"
// gives 28. Text without leading digits, or an empty one, makes std::stoi throw, which verify
// turns into a form error.
int readLandnummer(const std::string& value) {
    if (!value.empty() && (value[0] == '5' || value[0] == '9')) {
        return std::stoi(value.substr(0, 1));
    }
    return std::stoi(value.substr(0, 2));
}

int ziffer(char c) {
    return c - '0';
}

// Compares the last of n digits with the one computed from those before it. Procedure 1 adds the
// digit sums of the products, the others add the products themselves.
bool checkPruefziffer(const std::string& ziffern, std::size_t n, int verfahren) {
    const auto it = gewichte().find(verfahren);
    if (it == gewichte().end()) {
        throw std::runtime_error("Es wird kein Prüfziffernverfahren mit der Bezeichnung \"" +
                                 std::to_string(verfahren) + "\" unterstützt.");
    }
    const std::vector<int>& w = it->second;
    const int p = ziffer(ziffern[n - 1]);
    const std::size_t anzahl = std::min(w.size(), n - 1);
    long long s = 0;
    if (verfahren == 1) {
        for (std::size_t i = 0; i < anzahl; ++i) {
            s += digitSum(static_cast<long long>(ziffer(ziffern[i])) * w[i]);
        }
        // Fills the sum up to the next ten: 47 calls for 3. A sum of 50 would give 10, which is no
        // digit, so it is mapped to 0.
        return p == (s % 10 == 0 ? 0 : 10 - s % 10);
    }
    for (std::size_t i = 0; i < anzahl; ++i) {
        s += static_cast<long long>(ziffer(ziffern[i])) * w[i];
    }
    return p == lastDigit(s);
}

// Runs the checks in a fixed order, and the first that fails decides the error code: form, tax
// office, fifth digit, check digit. The fixed indexes used further down rely on the form check
// having come first.
int verifyForLand(const std::string& value, const EWAzLand& land,
                  const IDefdatenSteuernummer& defdaten) {
    RegexMatcher m(value, speicherform());
    if (!m.matchesAll() || value.size() != land.laenge) {
        return fehlerid::EWAzForm;
    }
    if (land.landnummer == landnummern().at(std::string(kLaenderkuerzelSH))) {
        // For this state the three digits after the fifth must lie between 001 and 898.
        const int lfd = std::stoi(value.substr(5, 3));
        if (lfd < 1 || lfd > 898) {
            return fehlerid::EWAzForm;
        }
    }
    if (land.landnummer == landnummern().at(std::string(kLaenderkuerzelNW)) &&
        value[8] != '1' && value[8] != '3') {
        return fehlerid::EWAzForm;
    }
    // These are the first two digits as written, so for states 5 and 9 this is a number such as
    // 51, not the state number.
    const int bundesland = std::stoi(m.group(1));
    const int finanzamt = std::stoi(m.group(1) + m.group(2));
    // Either source is enough: the host is asked only when the built-in table does not know the
    // office.
    if (getFinanzamtsnummern(bundesland).count(finanzamt) == 0 &&
        !defdaten.istGueltigeFinanzamtsnummer(finanzamt)) {
        return fehlerid::EWAzFinanzamt;
    }
    if (std::stoi(m.group(3)) != land.fuenfteStelle) {
        return fehlerid::EWAzFuenfteStelle;
    }
    if (land.verfahren == kVerfahrenSteuernummer) {
        const int ergebnis = SteuernummerVerifier::getInstance().verifyWithPattern(
            value, &defdaten, steuernummerform(), true);
        return ergebnis == fehlerid::Gueltig ? fehlerid::Gueltig : fehlerid::EWAzPruefziffer;
    }
    // The fifth digit takes no part in the weighting. Cutting it out turns 19 digits into 18: 17
    // weighted ones and the check digit.
    const std::string ziffern = value.substr(0, 4) + value.substr(5);
    return checkPruefziffer(ziffern, ziffern.size(), land.verfahren) ? fehlerid::Gueltig
                                                                     : fehlerid::EWAzPruefziffer;
}

const IDefdatenSteuernummer& requireDefdaten(const IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::invalid_argument(kOhneDefdaten);
    }
    return *defdaten;
}

}  // namespace

const EWAzVerifier& EWAzVerifier::getInstance() {
    static const EWAzVerifier instance;
    return instance;
}

// Translates character by character. "|" passes through unescaped and so separates alternative
// forms in the regex. Each "-" admits at most one blank, slash, dot or hyphen, which is why a
// screen form without separators matches too.
RegexPattern EWAzVerifier::compilePseudoRegex(const std::string& pseudo) {
    static const std::string ziffer = "\\d";
    static const std::string buchstabe = "[A-Z]";
    static const std::string trenner = "[ \\/\\.-]{0,1}";
    std::string regex;
    for (char c : pseudo) {
        if (c == 'Z') {
            regex += ziffer;
        } else if (c == 'B') {
            regex += buchstabe;
        } else if (c == '-') {
            regex += trenner;
        } else if ((c >= '0' && c <= '9') || c == '@' || c == '|') {
            regex += c;
        } else {
            throw std::domain_error(std::string("Unhandled character in pseudo-regex encountered: '") +
                                    c + "'");
        }
    }
    return RegexPattern::compile(regex, 0);
}

int EWAzVerifier::verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const {
    // Has to stay outside the try block: the std::invalid_argument for null data would otherwise
    // be caught below and reported as a form error.
    const IDefdatenSteuernummer& daten = requireDefdaten(defdaten);
    int landnummer = 0;
    try {
        landnummer = readLandnummer(value);
    } catch (const std::invalid_argument&) {
        return fehlerid::EWAzForm;
    } catch (const std::out_of_range&) {
        return fehlerid::EWAzForm;
    }
    if (findeLaenderkuerzel(landnummer).empty()) {
        return fehlerid::EWAzForm;
    }
    // findLand's result is dereferenced directly, so each state number that findeLaenderkuerzel
    // knows needs a row in kLaender.
    return verifyForLand(value, *findeLand(landnummer), daten);
}

// Picks the state by its abbreviation, matches the screen pattern and rebuilds the stored form. On
// failure the input comes back unchanged with an error text. The check digit is not tested here.
KonvertierungsErgebnis EWAzVerifier::convert(const std::string& value,
                                             const IDefdatenSteuernummer* defdaten) const {
    const IDefdatenSteuernummer& daten = requireDefdaten(defdaten);
    const KonvertierungsErgebnis fehler{value, kUngueltig};
    const std::size_t at = value.find('@');
    if (value.empty() || at == value.size() - 1) {
        return fehler;
    }
    // Without "@" the whole value is taken as the abbreviation. Even a bare "BY" then fails,
    // because the screen patterns demand the "@".
    const std::string kuerzel = at == std::string::npos ? value : value.substr(at + 1);
    const auto eintrag = landnummern().find(kuerzel);
    if (!daten.istGueltigesLaenderkuerzel(kuerzel) || eintrag == landnummern().end()) {
        return fehler;
    }
    const EWAzLand& land = *findeLand(eintrag->second);
    if (!RegexMatcher(value, screenPattern(land)).matchesAll()) {
        return fehler;
    }
    std::string ziffern;
    // Drops the same four characters that compilePseudoRegex admits as separators, so only digits
    // remain after the match.
    for (char c : value.substr(0, at)) {
        if (c != ' ' && c != '/' && c != '.' && c != '-') {
            ziffern += c;
        }
    }
    const auto k = static_cast<std::size_t>(land.stellenFinanzamt);
    const std::string finanzamt =
        SteuernummerVerifier::buildFinanzamtsnummer(land.landnummer, ziffern.substr(0, k),
                                                    land.stellenFinanzamt);
    const std::string landText = std::to_string(land.landnummer);
    // The office number must begin with the state number, or the result would belong to another
    // state when verify reads its leading digits.
    if (finanzamt.compare(0, landText.size(), landText) != 0) {
        return fehler;
    }
    // Puts back the fifth digit that the screen form lacks. For BY, 17 screen digits lose 3 office
    // digits, and 4 + 1 + 14 gives the 19 of the table.
    return {finanzamt + std::to_string(land.fuenfteStelle) + ziffern.substr(k), {}};
}

KonvertierungsErgebnis EWAzVerifier::convertBack(const std::string& value,
                                                 const IDefdatenSteuernummer* defdaten) const {
    requireDefdaten(defdaten);
    // An empty error text is the sign that the value is valid; otherwise the value is returned
    // unchanged with the text appended to the notice.
    const std::string text = UtilFehlerLookup().getFehlertext(
        std::string(fehlerkey::EinheitswertAktenzeichen), verify(value, defdaten));
    if (!text.empty()) {
        return {value, std::string(kNurGueltigeKonvertieren) + text};
    }
    const int landnummer = readLandnummer(value);
    const EWAzLand& land = *findeLand(landnummer);
    const auto k = static_cast<std::size_t>(land.stellenFinanzamt);
    // Takes the last k of the four office digits and skips the fifth digit: "2841" with k = 2
    // gives "41", "9181" with k = 3 gives "181". convert rebuilds what is dropped here from the
    // state's row.
    return {value.substr(4 - k, k) + value.substr(5) + "@" + findeLaenderkuerzel(landnummer), {}};
}

}  // namespace mirtakrules_51_0
