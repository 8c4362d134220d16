#include "runtime/verifiers/BundessteuernummerVerifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestDefdaten.h"
#include "runtime/verifiers/Laendertabellen.h"

namespace mirtakrules_51_0 {
namespace {

const BundessteuernummerVerifier& verifier() {
    return BundessteuernummerVerifier::getInstance();
}

TEST(BundessteuernummerVerifier, WithDefinitionData) {
    struct Fall {
        const char* name;
        const char* wert;
        int erwartet;
    };
    // 11er-Verfahren of state 91: sum 135, 135 mod 11 = 3, check digit 8.
    const std::vector<Fall> faelle{
        {"gueltig", "9116012345688", 0},
        {"falsche Pruefziffer", "9116012345689", 301},
        {"Bezirk 000", "9116000045688", 301},
        {"gueltige Steuernummer von 91, aber nicht 91160", "9102012345674", 301},
        {"zwoelf Ziffern", "911601234568", 301},
        {"leer", "", 301},
    };
    testdaten::Defdaten daten = testdaten::standardDefdaten();
    for (const Fall& f : faelle) {
        EXPECT_EQ(verifier().verify(f.wert, &daten), f.erwartet) << f.name;
    }
}

TEST(BundessteuernummerVerifier, TaxOfficeIsNeitherAskedNorKnown) {
    testdaten::Defdaten daten = testdaten::standardDefdaten();
    // Valid without office 9116 among the host's offices: the office is not asked.
    daten.bundesfinanzamtsnummern.erase(9116);
    // ASSERT, because the notes read below mean something only after a check that ran to its end.
    ASSERT_EQ(verifier().verify("9116012345688", &daten), 0);
    EXPECT_EQ(daten.letztesLand, 91);
    // -1 means that no office was asked for, although the state was.
    EXPECT_EQ(daten.letztesFinanzamt, -1);
}

TEST(BundessteuernummerVerifier, WithoutDefinitionDataEverythingPasses) {
    // The third text has a wrong check digit and gives 301 as soon as definition data is present.
    for (const char* wert : {"", "abc", "9116012345689", "1"}) {
        EXPECT_EQ(verifier().verify(wert, nullptr), 0) << wert;
    }
}

TEST(BundessteuernummerVerifier, ConvertsNothing) {
    testdaten::Defdaten daten = testdaten::standardDefdaten();
    // The result is a pair of value and error text; an empty second part means success.
    EXPECT_EQ(verifier().convert("116/123/45688@91", &daten),
              (KonvertierungsErgebnis{"116/123/45688@91", ""}));
    EXPECT_EQ(verifier().convertBack("9116012345688", nullptr),
              (KonvertierungsErgebnis{"9116012345688", ""}));
}

TEST(Laendertabellen, Finanzamtsnummern) {
    // An unknown number gives an empty set here, whereas erzeugeFinanzamtsnummern throws.
    EXPECT_TRUE(getFinanzamtsnummern(99).empty());
    EXPECT_TRUE(getFinanzamtsnummern(93).empty());
    EXPECT_EQ(getFinanzamtsnummern(22), (std::set<int>{2216}));
    EXPECT_EQ(getFinanzamtsnummern(10), (std::set<int>{1010, 1055, 1060}));
    const std::set<int>& berlin = getFinanzamtsnummern(11);
    for (int fehlt : {1115, 1128, 1138, 1191}) {
        EXPECT_EQ(berlin.count(fehlt), 0U) << fehlt;
    }
    // The numbers on both sides of each gap and at both ends are tested, which catches a range
    // that is off by one. The hundred numbers from 1100 to 1199 less four gaps make the 96 below.
    for (int da : {1100, 1114, 1116, 1127, 1129, 1137, 1139, 1190, 1192, 1199}) {
        EXPECT_EQ(berlin.count(da), 1U) << da;
    }
    EXPECT_EQ(berlin.size(), 96U);
    EXPECT_EQ(getFinanzamtsnummern(53).size(), 84U);
    EXPECT_EQ(*getFinanzamtsnummern(92).rbegin(), 9259);
}

TEST(Laendertabellen, UnknownRowThrows) {
    try {
        erzeugeFinanzamtsnummern(12);
        // Without this line a call that does not throw would pass unnoticed.
        FAIL() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Die übergebene Bundeslandnummer \"12\" ist nicht gültig");
    }
}

TEST(Laendertabellen, Laenderkuerzel) {
    EXPECT_EQ(findeLaenderkuerzel(5), "NW");
    EXPECT_EQ(findeLaenderkuerzel(9), "BY");
    EXPECT_EQ(findeLaenderkuerzel(21), "SH");
    // 5 and 9 stand for a state as single digits, but 1 alone does not, and the answer is an empty
    // string rather than an exception.
    EXPECT_EQ(findeLaenderkuerzel(1), "");
    EXPECT_EQ(landnummern().size(), 16U);
    EXPECT_EQ(landnummern().at("TH"), 41);
}

}  // namespace
}  // namespace mirtakrules_51_0
