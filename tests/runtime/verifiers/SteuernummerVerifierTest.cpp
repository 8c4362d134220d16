#include "runtime/verifiers/SteuernummerVerifier.h"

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

// Compared verbatim, placeholder included: the verifier hands the text out without putting in a
// field name.
const std::string kUngueltig =
    "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";

// Returns the shared instance, so patterns cached during one test can still be there in the next.
// Tests that change patterns therefore must not rely on a fresh verifier.
const SteuernummerVerifier& verifier() {
    return SteuernummerVerifier::getInstance();
}

struct StNrFall {
    const char* name;
    const char* wert;
    // Error id that verify must return; 0 stands for a valid number.
    int erwartet;
};

// The states' published sample numbers; where the sample's tax office no longer
// exists (HH 2202, HE 2613, SN 3201, ST 3101) an existing office with the check digit
// of its procedure. BW (2er-Verfahren), for instance: (d+s) mod 10 = 8,1,5,7,0,4,1,3,6
// at positions 3, 4 and 6..12, times 512..2 reduced to 1,4,1,7,0,1,8,3,3, sum 28,
// check digit 10 - 8 = 2.
const std::vector<StNrFall> kLaenderFaelle{
    {"BW gueltig", "2893081508152", 0},      {"BW falsch", "2893081508153", 1005},
    {"BY 91 gueltig", "9181081508155", 0},   {"BY 91 falsch", "9181081508156", 1005},
    {"BY 92 gueltig", "9201012345672", 0},   {"BY 92 falsch", "9201012345673", 1005},
    {"BE gueltig", "1121081508150", 0},      {"BE falsch", "1121081508151", 1005},
    {"BB gueltig", "3048081508155", 0},      {"BB falsch", "3048081508156", 1005},
    {"HB gueltig", "2475081508152", 0},      {"HB falsch", "2475081508153", 1005},
    {"HH gueltig", "2227081508155", 0},      {"HH falsch", "2227081508156", 1005},
    {"HE gueltig", "2614081508159", 0},      {"HE falsch", "2614081508150", 1005},
    {"MV gueltig", "4079081508151", 0},      {"MV falsch", "4079081508152", 1005},
    {"NI gueltig", "2324081508151", 0},      {"NI falsch", "2324081508152", 1005},
    {"NW 51 gueltig", "5133081508159", 0},   {"NW 51 falsch", "5133081508150", 1005},
    {"NW 52 gueltig", "5201012344568", 0},   {"NW 52 falsch", "5201012344569", 1005},
    {"NW 53 gueltig", "5301012344560", 0},   {"NW 53 falsch", "5301012344561", 1005},
    {"RP gueltig", "2722081508154", 0},      {"RP falsch", "2722081508155", 1005},
    {"SL gueltig", "1010081508182", 0},      {"SL falsch", "1010081508183", 1005},
    {"SN gueltig", "3202012312348", 0},      {"SN falsch", "3202012312349", 1005},
    {"ST gueltig", "3102081508151", 0},      {"ST falsch", "3102081508152", 1005},
    {"SH gueltig", "2129081508158", 0},      {"SH falsch", "2129081508159", 1005},
    {"TH gueltig", "4151081508156", 0},      {"TH falsch", "4151081508157", 1005},
};

// Each "falsch" entry is the valid number before it with the last digit raised by one, 9 turning
// into 0. Office, district and patterns are thus the same for both, and only the check digit can
// cause the 1005.
TEST(SteuernummerVerifier, EveryStateValidAndWrongCheckDigit) {
    Defdaten daten = standardDefdaten();
    for (const StNrFall& f : kLaenderFaelle) {
        EXPECT_EQ(verifier().verify(f.wert, &daten), f.erwartet) << f.name;
    }
}

// The ids name the first rule broken. 2802000000000 has an unknown office and also the district
// 000, and the office wins with 1002; with the known office 2801 the district 000 yields 1003.
TEST(SteuernummerVerifier, FailureKinds) {
    const std::vector<StNrFall> faelle{
        {"zwoelf Ziffern", "280109381508", 1001},
        {"vierzehn Ziffern", "28010938150880", 1001},
        {"fuenfte Stelle nicht 0", "2801193815088", 1001},
        {"Buchstabe", "28010938150A8", 1001},
        {"leer", "", 1001},
        {"Finanzamt unbekannt vor allem anderen", "2802000000000", 1002},
        {"Bezirk 000", "2801000015088", 1003},
        {"Negativmuster trotz richtiger Pruefziffer", "9102099910003", 1004},
    };
    Defdaten daten = standardDefdaten();
    for (const StNrFall& f : faelle) {
        EXPECT_EQ(verifier().verify(f.wert, &daten), f.erwartet) << f.name;
    }
    // The excluded number has a right check digit: without the pattern it is valid.
    daten.negativmuster.clear();
    EXPECT_EQ(verifier().verify("9102099910003", &daten), 0);
}

