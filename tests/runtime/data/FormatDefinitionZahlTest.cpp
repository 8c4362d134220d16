/*
 * Pins the number format: which of its checks reports first for a faulty value, which text goes
 * with it, and how values are described, converted and ordered. Records come from the generated
 * formats or are written out to combine sign, zero, places, length and range rules. The
 * DezimalTrenner setting runs through all of this, because it decides which separator a value may
 * contain and which one the messages show. Without the setting the stored form with a dot applies.
 */
#include "runtime/data/FormatDefinitionZahl.h"

#include "FormatPruefung.h"
#include "generated/detail/Formate.h"
#include "runtime/data/FormatParameter.h"

#include <gtest/gtest.h>

namespace mirtakrules_51_0 {
namespace {

using namespace testformat;
using tarq_pemo_2023::detail::P23;  // money amount with cents
using tarq_pemo_2023::detail::P24;  // plain number, seven digits

// One text serves several keys: a wrong character, a wrong number of decimals and a missing
// separator all show the user the expected form, and only the key tells them apart.
const std::string kBetrag2 =
    "Feld '$/A/Feld$': Geldbeträge müssen vom Format '0,00' oder '-0,00' mit genau 2 Nachkommastellen sein. "
    "Leerzeichen oder Punkte sind nicht zulässig.";

TEST(FormatDefinitionZahl, MoneyAmountWithCommaDisplay) {
    const auto betrag = format(FORMAT_ZAHL, &P23);
    // The amounts break limits one by one. "123456789012,34" has 14 digits, within the limit of
    // 15, and so gets as far as the limit of 11 integer places; "12345678901234,56" has 16 digits
    // and is reported for its total first. The texts for a plus sign and for negative zero differ
    // in one word, eingetragen against eingegeben, so they must not be merged.
    pruefeTabelle(*betrag,
                  {
                      {"plain amount", "1234,56", "", ""},
                      {"negative amount", "-1234,56", "", ""},
                      {"zero", "0,00", "", ""},
                      {"below one", "0,56", "", ""},
                      {"eleven digits, the limit", "99999999999,99", "", ""},
                      {"eleven digits negative", "-99999999999,99", "", ""},
                      {"plus sign", "+1234,56", "zahlMitPlus",
                       "Feld '$/A/Feld$': Unzulässiges Vorzeichen. Der Betrag 0,00 sowie positive Beträge müssen "
                       "ohne Vorzeichen eingetragen werden."},
                      {"stored separator", "1234.56", "zahlHatUngueltigeZeichen", kBetrag2},
                      {"blank inside", "12 34,56", "zahlHatUngueltigeZeichen", kBetrag2},
                      {"one decimal", "1234,5", "zahlFalscheAnzahlNachkommastellen", kBetrag2},
                      {"three decimals", "1234,567", "zahlFalscheAnzahlNachkommastellen", kBetrag2},
                      {"no separator", "1234", "zahlOhneDezimalTrenner", kBetrag2},
                      {"negative zero", "-0,00", "zahlNullEnthaeltVorzeichen",
                       "Feld '$/A/Feld$': Unzulässiges Vorzeichen. Der Betrag 0,00 sowie positive Beträge müssen "
                       "ohne Vorzeichen eingegeben werden."},
                      {"leading zero", "01234,56", "zahlHatFuehrendeNullen",
                       "Im Feld '$/A/Feld$' sind führende Nullen nicht zulässig."},
                      {"twelve digits", "123456789012,34", "zahlZuvieleVorkommastellen",
                       "Das Feld '$/A/Feld$' darf maximal 11 Vorkommastellen und ein negatives Vorzeichen enthalten."},
                      {"sixteen digits", "12345678901234,56", "stelligkeitZuLang",
                       "Das Feld '$/A/Feld$' darf nur maximal 15 Stellen umfassen."},
                  },
                  einstellungen({{"DezimalTrenner", ","}}));
}

TEST(FormatDefinitionZahl, MoneyAmountInStoredForm) {
    const auto betrag = format(FORMAT_ZAHL, &P23);
    // Separator and forbidden character trade places: with the dot in force the sample amounts
    // read 0.00 and the text rules out commas, where the comma version rules out dots.
    const std::string punkt =
        "Feld '$/A/Feld$': Geldbeträge müssen vom Format '0.00' oder '-0.00' mit genau 2 Nachkommastellen sein. "
        "Leerzeichen oder Kommata sind nicht zulässig.";
    // With no settings passed, the comma that was right above counts as an invalid character. An
    // empty value gets the same key; it neither passes nor counts as too short.
    pruefeTabelle(*betrag, {
                               {"stored form", "1234.56", "", ""},
                               {"display separator", "1234,56", "zahlHatUngueltigeZeichen", punkt},
                               {"plus sign", "+1.00", "zahlMitPlus",
                                "Feld '$/A/Feld$': Unzulässiges Vorzeichen. Der Betrag 0.00 sowie positive Beträge "
                                "müssen ohne Vorzeichen eingetragen werden."},
                               {"empty", "", "zahlHatUngueltigeZeichen", punkt},
                           });
}

TEST(FormatDefinitionZahl, PlainNumber) {
    const auto zahl = format(FORMAT_ZAHL, &P24);
    const std::string vorzeichen =
        "Feld '$/A/Feld$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden.";
    // This record allows no sign, so "-0" is refused for its sign before anyone asks whether it is
    // zero. "5.0" fails because a separator is present at all, even though its value is whole.
    pruefeTabelle(*zahl, {
                             {"digit", "5", "", ""},
                             {"zero", "0", "", ""},
                             {"seven digits", "1234567", "", ""},
                             {"negative", "-5", "zahlMitVorzeichen", vorzeichen},
                             {"negative zero", "-0", "zahlMitVorzeichen", vorzeichen},
                             {"decimal", "5.0", "zahlHatDezimalTrenner",
                              "Das Feld '$/A/Feld$' darf nur einen ganzzahligen Wert enthalten."},
                             {"eight digits", "12345678", "zahlZuvieleVorkommastellen",
                              "Das Feld '$/A/Feld$' darf maximal 7 Stellen enthalten."},
                             {"leading zeros", "0012", "zahlHatFuehrendeNullen",
                              "Im Feld '$/A/Feld$' sind führende Nullen nicht zulässig."},
                             {"letters", "12a", "zahlHatUngueltigeZeichen",
                              "Das Feld '$/A/Feld$' darf nur einen ganzzahligen Wert enthalten."},
                         });
}

TEST(FormatDefinitionZahl, ZeroAndSignWhereTheRecordForbidsThem) {
    // The first three flags allow negative values, zero and leading zeros, in that order. After
    // them come the integer places and the fewest and most decimals.
    const ZahlFormatParameter negativOhneNull = {true, false, false, 7, 0, 0, -1, 1, 7, 7, false, "", ""};
    const ZahlFormatParameter betragOhneBeides = {false, false, false, 11, 2, 2, -1, 4, 15, 15, true, "", ""};
    const ZahlFormatParameter zahlOhneBeides = {false, false, false, 7, 0, 0, -1, 1, 7, 7, false, "", ""};
    // The sign is allowed, so "-0" gets past the sign check and fails as zero. Since negative
    // values are possible, the text demands a value other than 0 and not one greater than 0.
    pruefeTabelle(*format(FORMAT_ZAHL, &negativOhneNull),
                  {{"negative zero reaches the zero check", "-0", "zahlIstNull",
                    "Der im Feld '$/A/Feld$' eingegebene Wert muss ungleich 0 sein."},
                   {"negative value", "-3", "", ""}});
    // Neither sign nor zero is allowed for this money amount, and zero wins: "-0.00" gets the same
    // key and text as "0.00", not a complaint about its sign.
    pruefeTabelle(*format(FORMAT_ZAHL, &betragOhneBeides),
                  {{"negative zero is zero already at the sign check", "-0.00", "zahlIstNull",
                    "Der im Feld '$/A/Feld$' eingegebene Wert muss größer als 0 sein."},
                   {"zero", "0.00", "zahlIstNull", "Der im Feld '$/A/Feld$' eingegebene Wert muss größer als 0 sein."}});
    // The same three flags on a plain number give the opposite result, the sign is reported. The
    // money flag thus changes the outcome, not just the wording.
    pruefeTabelle(*format(FORMAT_ZAHL, &zahlOhneBeides),
                  {{"negative zero of a plain number is a sign", "-0", "zahlMitVorzeichen",
                    "Feld '$/A/Feld$': Unzulässiges Vorzeichen. Werte müssen ohne Vorzeichen eingetragen werden."}});
}

TEST(FormatDefinitionZahl, RangeAndLengthsWithTheDisplaySeparatorInTheText) {
    // The -1 entries leave the number of places open, so the length from 2 to 6 and the range
    // decide. The bounds are written in stored form with a dot.
    const ZahlFormatParameter bereich = {true, true, true, -1, -1, -1, 2, 1, 6, 6, false, "-10.5", "100"};
    // Each value breaks one rule only: "5" lies in the range but is too short, "0000001" equals 1
    // but has seven characters, and "100,01" just fits the six characters and so reaches the range
    // check. Both bounds are inclusive for the lowest value shown, and the text prints -10.5 as
    // -10,5.
    pruefeTabelle(*format(FORMAT_ZAHL, &bereich),
                  {{"inside", "99,5", "", ""},
                   {"lowest", "-10,5", "", ""},
                   {"leading zeros allowed", "007", "", ""},
                   {"below", "-11", "zahlZuKlein",
                    "Der im Feld '$/A/Feld$' eingegebene Wert muss größer oder gleich -10,5 sein."},
                   {"above", "100,01", "zahlZuGross",
                    "Der im Feld '$/A/Feld$' eingegebene Wert muss kleiner oder gleich 100 sein."},
                   {"too short", "5", "zahlZuKurz", "Das Feld '$/A/Feld$' muss mindestens 2 Zeichen enthalten."},
                   {"too long", "0000001", "zahlZuLang", "Das Feld '$/A/Feld$' darf maximal 6 Zeichen enthalten."}},
                  einstellungen({{"DezimalTrenner", ","}}));
}

TEST(FormatDefinitionZahl, DecimalPlacesWithinARange) {
    // A minimum of -1 makes the decimals optional; the message shows it as 0.
    const ZahlFormatParameter optional = {false, true, true, 5, -1, 3, -1, 1, -1, -1, false, "", ""};
    const ZahlFormatParameter bereich = {false, true, true, 5, 1, 3, -1, 1, -1, -1, false, "", ""};
    pruefeTabelle(*format(FORMAT_ZAHL, &optional),
                  {{"no places", "12", "", ""},
                   {"three places", "12.125", "", ""},
                   {"four places", "12.1255", "zahlFalscheAnzahlNachkommastellen",
                    "Das Feld '$/A/Feld$' muss eine Zahl mit 0 bis 3 Nachkommastellen sein. Leerzeichen oder "
                    "Kommata sind nicht zulässig."}});
    // With at least one decimal required, "12" is reported for its missing separator and not for a
    // wrong number of decimals.
    pruefeTabelle(*format(FORMAT_ZAHL, &bereich),
                  {{"one place", "12.1", "", ""},
                   {"no separator", "12", "zahlOhneDezimalTrenner",
                    "Das Feld '$/A/Feld$' muss eine Zahl mit 1 bis 3 Nachkommastellen sein. Leerzeichen oder "
                    "Kommata sind nicht zulässig."}});
}

TEST(FormatDefinitionZahl, WholeMoneyAmounts) {
    // The money flag together with zero decimals is what turns the type name into
    // GeldBetragOhneCent.
    const ZahlFormatParameter ohneCent = {false, true, false, 11, 0, 0, -1, 1, 11, 11, true, "", ""};
    const auto betrag = format(FORMAT_ZAHL, &ohneCent);
    EXPECT_EQ(boost::any_cast<std::string>(betrag->getMetaInfo("Feldtyp")), "GeldBetragOhneCent");
    // The key matches the one for a plain number with a separator, but the text is that of whole
    // money amounts. Its last sentence fits the record, which allows no negative values.
    pruefeTabelle(*betrag, {{"whole amount", "12", "", ""},
                            {"with cents", "12.50", "zahlHatDezimalTrenner",
                             "Feld '$/A/Feld$': Volle Geldbeträge müssen als Ziffernfolge ohne Punkt, Leerzeichen "
                             "oder Komma eingetragen werden. Negative Geldbeträge sind nicht zulässig."}});
}

TEST(FormatDefinitionZahl, FindingsOfAStillCheckAreNotReported) {
    const auto betrag = format(FORMAT_ZAHL, &P23);
    // The two values fail at different checks, the plus sign and the invalid character, so both
    // must respect the silent mode.
    for (const char* wert : {"+1.00", "1,00"}) {
        // The last argument makes the check silent: the code is still 1, so the caller learns of
        // the failure, but no finding is stored.
        const Befund befund = pruefe(*betrag, wert, {}, true);
        EXPECT_EQ(befund.code, 1) << wert;
        EXPECT_EQ(befund.anzahl, 0u) << wert;
    }
}

TEST(FormatDefinitionZahl, MetadataTextConversionAndOrder) {
    const auto betrag = format(FORMAT_ZAHL, &P23);
    const auto zahl = format(FORMAT_ZAHL, &P24);
    EXPECT_EQ(boost::any_cast<std::string>(betrag->getMetaInfo("Feldtyp")), "GeldBetragMitCent");
    // The lengths count characters, not digits: 4 is "0,00", and 15 is a sign, 11 integer places,
    // a separator and 2 decimals.
    EXPECT_EQ(boost::any_cast<int>(betrag->getMetaInfo("MinLaenge")), 4);
    EXPECT_EQ(boost::any_cast<int>(betrag->getMetaInfo("MaxLaenge")), 15);
    EXPECT_EQ(boost::any_cast<int>(betrag->getMetaInfo("Nachkommastellen")), 2);
    EXPECT_EQ(boost::any_cast<std::string>(zahl->getMetaInfo("Feldtyp")), "Zahl");
    EXPECT_TRUE(zahl->getMetaInfo("WertWahr").empty());
    EXPECT_EQ(betrag->getTyp(), 0);

    const DarstellungsInformation komma = einstellungen({{"DezimalTrenner", ","}});
    // The description is a sample zero with as many decimals as the format demands. It follows the
    // display separator, while the whole number below has no place for one and stays "0".
    EXPECT_EQ(betrag->getText(pemoMetadaten(), &komma), "0,00");
    const DarstellungsInformation leer;
    EXPECT_EQ(betrag->getText(pemoMetadaten(), &leer), "0.00");
    EXPECT_EQ(zahl->getText(pemoMetadaten(), &komma), "0");

    // Both configurations get the same '.' as first argument and differ only in the settings, so
    // the DezimalTrenner entry is what drives the conversions below.
    const DarstellungsKonfiguration mitKomma('.', komma, 2023);
    const DarstellungsKonfiguration ohne('.', leer, 2023);
    EXPECT_EQ(betrag->konvertiereWert("12.50", &mitKomma, true, nullptr), "12,50");
    EXPECT_EQ(betrag->konvertiereWert("12,50", &mitKomma, false, nullptr), "12.50");
    EXPECT_EQ(betrag->konvertiereWert("12.50", &ohne, true, nullptr), "12.50");
    // Without the setting a comma is not turned into a dot; the value comes back as it was, in a
    // form that the stored-form check above refuses.
    EXPECT_EQ(betrag->konvertiereWert("12,50", &ohne, false, nullptr), "12,50");

    // The order is numeric: compared as text, "9,99" would come after "10,00" because '9' is
    // greater than '1'. Trailing zeros do not count either, so "1,0" equals "1,00".
    EXPECT_EQ(betrag->vergleiche("9,99", "10,00"), -1);
    EXPECT_EQ(betrag->vergleiche("10,00", "9,99"), 1);
    EXPECT_EQ(betrag->vergleiche("1,0", "1,00"), 0);
    // The cast to a reference throws bad_cast if format() built some other class, so these lines
    // also check which class belongs to FORMAT_ZAHL.
    EXPECT_TRUE(dynamic_cast<const FormatDefinitionZahl&>(*betrag).istNegativErlaubt());
    EXPECT_FALSE(dynamic_cast<const FormatDefinitionZahl&>(*zahl).istNegativErlaubt());
}

}  // namespace
}  // namespace mirtakrules_51_0
