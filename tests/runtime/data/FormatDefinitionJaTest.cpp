/*
 * Covers the checkbox format, which knows one ticked value, and the yes/no format, which knows
 * two. Both are taken through validation, conversion, comparison and metadata, with and without
 * display texts from the settings WertWahr and WertFalsch. A display text replaces the stored
 * value during validation, and conversion maps between the two.
 */
#include "runtime/data/FormatDefinitionJa.h"
#include "runtime/data/FormatDefinitionJaNein.h"

#include "FormatPruefung.h"
#include "generated/detail/Formate.h"
#include "runtime/data/FormatParameter.h"

#include <gtest/gtest.h>

namespace mirtakrules_51_0 {
namespace {

using namespace testformat;
using tarq_pemo_2023::detail::P21;  // checkbox ticked as "1"

const JaNeinFormatParameter kJN = {"J", "N"};

TEST(FormatDefinitionJa, Checkbox) {
    const auto ja = format(FORMAT_JA, &P21);
    pruefeTabelle(*ja, {{"ticked", "1", "", ""},
                        {"other text", "X", "feldJaFalsch",
                         "'$/A/Feld$': Unzulässiges Zeichen: Es darf nur '1' (für Ja) eingetragen werden."},
                        {"zero", "0", "feldJaFalsch",
                         "'$/A/Feld$': Unzulässiges Zeichen: Es darf nur '1' (für Ja) eingetragen werden."}});
    // With a display text set, the stored "1" is refused and the message names "X" instead.
    pruefeTabelle(*ja, {{"display yes", "X", "", ""},
                        {"stored yes", "1", "feldJaFalsch",
                         "'$/A/Feld$': Unzulässiges Zeichen: Es darf nur 'X' (für Ja) eingetragen werden."}},
                  einstellungen({{"WertWahr", "X"}}));
    // Here a stored "null" counts as not set, so "1" stays valid.
    pruefeTabelle(*ja, {{"a stored null is no setting", "1", "", ""}}, einstellungen({{"WertWahr", "null"}}));

    const DarstellungsKonfiguration x('.', einstellungen({{"WertWahr", "X"}}), 2023);
    const DarstellungsKonfiguration ohne('.', DarstellungsInformation(), 2023);
    EXPECT_EQ(ja->konvertiereWert("1", &x, true, nullptr), "X");
    // Conversion does not validate: a text other than the ticked value still becomes the display
    // text.
    EXPECT_EQ(ja->konvertiereWert("egal", &x, true, nullptr), "X");
    EXPECT_EQ(ja->konvertiereWert("X", &x, false, nullptr), "1");
    EXPECT_EQ(ja->konvertiereWert("", &x, true, nullptr), "");
    EXPECT_EQ(ja->konvertiereWert("1", &ohne, true, nullptr), "1");
    // Ticked and empty compare as equal, so this format offers no order to sort by.
    EXPECT_EQ(ja->vergleiche("1", ""), 0);
    EXPECT_EQ(boost::any_cast<int>(ja->getMetaInfo("MinLaenge")), 1);
    EXPECT_EQ(boost::any_cast<int>(ja->getMetaInfo("MaxLaenge")), 1);
    EXPECT_EQ(boost::any_cast<std::string>(ja->getMetaInfo("Feldtyp")), "Ja");
    EXPECT_EQ(boost::any_cast<std::string>(ja->getMetaInfo("WertWahr")), "1");
    // A checkbox has no value for "no", so the answer is an empty any.
    EXPECT_TRUE(ja->getMetaInfo("WertFalsch").empty());
    EXPECT_EQ(ja->getTyp(), 4);
    EXPECT_EQ(ja->getText(nullptr, nullptr), "");
}

TEST(FormatDefinitionJaNein, YesNo) {
    const auto jn = format(FORMAT_JA_NEIN, &kJN);
    const std::string falsch =
        "'$/A/Feld$': Unzulässiges Zeichen: Es darf nur 'J' (für Ja) oder 'N' (für Nein) eingetragen werden.";
    pruefeTabelle(*jn, {{"yes", "J", "", ""}, {"no", "N", "", ""}, {"other", "x", "feldJaNeinFalsch", falsch}});
    // The two texts are replaced independently. With WertWahr alone, "ja" takes the place of "J"
    // while "N" stays valid, and the message mixes both.
    pruefeTabelle(*jn, {{"display yes", "ja", "", ""},
                        {"stored no stays valid", "N", "", ""},
                        {"stored yes", "J", "feldJaNeinFalsch",
                         "'$/A/Feld$': Unzulässiges Zeichen: Es darf nur 'ja' (für Ja) oder 'N' (für Nein) "
                         "eingetragen werden."}},
                  einstellungen({{"WertWahr", "ja"}}));

    const DarstellungsKonfiguration d('.', einstellungen({{"WertWahr", "ja"}, {"WertFalsch", "nein"}}), 2023);
    EXPECT_EQ(jn->konvertiereWert("J", &d, true, nullptr), "ja");
    EXPECT_EQ(jn->konvertiereWert("N", &d, true, nullptr), "nein");
    // Unlike the checkbox, an unknown value is passed through as it is.
    EXPECT_EQ(jn->konvertiereWert("x", &d, true, nullptr), "x");
    EXPECT_EQ(jn->konvertiereWert("ja", &d, false, nullptr), "J");
    EXPECT_EQ(jn->konvertiereWert("nein", &d, false, nullptr), "N");
    // A value already in stored form survives the way back, although the display text is "ja".
    EXPECT_EQ(jn->konvertiereWert("J", &d, false, nullptr), "J");

    // Yes sorts before no; a value that is neither compares as equal, as the "x" below shows.
    EXPECT_EQ(jn->vergleiche("J", "N"), -1);
    EXPECT_EQ(jn->vergleiche("N", "J"), 1);
    EXPECT_EQ(jn->vergleiche("N", "x"), 0);
    EXPECT_EQ(jn->vergleiche("J", "J"), 0);

    const JaNeinFormatParameter lang = {"Ja", "Nein"};
    const auto l = format(FORMAT_JA_NEIN, &lang);
    // The lengths come from the two texts: "Ja" has 2 characters and "Nein" has 4.
    EXPECT_EQ(boost::any_cast<int>(l->getMetaInfo("MinLaenge")), 2);
    EXPECT_EQ(boost::any_cast<int>(l->getMetaInfo("MaxLaenge")), 4);
    EXPECT_EQ(boost::any_cast<std::string>(l->getMetaInfo("WertFalsch")), "Nein");
    EXPECT_EQ(boost::any_cast<std::string>(l->getMetaInfo("Feldtyp")), "JaNein");
    EXPECT_EQ(l->getTyp(), 5);
}

}  // namespace
}  // namespace mirtakrules_51_0