// What the states exclude, each number with the check digit of its procedure, so that
// only the pattern refuses it.
TEST(SteuernummerVerifier, ExcludedDistrictsAndDistinguishingNumbers) {
    // The width of the district depends on the state. BY 9181099808156 reads 9181, 0, 998, 0815, 6
    // with three district digits; NW 5133009988159 reads 5133, 0, 0998, 815, 9 with four, which
    // leaves three for the distinguishing number.
    const std::vector<StNrFall> faelle{
        {"BW Bezirk 998", "2893099808156", 1004},
        {"BW Bezirk 999", "2893099908150", 1004},
        {"BE Bezirk 998", "1121099808157", 1004},
        {"BW Bezirk unter 100 gilt", "2893005008157", 0},
        {"BE Bezirk unter 100 gilt", "1121005008152", 0},
        {"BY Bezirk unter 100", "9181009908157", 1004},
        {"SN Bezirk unter 100", "3202009908159", 1004},
        {"BY Bezirk 100 gilt", "9181010008151", 0},
        {"BY Bezirk 998", "9181099808156", 1004},
        {"BY Bezirk 999", "9181099908150", 1004},
        {"NW Bezirk 0998", "5133009988159", 1004},
        {"NW Bezirk 0999", "5133009998152", 1004},
        {"NW Bezirk 0997 gilt", "5133009978155", 0},
        {"NW Unterscheidung 000 mit Pruefziffer 8", "5133010000008", 1004},
        {"NW Unterscheidung 000 mit Pruefziffer 9 gilt", "5133010030009", 0},
    };
    Defdaten daten = standardDefdaten();
    for (const StNrFall& f : faelle) {
        EXPECT_EQ(verifier().verify(f.wert, &daten), f.erwartet) << f.name;
    }
    // Counter-check: with no patterns each number must be valid. A wrong check digit or an unknown
    // office in the table would show up here instead of hiding behind a 1004.
    daten.negativmuster.clear();
    for (const StNrFall& f : faelle) {
        EXPECT_EQ(verifier().verify(f.wert, &daten), 0) << f.name << " ohne Negativmuster";
    }
}

// Published samples whose tax office no longer exists: refused for the office alone.
TEST(SteuernummerVerifier, SamplesOfOfficesThatAreGone) {
    struct Fall {
        const char* name;
        std::string wert;
        int finanzamt;
    };
    // The int repeats the first four digits of the number; it is the key under which the office is
    // added below.
    const std::vector<Fall> faelle{
        {"HH", "2202081508156", 2202},
        {"HE", "2613081508153", 2613},
        {"SN", "3201012312340", 3201},
        {"ST", "3101081508154", 3101},
    };
    // Shared by the four cases, so added offices pile up. That does no harm because each sample
    // has a different office, and its 1002 is expected before its own office goes in.
    Defdaten daten = standardDefdaten();
    for (const Fall& f : faelle) {
        EXPECT_EQ(verifier().verify(f.wert, &daten), 1002) << f.name;
        daten.bundesfinanzamtsnummern.insert(f.finanzamt);
        EXPECT_EQ(verifier().verify(f.wert, &daten), 0) << f.name << " mit dem Finanzamt";
        std::string falsch = f.wert;
        // Takes the next digit, with 9 going round to 0 so that the value stays numeric:
        // 2202081508156 becomes 2202081508157. A number has at most one right check digit, so the
        // neighbour must yield 1005.
        falsch.back() = falsch.back() == '9' ? '0' : static_cast<char>(falsch.back() + 1);
        EXPECT_EQ(verifier().verify(falsch, &daten), 1005) << f.name << " " << falsch;
    }
}

// The stand-in knows no district ranges and answers Berlin's variant A for every
// office and district: a number valid only by variant B is refused.
TEST(SteuernummerVerifier, BerlinByVariantA) {
    // Both numbers differ only in the check digit, 0 by variant A and 6 by variant B.
    Defdaten daten = standardDefdaten();
    EXPECT_EQ(verifier().verify("1121081508156", &daten), 1005);
    // Variant B has the factors of Niedersachsen.
    daten.verfahren[11] = daten.verfahren[23];
    // The same verifier now accepts 6 and refuses 0, so the procedure has to be taken from the
    // definition data on each check and not remembered per state.
    EXPECT_EQ(verifier().verify("1121081508156", &daten), 0);
    EXPECT_EQ(verifier().verify("1121081508150", &daten), 1005);
}

