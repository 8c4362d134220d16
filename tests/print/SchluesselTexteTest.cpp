/*
 * Checks the lookups that turn key values into printed German texts, and the one that finds the
 * companion field of a free-text religion. Legal form depends on the key alone, while religion
 * also depends on the year and may take a free text. Unknown keys give a fixed text, whereas an
 * unknown field number gives an empty string.
 */
#include "print/SchluesselTexte.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarq::pemo {
namespace {

TEST(SchluesselTexte, Rechtsform) {
    struct Case {
        const char* wert;
        const char* text;
    };
    // Keys must match exactly: "35" is found, but " 35 " with blanks around it is unknown, so
    // callers have to trim first.
    const std::vector<Case> cases = {
        {"35", "Gesellschaft mit beschränkter Haftung"},
        {"11", "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
        {"99", "Sonstige ausländische Rechtsform"},
        {" 35 ", "Schlüssel unbekannt"},
        {"17", "Schlüssel unbekannt"},
        {"abc", "Schlüssel unbekannt"},
        {"", "Schlüssel unbekannt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rechtsformText(c.wert), c.text) << '"' << c.wert << '"';
    }
}

TEST(SchluesselTexte, ReligionByYear) {
    struct Case {
        const char* key;
        int jahr;
        const char* text;
    };
    // Most rows sit on a year border. Key 06 still has a text in 2011 but none in 2012, key 20
    // starts in 2000 and changes its spelling by 2012, and key 24 starts in 2006. "1" is not
    // padded to "01".
    const std::vector<Case> cases = {
        {"06", 2011, "evangelisch-uniert"},
        {"06", 2012, "Schlüssel unbekannt"},
        {"20", 1999, "Schlüssel unbekannt"},
        {"20", 2000, "evangelisch-reformierte Kirche Bückeburg"},
        {"20", 2012, "Evangelisch-reformierte Kirche Bückeburg"},
        {"24", 2005, "Schlüssel unbekannt"},
        {"24", 2006, "jüdische Gemeinde Hamburg"},
        {"25", 2011, "Schlüssel unbekannt"},
        {"29", 2023, "Nordrhein-Westfalen: Israelitisch (jüdisch)"},
        {"11", 2023, "nicht kirchensteuerpflichtig"},
        {"01", 2011, "evangelisch-lutherisch"},
        {"10", 2011, "sonstige"},
        {"10", 2012, "Sonstige"},
        {"1", 2023, "Schlüssel unbekannt"},
        {"30", 2023, "Schlüssel unbekannt"},
        {"00", 2023, "Schlüssel unbekannt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(religionText(c.key, c.jahr, nullptr), c.text) << c.key << ' ' << c.jahr;
    }
    // For key 10 a given free text replaces the table's "Sonstige"; the rows above pass nullptr
    // and get the table text.
    const std::string frei = "Buddhistisch";
    EXPECT_EQ(religionText("10", 2023, &frei), frei);
}

TEST(SchluesselTexte, CompanionOfFreeReligion) {
    // The companion number is the field number plus 20, as in 0100402 to 0100422, but just for
    // known fields. A companion has no companion itself, so 0100422 gives an empty string.
    EXPECT_EQ(religionBegleitfeld("0100402"), "0100422");
    EXPECT_EQ(religionBegleitfeld("0100410"), "0100430");
    EXPECT_EQ(religionBegleitfeld("0101021"), "0101041");
    EXPECT_EQ(religionBegleitfeld("0101002"), "0101022");
    EXPECT_EQ(religionBegleitfeld("0100403"), "");
    EXPECT_EQ(religionBegleitfeld("0100422"), "");
    EXPECT_EQ(religionBegleitfeld("Kz42"), "");
}

}  // namespace
}  // namespace tarq::pemo
