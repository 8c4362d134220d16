/*
 * Holds the IBAN patterns by country and the checks on an IBAN that need no table. A lookup
 * chooses one of three tables, compiles its patterns on first use and finds the country by binary
 * search, which is why the rows have to stay sorted by code. The European table has no rows of its
 * own but is derived from the payment area, so a change there reaches both. The check-digit test
 * and the test for a German zero account work on the value alone and do not look at the patterns.
 */
#include "runtime/verifiers/detail/IbanLaender.h"

#include <algorithm>
#include <array>
#include <vector>

namespace mirtakrules_51_0::detail {

namespace {

// One source row: the country code and the pattern for the whole IBAN, including that code and the
// two check digits.
struct Land {
    std::string_view code;
    std::string_view muster;
};

// Countries of the payment area, sorted by code.
constexpr std::array<Land, 37> kZahlungsraum{{
    {"AD", "AD[0-9]{2}[0-9]{4}[0-9]{4}[a-zA-Z0-9]{12}"},
    {"AT", "AT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"BE", "BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}"},
    {"BG", "BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}"},
    {"CH", "CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"CY", "CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}"},
    {"CZ", "CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"DE", "DE[0-9]{2}[0-9]{8}[0-9]{10}"},
    {"DK", "DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"EE", "EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}"},
    {"ES", "ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}"},
    {"FI", "FI[0-9]{2}[0-9]{6}[0-9]{7}[0-9]{1}"},
    {"FR", "FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"GB", "GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"GI", "GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}"},
    {"GR", "GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"HR", "HR[0-9]{2}[0-9]{7}[0-9]{10}"},
    {"HU", "HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}"},
    {"IE", "IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}"},
    {"IS", "IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}"},
    {"IT", "IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LI", "LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"LT", "LT[0-9]{2}[0-9]{5}[0-9]{11}"},
    {"LU", "LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LV", "LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}"},
    {"MC", "MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}"},
    {"MT", "MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}"},
    {"NL", "NL[0-9]{2}[A-Z]{4}[0-9]{10}"},
    {"NO", "NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}"},
    {"PL", "PL[0-9]{2}[0-9]{8}[0-9]{16}"},
    {"PT", "PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"RO", "RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"SE", "SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}"},
    {"SI", "SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}"},
    {"SK", "SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}"},
    {"SM", "SM[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}"},
    {"VA", "VA[0-9]{2}[0-9]{3}[0-9]{15}"},
}};

// The European table of the international verifier is the payment area without
// "AD" and "VA", with Finland's pattern written as one run of digits.
constexpr std::array<std::string_view, 2> kNichtEuropa{"AD", "VA"};
// Replaces the row of the payment area in the European table. It accepts the same values, since 3
// + 11 digits and 6 + 7 + 1 digits are both 14; only the pattern text differs.
constexpr Land kFinnlandEuropa{"FI", "FI[0-9]{2}[0-9]{3}[0-9]{11}"};

// The other countries of the international verifier, sorted by code.
constexpr std::array<Land, 40> kUebrige{{
    {"AD", "AD[0-9]{2}[0-9]{4}[0-9]{4}[a-zA-Z0-9]{12}"},
    {"AE", "AE[0-9]{2}[0-9]{3}[0-9]{16}"},
    {"AL", "AL[0-9]{2}[0-9]{8}[a-zA-Z0-9]{16}"},
    {"AZ", "AZ[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{20}"},
    {"BA", "BA[0-9]{2}[0-9]{3}[0-9]{3}[0-9]{8}[0-9]{2}"},
    {"BH", "BH[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{14}"},
    {"BR", "BR[0-9]{2}[0-9]{8}[0-9]{5}[0-9]{10}[A-Z]{1}[a-zA-Z0-9]{1}"},
    {"BY", "BY[0-9]{2}[a-zA-Z0-9]{4}[0-9]{4}[a-zA-Z0-9]{16}"},
    {"CR", "CR[0-9]{2}[0-9]{4}[0-9]{14}"},
    {"DO", "DO[0-9]{2}[a-zA-Z0-9]{4}[0-9]{20}"},
    {"FO", "FO[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"GE", "GE[0-9]{2}[A-Z]{2}[0-9]{16}"},
    {"GL", "GL[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}"},
    {"GT", "GT[0-9]{2}[a-zA-Z0-9]{4}[a-zA-Z0-9]{20}"},
    {"IL", "IL[0-9]{2}[0-9]{3}[0-9]{3}[0-9]{13}"},
    {"IQ", "IQ[0-9]{2}[A-Z]{4}[0-9]{3}[0-9]{12}"},
    {"JO", "JO[0-9]{2}[A-Z]{4}[0-9]{4}[a-zA-Z0-9]{18}"},
    {"KW", "KW[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{22}"},
    {"KZ", "KZ[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}"},
    {"LB", "LB[0-9]{2}[0-9]{4}[a-zA-Z0-9]{20}"},
    {"LC", "LC[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{24}"},
    {"MD", "MD[0-9]{2}[a-zA-Z0-9]{2}[a-zA-Z0-9]{18}"},
    {"ME", "ME[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}"},
    {"MK", "MK[0-9]{2}[0-9]{3}[a-zA-Z0-9]{10}[0-9]{2}"},
    {"MR", "MR[0-9]{2}[0-9]{5}[0-9]{5}[0-9]{11}[0-9]{2}"},
    {"MU", "MU[0-9]{2}[A-Z]{4}[0-9]{2}[0-9]{2}[0-9]{12}[0-9]{3}[A-Z]{3}"},
    {"PK", "PK[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}"},
    {"PS", "PS[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{21}"},
    {"QA", "QA[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{21}"},
    {"RS", "RS[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}"},
    {"SA", "SA[0-9]{2}[0-9]{2}[a-zA-Z0-9]{18}"},
    {"SC", "SC[0-9]{2}[A-Z]{4}[0-9]{2}[0-9]{2}[0-9]{16}[A-Z]{3}"},
    {"ST", "ST[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}"},
    {"SV", "SV[0-9]{2}[A-Z]{4}[0-9]{20}"},
    {"TL", "TL[0-9]{2}[0-9]{3}[0-9]{14}[0-9]{2}"},
    {"TN", "TN[0-9]{2}[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}"},
    {"TR", "TR[0-9]{2}[0-9]{5}[0-9]{1}[a-zA-Z0-9]{16}"},
    {"UA", "UA[0-9]{2}[0-9]{6}[a-zA-Z0-9]{19}"},
    {"VG", "VG[0-9]{2}[A-Z]{4}[0-9]{16}"},
    {"XK", "XK[0-9]{2}[0-9]{4}[0-9]{10}[0-9]{2}"},
}};

// Two parallel lists: muster[i] belongs to codes[i]. The codes stand apart so that the binary
// search runs over them directly.
struct KompilierteTabelle {
    std::vector<std::string_view> codes;
    std::vector<RegexPattern> muster;
};

// The only place that appends to a table, which keeps both lists the same length and in the same
// order.
void fuegeHinzu(KompilierteTabelle& t, const Land& z) {
    t.codes.push_back(z.code);
    t.muster.push_back(RegexPattern::compile(std::string(z.muster), 0));
}

// Keeps the order of the rows, so a sorted array gives a sorted table.
template <std::size_t N>
KompilierteTabelle kompiliere(const std::array<Land, N>& zeilen) {
    KompilierteTabelle t;
    for (const Land& z : zeilen) {
        fuegeHinzu(t, z);
    }
    return t;
}

// Leaving out or replacing rows does not disturb the order, because the Finnish replacement has
// the same code as the row it stands for. Of the 37 rows 35 remain.
KompilierteTabelle kompiliereEuropa() {
    KompilierteTabelle t;
    for (const Land& z : kZahlungsraum) {
        if (std::find(kNichtEuropa.begin(), kNichtEuropa.end(), z.code) == kNichtEuropa.end()) {
            fuegeHinzu(t, z.code == kFinnlandEuropa.code ? kFinnlandEuropa : z);
        }
    }
    return t;
}

// Each table's patterns are compiled once, on first use of that table.
const KompilierteTabelle& tabelle(IbanTabelle welche) {
    // The function-local statics are initialised once even when several threads arrive together,
    // and a table that is never asked for is never compiled.
    switch (welche) {
    case IbanTabelle::Zahlungsraum: {
        static const KompilierteTabelle t = kompiliere(kZahlungsraum);
        return t;
    }
    case IbanTabelle::Europa: {
        static const KompilierteTabelle t = kompiliereEuropa();
        return t;
    }
    // Leaves the switch for the shared return below, so that every path returns a table.
    case IbanTabelle::Uebrige:
        break;
    }
    static const KompilierteTabelle t = kompiliere(kUebrige);
    return t;
}

}  // namespace

// Returns null when the chosen table lacks the code; "AD", for example, is missing in Europa but
// found in Uebrige. The pointer leads into a static table that is not changed after it is built,
// so it stays valid and the caller must not delete it. Codes are compared with case, so "de" is
// not found.
const RegexPattern* findeIbanMuster(IbanTabelle welche, std::string_view code) {
    const KompilierteTabelle& t = tabelle(welche);
    const auto it = std::lower_bound(t.codes.begin(), t.codes.end(), code);
    // lower_bound gives the first code not less than the one sought, which may be a neighbour:
    // "DD" lands on "DE" in the payment area. Hence the test for equality.
    if (it == t.codes.end() || *it != code) {
        return nullptr;
    }
    return &t.muster[static_cast<std::size_t>(it - t.codes.begin())];
}

// The modulo-97 test of the IBAN standard: the first four characters move to the end, letters
// become numbers, and the whole number must leave remainder 1. It does not test length or country,
// which is the patterns' part.
bool ibanPruefzifferGueltig(const std::string& value) {
    if (value.size() < 4) {
        return false;
    }
    // The size test above is needed here, since substr throws when its start lies beyond the end.
    const std::string gedreht = value.substr(4) + value.substr(0, 4);
    std::string ziffern;
    for (char c : gedreht) {
        if (c >= '0' && c <= '9') {
            ziffern += c;
        } else if (c >= 'A' && c <= 'Z') {
            // Letters become two digits, A = 10 to Z = 35, so "DE89" turns into "131489". Small
            // letters count the same as capitals.
            ziffern += std::to_string(c - 'A' + 10);
        } else if (c >= 'a' && c <= 'z') {
            ziffern += std::to_string(c - 'a' + 10);
        } else {
            return false;
        }
    }
    // A two-digit remainder and seven digits always fit into 32 bits.
    long rest = 0;
    // The number is far too long for an integer type, so it is reduced in pieces, each with the
    // previous remainder written in front. "DE89370400440532013000" gives 3704004, 4053201,
    // 3000131 and 489 with the remainders 59, 78, 29 and 1, so it is valid. Joining as text keeps
    // leading zeros of a piece and lets the last piece be shorter.
    for (std::size_t i = 0; i < ziffern.size(); i += 7) {
        rest = std::stol(std::to_string(rest) + ziffern.substr(i, 7)) % 97;
    }
    return rest == 1;
}

// True for a German IBAN whose account number is all zeros. The account number starts at index 12,
// after the country code (2), the check digits (2) and the bank code (8), and is ten digits long.
bool istDeutschesNullkonto(const std::string& code, const std::string& value) {
    // The size is tested before compare, which would throw for a start beyond the end of the
    // value.
    return code == "DE" && value.size() >= 22 && value.compare(12, 10, "0000000000") == 0;
}

}  // namespace mirtakrules_51_0::detail