// With nullptr the steps that need the host fall away: the unknown office 9999 and a wrong check
// digit both pass. Length and the 0 in fifth place are still enforced with 1001.
TEST(SteuernummerVerifier, WithoutDefinitionDataOnlyTheFormCounts) {
    const std::vector<StNrFall> faelle{
        {"falsche Pruefziffer gilt", "2801093815089", 0},
        {"unbekanntes Finanzamt gilt", "9999012345678", 0},
        {"zwoelf Ziffern", "280109381508", 1001},
        {"fuenfte Stelle nicht 0", "2801193815088", 1001},
    };
    for (const StNrFall& f : faelle) {
        EXPECT_EQ(verifier().verify(f.wert, nullptr), f.erwartet) << f.name;
    }
}

// Procedures are picked by their exact name. 2801020000008 is valid under "11er-Verfahren", but a
// different case, a trailing blank or an unknown name turns the same number with the same factors
// into 1005, without an exception.
TEST(SteuernummerVerifier, ProcedureEdges) {
    struct Fall {
        const char* name;
        testdaten::Verfahren verfahren;
        const char* wert;
        int erwartet;
    };
    // Only the sixth digit has a factor, so the whole sum comes from one product and the rule for
    // reducing it can be read off the check digit.
    const testdaten::Verfahren modifiziertDrei{"modifiziertes 11er-Verfahren", {0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0}};
    // Sums below use the factors of the case on the digits 2,8,0,1,0,d6..d12.
    const std::vector<Fall> faelle{
        // 11er: 8*5 + 1*3 + 1*2 = 45, 45 mod 11 = 1: no digit validates.
        {"11er Rest 1", testdaten::elfer(), "2801010000000", 1005},
        {"11er Rest 1 andere Ziffer", testdaten::elfer(), "2801010000001", 1005},
        // 11er: 8*5 + 1*3 + 2*2 = 47, mod 11 = 3, check digit 8.
        {"11er Rest 3", testdaten::elfer(), "2801020000008", 0},
        // NRW: 8*3 + 1*1 + 2*7 = 39, mod 11 = 6.
        {"NRW Rest 6", testdaten::elferNrw(), "2801020000006", 0},
        // NRW: 8*3 + 1*1 + 1*7 = 32, mod 11 = 10: no digit validates.
        {"NRW Rest 10", testdaten::elferNrw(), "2801010000000", 1005},
        // modified: 9*3 = 27 counts 8 (not 9): sum 8, check digit 2. The published
        // factors never exceed 2, so the edge takes a factor of its own.
        {"modifiziert 27 zaehlt 8", modifiziertDrei, "2801090000002", 0},
        {"modifiziert nicht Quersumme", modifiziertDrei, "2801090000001", 1005},
        {"Name in anderer Schreibung", {"11Er-Verfahren", testdaten::elfer().faktoren}, "2801020000008", 1005},
        {"Name mit Leerzeichen", {"11er-Verfahren ", testdaten::elfer().faktoren}, "2801020000008", 1005},
        {"unbekannter Name", {"3er-Verfahren", testdaten::elfer().faktoren}, "2801020000008", 1005},
    };
    for (const Fall& f : faelle) {
        Defdaten daten = standardDefdaten();
        // The values start with 28, so replacing the entry of that state is enough. Office 2801
        // stays known, which leaves the check digit as the deciding step.
        daten.verfahren[28] = f.verfahren;
        EXPECT_EQ(verifier().verify(f.wert, &daten), f.erwartet) << f.name;
    }
}

