/*
 * Checks the verifier for assessment file numbers, which exist in a stored form of digits and a
 * screen form with a state abbreviation after "@". verify answers with a code: 1601 for a wrong
 * state or form, 1602 for an unknown tax office, 1603 for a wrong check digit and 1606 for a case
 * of its own in BE. convert leads from the screen form to the stored one and convertBack the other
 * way. All three need the host's definition data, which the tests change to see when the host is
 * asked.
 */
#include "runtime/verifiers/EWAzVerifier.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Parallel.h"
#include "TestDefdaten.h"

namespace mirtakrules_51_0 {
namespace {

using testdaten::Defdaten;
using testdaten::standardDefdaten;

const EWAzVerifier& verifier() {
    return EWAzVerifier::getInstance();
}

struct Fall {
    const char* name;
    const char* wert;
    int erwartet;
};

// Check digits worked out by hand from the states' weight lists on the digits without
// the fifth one, e.g. BY (procedure 0) on 9102 1234567890123: 0+5+0+6+2+14+18+20+20+
// 18+14+56+54+0+4+6+6 = 243, check digit 3. BE, HB, HH and SH use the tax-number check
// with the definition data of TestDefdaten.h.
const std::vector<Fall> kLaenderFaelle{
    {"BW gueltig", "2801412345678901236", 0},  {"BW falsch", "2801412345678901237", 1603},
    {"BY gueltig", "9102412345678901233", 0},  {"BY falsch", "9102412345678901234", 1603},
    {"BE gueltig", "1127093951278", 0},        {"BE falsch", "1127093951277", 1603},
    {"BB gueltig", "3046423456789012342", 0},  {"BB falsch", "3046423456789012343", 1603},
    {"HB gueltig", "2457012345677", 0},        {"HB falsch", "2457012345670", 1603},
    {"HH gueltig", "2216012345674", 0},        {"HH falsch", "2216012345675", 1603},
    {"HE gueltig", "2601434567890123455", 0},  {"HE falsch", "2601434567890123456", 1603},
    {"MV gueltig", "4072445678901234564", 0},  {"MV falsch", "4072445678901234565", 1603},
    {"NI gueltig", "2313456789012345675", 0},  {"NI falsch", "2313456789012345676", 1603},
    {"NW gueltig", "510151231456785", 0},      {"NW falsch", "510151231456786", 1603},
    {"RP gueltig", "2701467890123456780", 0},  {"RP falsch", "2701467890123456781", 1603},
    {"SL gueltig", "1010478901234567892", 0},  {"SL falsch", "1010478901234567893", 1603},
    {"SN gueltig", "3202489012345678900", 0},  {"SN falsch", "3202489012345678901", 1603},
    {"ST gueltig", "3102490123456789011", 0},  {"ST falsch", "3102490123456789012", 1603},
    {"SH gueltig", "2171031256787", 0},        {"SH falsch", "2171031256784", 1603},
    {"TH gueltig", "4151401234567890124", 0},  {"TH falsch", "4151401234567890125", 1603},
};

TEST(EWAzVerifier, EveryStateValidAndWrongCheckDigit) {
    Defdaten daten = standardDefdaten();
    for (const Fall& f : kLaenderFaelle) {
        EXPECT_EQ(verifier().verify(f.wert, &daten), f.erwartet) << f.name;
    }
}

TEST(EWAzVerifier, StateRules) {
    // Where several rules could fail, the code shows which one answers. A leading 9 or 5 settles
    // the state by itself, so 9902 and 5901 get as far as the office check and give 1602, whereas
    // 12 is refused as a state with 1601. For BE the length comes before the fifth digit: both
    // rows have a 4 there, but the one with 19 digits gives 1601 and the one with 13 gives 1606.
    const std::vector<Fall> faelle{
        {"12 ist kein Land", "1201412345678901236", 1601},
        {"keine Zahl", "ab01412345678901236", 1601},
        {"leer", "", 1601},
        {"9 mit beliebiger zweiter Ziffer", "9902412345678901233", 1602},
        {"5 mit beliebiger zweiter Ziffer", "590151231456785", 1602},
        {"BE 19 Stellen", "1127412345678901236", 1601},
        {"BE fuenfte Stelle 4", "1127493951277", 1606},
        {"SH 000", "2171000056784", 1601},
        {"SH 899", "2171089956784", 1601},
        {"NW neunte Stelle 2", "510151232456785", 1601},
        {"Stellen mit Buchstabe", "2801412345678901A36", 1601},
        {"Finanzamt weder in Tabelle noch beim Host", "2802412345678901236", 1602},
    };
    Defdaten daten = standardDefdaten();
    for (const Fall& f : faelle) {
        EXPECT_EQ(verifier().verify(f.wert, &daten), f.erwartet) << f.name;
    }
}

TEST(EWAzVerifier, SchleswigHolsteinBoundsPass) {
    Defdaten daten = standardDefdaten();
    // Only the range rule may pass: the check digit decides afterwards (1603, not 1601).
    EXPECT_NE(verifier().verify("2171000156784", &daten), 1601);
    EXPECT_NE(verifier().verify("2171089856784", &daten), 1601);
}

TEST(EWAzVerifier, NordrheinWestfalenNinthDigitOneOrThree) {
    Defdaten daten = standardDefdaten();
    EXPECT_EQ(verifier().verify("510151231456785", &daten), 0);
    // Only the ninth digit differs from the valid number above, and the last digit was not worked
    // out again for it. The test therefore rules out just the form error.
    EXPECT_NE(verifier().verify("510151233456785", &daten), 1601);
}

TEST(EWAzVerifier, HostDecidesOnlyWhenTheTableDoesNotKnowTheOffice) {
    Defdaten daten = standardDefdaten();
    // 2802 is missing from BW's row; 9301 has no row at all.
    daten.finanzamtsnummern = {2802, 9301};
    // Past the office check the check digit decides, which is not what is tested here.
    EXPECT_NE(verifier().verify("2802412345678901236", &daten), 1602);
    EXPECT_NE(verifier().verify("9301412345678901233", &daten), 1602);
    // The same two numbers are now refused with 1602, which shows that the host's answer let them
    // through before.
    daten.finanzamtsnummern.clear();
    EXPECT_EQ(verifier().verify("2802412345678901236", &daten), 1602);
    EXPECT_EQ(verifier().verify("9301412345678901233", &daten), 1602);
}

TEST(EWAzVerifier, NeedsDefinitionData) {
    try {
        // A missing host is a caller's error here and throws, unlike in the verifiers that accept
        // everything without definition data.
        verifier().verify("2801412345678901236", nullptr);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Der Parameter IDefdatenSteuernummer ist nullptr.");
    }
    EXPECT_THROW(verifier().convert("01-123@BW", nullptr), std::invalid_argument);
    EXPECT_THROW(verifier().convertBack("2801412345678901236", nullptr), std::invalid_argument);
}

TEST(EWAzVerifier, ConvertBackThenConvertGivesTheStoredFormAgain) {
    Defdaten daten = standardDefdaten();
    for (const Fall& f : kLaenderFaelle) {
        // convertBack refuses numbers with a wrong check digit, so only the valid rows can make
        // the round trip.
        if (f.erwartet != 0) {
            continue;
        }
        const auto screen = verifier().convertBack(f.wert, &daten);
        // ASSERT, because after an error the first part is not a screen form and converting it
        // would prove nothing.
        ASSERT_EQ(screen.second, "") << f.name;
        EXPECT_EQ(verifier().convert(screen.first, &daten), (KonvertierungsErgebnis{f.wert, ""}))
            << f.name << " " << screen.first;
    }
}

TEST(EWAzVerifier, ScreenForms) {
    struct Konv {
        const char* name;
        const char* bildschirm;
        const char* speicher;  // empty: the conversion fails
    };
    // The stored form puts the state number in front and inserts a fifth digit that the screen
    // form lacks. "101-123-1-45678-5@NW" becomes 5 101 5 123 1 45678 5, and "27-939-51278@BE"
    // becomes 11 27 0 939 51278. In BW the inserted digit is 4: 28 01 4 234 5678 901 234 5.
    // Separators may be mixed or left out, but the abbreviation must be in upper case and fit the
    // pattern.
    const std::vector<Konv> faelle{
        {"NW ohne Trenner", "1011231456785@NW", "510151231456785"},
        {"NW mit Trennern", "101-123-1-45678-5@NW", "510151231456785"},
        {"NW gemischte Trenner", "101 123/1.45678-5@NW", "510151231456785"},
        {"BB mit 0", "046 234 5678 901 234 2@BB", "3046423456789012342"},
        {"BB ohne fuehrende 0", "146 234 5678 901 234 2@BB", ""},
        {"BE", "27-939-51278@BE", "1127093951278"},
        {"BW zweite Form", "01-234-5678-901-234-5@BW", "2801423456789012345"},
        {"unbekanntes Kuerzel", "27-093-95127@XX", ""},
        {"Kuerzel klein", "27-093-95127@be", ""},
        {"falsches Land fuer das Muster", "27-093-95127@BW", ""},
        {"endet mit @", "27-093-95127@", ""},
        {"ohne @", "2709395127", ""},
        {"leer", "", ""},
    };
    Defdaten daten = standardDefdaten();
    for (const Konv& f : faelle) {
        const std::string speicher = f.speicher;
        // On failure the input comes back unchanged together with the error text, so a caller has
        // to look at the second part to tell the cases apart.
        const KonvertierungsErgebnis erwartet =
            speicher.empty()
                ? KonvertierungsErgebnis{f.bildschirm, "Sie haben ein ungültiges Aktenzeichen angegeben."}
                : KonvertierungsErgebnis{speicher, ""};
        EXPECT_EQ(verifier().convert(f.bildschirm, &daten), erwartet) << f.name;
    }
}

TEST(EWAzVerifier, ConvertAsksTheHostForTheAbbreviation) {
    Defdaten daten = standardDefdaten();
    // The same text converts in ScreenForms while the host knows NW, so the refusal comes from the
    // missing abbreviation alone.
    daten.laenderkuerzel.erase("NW");
    EXPECT_EQ(verifier().convert("1011231456785@NW", &daten).second,
              "Sie haben ein ungültiges Aktenzeichen angegeben.");
}

TEST(EWAzVerifier, ConvertBack) {
    Defdaten daten = standardDefdaten();
    EXPECT_EQ(verifier().convertBack("510151231456785", &daten),
              (KonvertierungsErgebnis{"1011231456785@NW", ""}));
    // Only the last digit differs from the number above. convertBack checks before it converts,
    // returns the refused number as it was and uses a longer message than convert.
    EXPECT_EQ(verifier().convertBack("510151231456786", &daten),
              (KonvertierungsErgebnis{"510151231456786",
                                      "Konvertiere nur gültige Aktenzeichen. Sie haben ein "
                                      "ungültiges Aktenzeichen angegeben."}));
}

TEST(EWAzVerifier, PseudoRegex) {
    // Z takes a digit, and "-" takes at most one separator out of hyphen, blank, slash and point.
    // B takes the capital A but not "a", 9 stands for itself, and the bar separates whole
    // alternatives, so "9" alone matches.
    const RegexPattern zz = EWAzVerifier::compilePseudoRegex("Z-Z@B|9");
    for (const auto& [wert, passt] : std::vector<std::pair<std::string, bool>>{
             {"1-2@A", true}, {"1 2@A", true}, {"1/2@A", true}, {"1.2@A", true},
             {"12@A", true}, {"1--2@A", false}, {"1_2@A", false}, {"12@a", false},
             {"9", true}, {"8", false}}) {
        EXPECT_EQ(RegexMatcher(wert, zz).matchesAll(), passt) << wert;
    }
    try {
        // X is not part of the notation. It must raise an error that names the character instead
        // of being taken literally.
        EWAzVerifier::compilePseudoRegex("ZZX");
        FAIL() << "no exception";
    } catch (const std::domain_error& e) {
        EXPECT_STREQ(e.what(), "Unhandled character in pseudo-regex encountered: 'X'");
    }
}

TEST(EWAzVerifier, ConcurrentChecksAgree) {
    // The threads share one instance, so anything a check kept in it between steps could spoil
    // another thread's result. The expected 0 is the number of wrong answers.
    EXPECT_EQ(testdaten::pruefeInAchtThreads(verifier(), kLaenderFaelle), 0);
}

}  // namespace
}  // namespace mirtakrules_51_0
