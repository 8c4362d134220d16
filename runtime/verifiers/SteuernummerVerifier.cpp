/*
 * Checks tax numbers in their thirteen-digit stored form and converts between that form and a
 * state's screen form, which carries the state number after an '@'. The formats, excluded patterns
 * and check-digit procedures come from the definition data passed with each call. verify tests the
 * form and looks up the tax office, then verifyWithPattern does the rest; convertBack runs verify
 * first, while convert tests only the shape and the state. The one state shared between calls is
 * the cache of compiled patterns, guarded by a mutex.
 */
#include "runtime/verifiers/SteuernummerVerifier.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <vector>

#include "runtime/verifiers/IDefdatenSteuernummer.h"
#include "runtime/verifiers/IFormatierung.h"
#include "runtime/verifiers/IPruefziffernverfahrenDefinition.h"
#include "runtime/verifiers/Pruefziffer.h"
#include "runtime/verifiers/VordefinierteTypen.h"

namespace mirtakrules_51_0 {

namespace {

// Handed out with the $<fieldName>$ mark still in it.
const char* const kUngueltig =
    "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";
const char* const kNurGueltigeKonvertieren = "Konvertiere nur gültige Steuernummmern.";
const char* const kOhneDefdaten =
    "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige "
    "defdatenSteuernummer! (IMetafeld::convert)";

constexpr std::size_t kStellen = 13;
constexpr std::size_t kFaktoren = 12;

// Four tax-office digits in two groups, a fixed 0 as the fifth digit, then eight more digits.
const RegexPattern& speicherform() {
    static const RegexPattern pattern = RegexPattern::compile("([0-9]{2})([0-9]{2})0[0-9]{8}", 0);
    return pattern;
}

const RegexPattern& dreizehnZiffern() {
    static const RegexPattern pattern = RegexPattern::compile("([0-9]{2})[0-9]{11}", 0);
    return pattern;
}

// Digits only, so the value fits: at most 13 digits reach here, cut to an int's range
// by the callers (four digits, two digits, or a district of a handful of digits).
long long ziffernWert(const std::string& ziffern) {
    long long n = 0;
    for (char c : ziffern) {
        n = n * 10 + (c - '0');
    }
    return n;
}

// The whole text as an int with an optional sign, nothing else.
bool parseIntStrict(const std::string& text, int& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars accepts a minus but no plus, so a plus is skipped by hand. A second sign must be
    // refused here, or "+-5" would be read as -5.
    if (first != last && *first == '+') {
        ++first;
        if (first != last && (*first == '-' || *first == '+')) {
            return false;
        }
    }
    auto [ptr, ec] = std::from_chars(first, last, out);
    // ptr must reach the end, so "28x" fails, and a number too large for an int fails through ec.
    return ec == std::errc() && ptr == last && first != last;
}

// Groups 1 to 4 are tax office, district, distinguishing number and check digit, and convert
// relies on that order. Two digits follow the '@' for the state.
std::string screenPatternText(const IFormatierung& f) {
    return f.getPraefix() + "([0-9]{" + std::to_string(f.getStellenFinanzamt()) + "})" +
           f.getTrenner1() + "([0-9]{" + std::to_string(f.getStellenBezirk()) + "})" +
           f.getTrenner2() + "([0-9]{" + std::to_string(f.getStellenUnterscheidung()) + "})" +
           f.getTrenner3() + "([0-9]{1})@([0-9]{2})";
}

// Positions count from 1, as in the definition data. The value must hold a digit at that position.
int digit(const std::string& value, std::size_t position) {
    return value[position - 1] - '0';
}

// d(i) * f(i) over positions 1 to 12. Sums run in 64 bits so that absurd factors
// from the host cannot overflow; sane factors give the same sums as 32-bit ints.
long long gewichteteSumme(const std::string& value, const std::vector<int>& faktoren) {
    long long s = 0;
    for (std::size_t i = 1; i <= kFaktoren; ++i) {
        s += static_cast<long long>(digit(value, i)) * faktoren[i - 1];
    }
    return s;
}

// The remainder of truncating division: a negative sum from faulty factors leaves no
// valid digit rather than an error.
long long zehnerKomplement(long long s) {
    const long long r = s % 10;
    return r == 0 ? 0 : 10 - r;
}

// Eleven minus the remainder: a sum of 102 leaves 3 and asks for check digit 8. A remainder of 1
// would ask for 10, which no digit can match, so such a number is invalid.
bool elferVerfahren(const std::string& value, const std::vector<int>& faktoren, int p) {
    const long long r = gewichteteSumme(value, faktoren) % 11;
    return p == (r == 0 ? 0 : 11 - r);
}

// Here the remainder itself is the check digit: a sum of 102 asks for 3. A remainder of 10 matches
// no digit.
bool elferVerfahrenNrw(const std::string& value, const std::vector<int>& faktoren, int p) {
    return p == gewichteteSumme(value, faktoren) % 11;
}

bool modifiziertesElferVerfahren(const std::string& value, const std::vector<int>& faktoren,
                                 int p) {
    long long s = 0;
    for (std::size_t i = 1; i <= kFaktoren; ++i) {
        long long produkt = static_cast<long long>(digit(value, i)) * faktoren[i - 1];
        if (produkt >= 10) {
            // A product of 14 counts as 5. For 10 to 19 this equals the digit sum.
            produkt = produkt % 10 + 1;
        }
        s += produkt;
    }
    return p == zehnerKomplement(s);
}

// Here a negative intermediate value is an error of the definition data.
bool zweierVerfahren(const std::string& value, const std::vector<int>& faktoren,
                     const std::vector<int>& summanden, int p) {
    // Only the twelve digits before the check digit have factors; more summands than
    // that cannot take part.
    const std::size_t n = std::min(summanden.size(), kFaktoren);
    long long s = 0;
    for (std::size_t i = 1; i <= n; ++i) {
        // Digit 7 with summand 9 gives 6; times factor 8 that is 48, which reduces to 12 and then
        // 3. A negative x times a positive factor makes reduceToDigit throw std::domain_error.
        const long long x = (digit(value, i) + static_cast<long long>(summanden[i - 1])) % 10;
        s += reduceToDigit(x * faktoren[i - 1]);
    }
    const int last = lastDigit(s);
    return p == (last == 0 ? 0 : 10 - last);
}

}  // namespace

const SteuernummerVerifier& SteuernummerVerifier::getInstance() {
    static const SteuernummerVerifier instance;
    return instance;
}

SteuernummerVerifier::SteuernummerVerifier() = default;
SteuernummerVerifier::~SteuernummerVerifier() = default;

int SteuernummerVerifier::verify(const std::string& value, const IDefdatenSteuernummer* defdaten) const {
    const RegexPattern& pattern = speicherform();
    RegexMatcher m(value, pattern);
    if (!m.matchesAll()) {
        return fehlerid::StNrForm;
    }
    // Without definition data the form alone decides.
    if (defdaten == nullptr) {
        return fehlerid::Gueltig;
    }
    const int finanzamt = static_cast<int>(ziffernWert(m.group(1) + m.group(2)));
    return verifyWithPattern(value, defdaten, pattern,
                             defdaten->istGueltigeBundesfinanzamtsnummer(finanzamt));
}

int SteuernummerVerifier::verifyWithPattern(const std::string& value,
                                            const IDefdatenSteuernummer* defdaten,
                                            const RegexPattern& pattern,
                                            bool finanzamtGueltig) const {
    // Comes before the pattern test, so without definition data even a value that does not match
    // is accepted here, unlike in verify.
    if (defdaten == nullptr) {
        return fehlerid::Gueltig;
    }
    RegexMatcher m(value, pattern);
    if (!m.matchesAll()) {
        return fehlerid::StNrForm;
    }
    // Used only to choose the check-digit procedure; whether the office exists was decided by the
    // caller and arrives as finanzamtGueltig.
    int finanzamt = -1;
    if (const std::string ziffern = m.group(1) + m.group(2); !ziffern.empty()) {
        // The caller's groups may capture more than digits; read them as the run time
        // reads numbers, and treat what is no number as no tax office.
        if (!parseIntStrict(ziffern, finanzamt)) {
            finanzamt = -1;
        }
    }
    if (!finanzamtGueltig) {
        return fehlerid::StNrFinanzamt;
    }
    // The caller's pattern may be looser than the stored form, but the steps below read positions
    // up to 13 as digits. A value that fails here gets the tax-office id, not the form id.
    RegexMatcher dreizehn(value, dreizehnZiffern());
    if (!dreizehn.matchesAll()) {
        return fehlerid::StNrFinanzamt;
    }
    const int land = static_cast<int>(ziffernWert(dreizehn.group(1)));

    const int stellenBezirk = defdaten->getFormatierung(land).getStellenBezirk();
    // The district starts after the four office digits and the fixed zero: with three places,
    // 2815012345678 gives 123. At most eight digits remain, which fits an int. A count of zero or
    // less gives an empty text, hence 0, and is rejected like a district of zeros.
    const std::string bezirkText =
        stellenBezirk > 0 ? value.substr(5, static_cast<std::size_t>(stellenBezirk)) : "";
    const int bezirk = static_cast<int>(ziffernWert(bezirkText));
    if (bezirk == 0) {
        return fehlerid::StNrBezirk;
    }

    // A copy, so the loop does not depend on how long the returned reference stays valid.
    const std::vector<std::string> negativmuster = defdaten->getNegativmuster(land);
    for (const std::string& muster : negativmuster) {
        const RegexPattern* compiled = nullptr;
        try {
            // Patterns are compiled in list order, so a match returns before a later pattern with
            // bad syntax can throw.
            compiled = &compiledPattern(muster);
        } catch (const std::runtime_error&) {
            throw std::runtime_error("Das Negativmuster \"" + muster +
                                     "\" hat eine ungueltige Syntax.");
        }
        if (RegexMatcher(value, *compiled).matchesAll()) {
            return fehlerid::StNrNegativmuster;
        }
    }

    const IPruefziffernverfahrenDefinition& verfahren =
        defdaten->getPruefziffernverfahren(land, finanzamt, bezirk);
    const std::vector<int>& faktoren = verfahren.getFaktoren();
    // The procedures index twelve factors without a bounds test, so any other count must stop
    // here.
    if (faktoren.size() != kFaktoren) {
        throw std::runtime_error(
            "Der Array mit den im Pruefziffernverfahren notwendigen Faktoren hat nicht die "
            "erwartete Laenge 12.");
    }
    const int p = digit(value, kStellen);
    const std::string& name = verfahren.getName();
    // Stays false for a procedure name not listed below, so an unknown procedure ends as a
    // check-digit error and not as an exception.
    bool gueltig = false;
    if (name == "11er-Verfahren") {
        gueltig = elferVerfahren(value, faktoren, p);
    } else if (name == "2er-Verfahren") {
        gueltig = zweierVerfahren(value, faktoren, verfahren.getSummanden(), p);
    } else if (name == "modifiziertes 11er-Verfahren") {
        gueltig = modifiziertesElferVerfahren(value, faktoren, p);
    } else if (name == "11er-Verfahren-NRW") {
        gueltig = elferVerfahrenNrw(value, faktoren, p);
    }
    return gueltig ? fehlerid::Gueltig : fehlerid::StNrPruefziffer;
}

std::string SteuernummerVerifier::getFehlermeldung(int ergebnis) {
    // Relies on the tax-number ids forming one unbroken range from StNrForm to StNrPruefziffer.
    // The empty text for other results is what convertBack takes as valid.
    if (ergebnis >= fehlerid::StNrForm && ergebnis <= fehlerid::StNrPruefziffer) {
        return kUngueltig;
    }
    return {};
}

std::string SteuernummerVerifier::buildFinanzamtsnummer(int landnummer, const std::string& ziffern,
                                                        int stellen) {
    // Fills the office number up to four digits from the front of the state number: state 28 with
    // "15" gives "2815", state 51 with "133" gives "5133". With four places nothing is added.
    const std::size_t fuehrende = stellen < 4 ? static_cast<std::size_t>(4 - stellen) : 0;
    return std::to_string(landnummer).substr(0, fuehrende) + ziffern;
}

const RegexPattern& SteuernummerVerifier::compiledPattern(const std::string& text) const {
    // The single instance serves all callers, so lookup and insertion happen under one lock. The
    // returned reference is used after the lock is released, so entries must not be removed or
    // replaced. If compiling throws, nothing is stored and the next call tries again.
    boost::mutex::scoped_lock lock(cacheMutex_);
    auto it = cache_.find(text);
    if (it == cache_.end()) {
        it = cache_.emplace(text, RegexPattern::compile(text, 0)).first;
    }
    return it->second;
}

KonvertierungsErgebnis SteuernummerVerifier::convert(const std::string& value,
                                                     const IDefdatenSteuernummer* defdaten) const {
    // Missing definition data or a missing '@' counts as wrong use and throws; a badly formed
    // number comes back unchanged with a message.
    if (defdaten == nullptr) {
        throw std::runtime_error(kOhneDefdaten);
    }
    const std::size_t at = value.find('@');
    if (at == std::string::npos) {
        throw std::runtime_error(
            "Der uebergebene String \"" + value +
            "\" muss neben der Steuernummer in Oberflaechendarstellung, getrennt durch das "
            "Zeichen '@', auch die Bundeslandnummer enthalten.");
    }
    const KonvertierungsErgebnis fehler{value, kUngueltig};
    const std::string suffix = value.substr(at + 1);
    int land = 0;
    if (suffix.empty() || !parseIntStrict(suffix, land)) {
        return fehler;
    }
    std::string finanzamt;
    std::string rest;
    // A std::runtime_error from the definition data or from compiling the pattern is reported as
    // an invalid number; exceptions of other kinds pass through.
    try {
        const IFormatierung& format = defdaten->getFormatierung(land);
        const int stellenFinanzamt = format.getStellenFinanzamt();
        const RegexPattern& pattern = compiledPattern(screenPatternText(format));
        RegexMatcher m(value, pattern);
        if (!m.matchesAll()) {
            return fehler;
        }
        finanzamt = buildFinanzamtsnummer(land, m.group(1), stellenFinanzamt);
        rest = m.group(2) + m.group(3) + m.group(4);
    } catch (const std::runtime_error&) {
        return fehler;
    }
    // With three office places only the first digit comes from the state, so the second must be
    // compared: "233" with state 51 gives "5233", which does not start with 51 and is refused.
    if (finanzamt.size() < 2 || finanzamt.compare(0, 2, suffix) != 0) {
        return fehler;
    }
    // Puts in the fixed fifth digit of the stored form, which the screen form does not show.
    return {finanzamt + "0" + rest, {}};
}

KonvertierungsErgebnis SteuernummerVerifier::convertBack(const std::string& value,
                                                         const IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        throw std::runtime_error(kOhneDefdaten);
    }
    // Must come before the cuts below, which count on thirteen digits. Exceptions for faulty
    // definition data pass through to the caller.
    const std::string meldung = getFehlermeldung(verify(value, defdaten));
    if (!meldung.empty() && meldung != "null") {
        return {value, kNurGueltigeKonvertieren};
    }
    const IFormatierung& format =
        defdaten->getFormatierung(static_cast<int>(ziffernWert(value.substr(0, 2))));
    // Negative counts of faulty data become huge sizes: substr then takes the rest or
    // throws std::out_of_range, never reads outside the value.
    const auto b = static_cast<std::size_t>(format.getStellenBezirk());
    const auto u = static_cast<std::size_t>(format.getStellenUnterscheidung());
    const auto f = static_cast<std::size_t>(format.getStellenFinanzamt());
    // With two office, three district and four distinguishing digits, 2815012345678 splits into
    // 15, 123, 4567 and 8, and 28 goes after the '@'. The zero at index 4 is dropped.
    const std::string bezirk = value.substr(5, b);
    const std::string unterscheidung = value.substr(5 + b, u);
    const std::string pruefziffer = value.substr(5 + b + u);
    const std::string finanzamt = value.substr(4 - f, f);
    return {format.getPraefix() + finanzamt + format.getTrenner1() + bezirk +
                format.getTrenner2() + unterscheidung + format.getTrenner3() + pruefziffer +
                "@" + value.substr(0, 2),
            {}};
}

}  // namespace mirtakrules_51_0