// Faulty definition data must raise an exception and not pass for a wrong tax number, since an
// error id would blame the user's input.
TEST(SteuernummerVerifier, FaultyDefinitionDataThrow) {
    Defdaten daten = standardDefdaten();
    // One factor too many. The resize below then cuts the list to one too few, so both directions
    // of a length mismatch are covered.
    daten.verfahren[28].faktoren.push_back(1);
    EXPECT_THROW(verifier().verify("2801093815088", &daten), std::runtime_error);
    daten.verfahren[28].faktoren.resize(11);
    EXPECT_THROW(verifier().verify("2801093815088", &daten), std::runtime_error);

    daten = standardDefdaten();
    // The sixth digit of the number is 9, so digit plus summand gives 9 - 20 = -11.
    // std::domain_error is a std::logic_error, not a std::runtime_error, which keeps this case
    // distinct from the wrong list length.
    daten.verfahren[28].summanden[5] = -20;
    EXPECT_THROW(verifier().verify("2801093815088", &daten), std::domain_error);

    // Outside "2er-Verfahren" a negative factor only makes the check digit wrong.
    daten = standardDefdaten();
    daten.verfahren[11].faktoren[5] = -30;
    EXPECT_EQ(verifier().verify("1121081508150", &daten), 1005);

    daten = standardDefdaten();
    // An unclosed group, which cannot be compiled as a regular expression.
    daten.negativmuster[28] = {"(28"};
    // Every check meets the faulty pattern anew: a pattern that fails to compile is
    // not kept as compiled.
    for (int pruefung = 1; pruefung <= 2; ++pruefung) {
        try {
            verifier().verify("2801093815088", &daten);
            // FAIL leaves the test function at once, so the second round runs only if the first
            // one threw.
            FAIL() << "no exception in check " << pruefung;
        } catch (const std::runtime_error& e) {
            // The text matters as well as the type: std::regex_error is also a std::runtime_error,
            // and a library error let through unchanged would satisfy the catch alone.
            EXPECT_STREQ(e.what(), "Das Negativmuster \"(28\" hat eine ungueltige Syntax.") << pruefung;
        }
    }
}

TEST(SteuernummerVerifier, ANegativePatternAppliesOnEveryCheck) {
    Defdaten daten = standardDefdaten();
    daten.negativmuster[28] = {"2801.*"};
    EXPECT_EQ(verifier().verify("2801093815088", &daten), 1004);
    // The repeat covers the pattern coming from the cache: a hit there must refuse the number just
    // as the first compilation did.
    EXPECT_EQ(verifier().verify("2801093815088", &daten), 1004);
    // Once the definition data no longer list the pattern, it must stop applying, even if its
    // compiled form is still cached.
    daten.negativmuster[28] = {};
    EXPECT_EQ(verifier().verify("2801093815088", &daten), 0);
}

TEST(SteuernummerVerifier, AsksForTheProcedureWithOfficeAndDistrict) {
    Defdaten daten = standardDefdaten();
    ASSERT_EQ(verifier().verify("2801093815088", &daten), 0);
    EXPECT_EQ(daten.letztesLand, 28);
    EXPECT_EQ(daten.letztesFinanzamt, 2801);
    EXPECT_EQ(daten.letzterBezirk, 938);
}

TEST(SteuernummerVerifier, ConvertBackThenConvertGivesTheStoredFormAgain) {
    Defdaten daten = standardDefdaten();
    for (const StNrFall& f : kLaenderFaelle) {
        // convertBack converts valid numbers only, so the wrong ones have no screen form to
        // compare.
        if (f.erwartet != 0) {
            continue;
        }
        const auto screen = verifier().convertBack(f.wert, &daten);
        // ASSERT rather than EXPECT: after a failed convertBack the value is returned without "@",
        // and convert would throw on it.
        ASSERT_EQ(screen.second, "") << f.name;
        const auto stored = verifier().convert(screen.first, &daten);
        EXPECT_EQ(stored, (KonvertierungsErgebnis{f.wert, ""})) << f.name << " " << screen.first;
    }
}

// The screen form is prefix, office digits, district, distinguishing number and check digit with
// the state's separators, then "@" and the state number. 2722081508154 becomes 22, 815, 0815 and 4
// joined by "/", then "@27". The fifth digit, the constant 0, is dropped and has to be put back by
// convert.
TEST(SteuernummerVerifier, ScreenForms) {
    Defdaten daten = standardDefdaten();
    daten.formate[28].praefix = "BW ";
    // The published Hessen sample's office is gone; the printed form is what counts here.
    daten.bundesfinanzamtsnummern.insert(2613);
    struct Fall {
        const char* name;
        const char* speicher;
        const char* bildschirm;
    };
    const std::vector<Fall> faelle{
        {"BW ohne Trenner nach dem Finanzamt, mit Praefix", "2801093815088", "BW 01938/15088@28"},
        {"RP mit Trenner vor der Pruefziffer", "2722081508154", "22/815/0815/4@27"},
        {"drei Finanzamtsstellen", "9102012345674", "102/123/45674@91"},
        {"Leerzeichen als Trenner", "2475081508152", "75 815 08152@24"},
        {"HE mit 0 vor zwei Finanzamtsstellen", "2614081508159", "014 815 08159@26"},
        {"HE, das veroeffentlichte Beispiel", "2613081508153", "013 815 08153@26"},
        {"NW vier Bezirksstellen", "5101012344565", "101/1234/4565@51"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(verifier().convertBack(f.speicher, &daten),
                  (KonvertierungsErgebnis{f.bildschirm, ""}))
            << f.name;
        EXPECT_EQ(verifier().convert(f.bildschirm, &daten),
                  (KonvertierungsErgebnis{f.speicher, ""}))
            << f.name;
    }
}

TEST(SteuernummerVerifier, ConvertFailuresKeepTheValue) {
    const std::vector<const char*> faelle{
        "102/123/45674@92",   // suffix differs from the built tax office
        "102/123/45674@9",    // one-digit suffix
        "102/123/45674@091",  // three-digit suffix
        "102/123/45674@",     // nothing after "@"
        "102/123/45674@x1",   // suffix no number
        "102/123/45674@77",   // no format for the state
        "102-123-45674@91",   // wrong separators
        "02/123/45674@91",    // too few tax-office digits
        "614 815 08159@26",   // Hessen shows 0 before the office's last two digits
    };
    Defdaten daten = standardDefdaten();
    for (const char* wert : faelle) {
        EXPECT_EQ(verifier().convert(wert, &daten), (KonvertierungsErgebnis{wert, kUngueltig}))
            << wert;
    }
}

// A value without "@" or a null definition pointer is a mistake of the caller and throws in the
// conversions, whereas verify accepts nullptr.
TEST(SteuernummerVerifier, ConversionErrors) {
    Defdaten daten = standardDefdaten();
    try {
        verifier().convert("102/123/45674", &daten);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "Der uebergebene String \"102/123/45674\" muss neben der Steuernummer in "
                     "Oberflaechendarstellung, getrennt durch das Zeichen '@', auch die "
                     "Bundeslandnummer enthalten.");
    }
    EXPECT_THROW(verifier().convert("102/123/45674@91", nullptr), std::runtime_error);
    EXPECT_THROW(verifier().convertBack("9102012345674", nullptr), std::runtime_error);
    // An invalid number given to convertBack is no exception either: the value is kept, with a
    // message of its own that differs from the one convert returns.
    EXPECT_EQ(verifier().convertBack("9102012345675", &daten),
              (KonvertierungsErgebnis{"9102012345675", "Konvertiere nur gültige Steuernummmern."}));
}

// The five ids share one text; 1000 and 1006 check both ends of the range, where the text must be
// empty.
TEST(SteuernummerVerifier, Fehlermeldung) {
    for (int id = 1001; id <= 1005; ++id) {
        EXPECT_EQ(SteuernummerVerifier::getFehlermeldung(id), kUngueltig) << id;
    }
    EXPECT_EQ(SteuernummerVerifier::getFehlermeldung(0), "");
    EXPECT_EQ(SteuernummerVerifier::getFehlermeldung(1000), "");
    EXPECT_EQ(SteuernummerVerifier::getFehlermeldung(1006), "");
}

// Two office digits follow the whole state number: 28 and "01" give 2801. Three digits leave room
// for only the state's first digit: 91 and "102" give 9102, 30 and "046" give 3046. A one-digit
// state such as 5 is used as it is.
TEST(SteuernummerVerifier, BuildFinanzamtsnummer) {
    EXPECT_EQ(SteuernummerVerifier::buildFinanzamtsnummer(28, "01", 2), "2801");
    EXPECT_EQ(SteuernummerVerifier::buildFinanzamtsnummer(91, "102", 3), "9102");
    EXPECT_EQ(SteuernummerVerifier::buildFinanzamtsnummer(5, "101", 3), "5101");
    EXPECT_EQ(SteuernummerVerifier::buildFinanzamtsnummer(30, "046", 3), "3046");
}

// Each thread has its own definition data, as each request has; the verifier and its
// pattern cache are shared.
TEST(SteuernummerVerifier, ConcurrentChecksAgree) {
    // The 38 cases, 20 rounds and eight threads make 6080 checks, plus 3040 round trips for the 19
    // valid numbers; none may go wrong.
    EXPECT_EQ(testdaten::pruefeInAchtThreads(verifier(), kLaenderFaelle), 0);
}

}  // namespace
}  // namespace mirtakrules_51_0
