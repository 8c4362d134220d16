/*
 * Runs the formats for single dates and for date ranges through validation, conversion, metadata
 * and comparison. Most checks are tables whose rows hold a case name, the input, the expected
 * error id and the expected message, the last two left empty for accepted input. Display settings
 * may follow a table; they change which written form is accepted and which pattern the message
 * shows. The parameter sets choose the stored pattern, the lower limit, the handling of unknown
 * parts and the range separator.
 */
#include "runtime/data/FormatDefinitionDatum.h"
#include "runtime/data/FormatDefinitionDatumBereich.h"

#include "FormatPruefung.h"
#include "generated/detail/Formate.h"
#include "runtime/control/ValidationLogger.h"
#include "runtime/data/FormatParameter.h"

#include <gtest/gtest.h>

namespace mirtakrules_51_0 {
namespace {

using namespace testformat;
using tarq_pemo_2023::detail::P01;  // yyyyMMdd, from 1900 on
using tarq_pemo_2023::detail::P17;  // yyyy, from 1900 on

// The second member moves the lower limit from 16.10.1583 to the year 1900. The third picks how
// unknown parts are treated: 1 lets the day be "00", while 0 and 3 refuse it. The fourth is the
// separator between the two dates of a range.
const DatumFormatParameter kOhneZusatz = {"yyyyMMdd", false, 0, "", 0};
const DatumFormatParameter kBereich = {"yyyyMMdd", false, 0, "-", 0};
const DatumFormatParameter kBereichAb1900 = {"yyyyMMdd", true, 3, "-", 0};

// Expects the pattern with German letters, as users see it: JJJJMMTT for the stored yyyyMMdd.
std::string ungueltig(const std::string& muster) {
    return "Das Datum im Feld '$/A/Feld$' ist nicht gültig. (Erforderliches Format: " + muster + ").";
}
const std::string k1583 =
    "Das Datum im Feld '$/A/Feld$' darf nicht vor dem 16.10.1583 liegen. (Erforderliches Format: JJJJMMTT).";
const std::string k1900 =
    "Das Datum im Feld '$/A/Feld$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: JJJJMMTT).";

TEST(FormatDefinitionDatum, GregorianLimitAndTheYear1900) {
    // The limit is inclusive: 16 October 1583 passes and the day before fails. Well-formed dates
    // below it get "datumFalsch", whereas text that is no calendar date, such as 30 February, gets
    // "datumFormatFalsch".
    pruefeTabelle(*format(FORMAT_DATUM, &kOhneZusatz),
                  {{"15 October 1582", "15821015", "datumFalsch", k1583},
                   {"15 October 1583", "15831015", "datumFalsch", k1583},
                   {"16 October 1583", "15831016", "", ""},
                   {"31 December 1899", "18991231", "", ""},
                   {"30 February", "20230230", "datumFormatFalsch", ungueltig("JJJJMMTT")},
                   {"unknown day without partial knowledge", "20230100", "datumFormatFalsch", ungueltig("JJJJMMTT")},
                   {"too short", "2023010", "datumFormatFalsch", ungueltig("JJJJMMTT")},
                   {"letters", "2023Jan1", "datumFormatFalsch", ungueltig("JJJJMMTT")}});
    // With the 1900 limit the older one is no longer reported: even 15821015, which breaks both,
    // gets the 1900 message.
    pruefeTabelle(*format(FORMAT_DATUM, &P01),
                  {{"15 October 1582", "15821015", "datumFalsch", k1900},
                   {"15 October 1583", "15831015", "datumFalsch", k1900},
                   {"16 October 1583", "15831016", "datumFalsch", k1900},
                   {"31 December 1899", "18991231", "datumFalsch", k1900},
                   {"1 January 1900", "19000101", "", ""},
                   {"29 February of a leap year", "20240229", "", ""}});
    // A pattern with nothing but a year is held to the same limit, so 1899 fails as too early and
    // "23" as badly formed.
    pruefeTabelle(*format(FORMAT_DATUM, &P17),
                  {{"year", "2023", "", ""},
                   {"before 1900", "1899", "datumFalsch",
                    "Das Datum im Feld '$/A/Feld$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: JJJJ)."},
                   {"two digits", "23", "datumFormatFalsch", ungueltig("JJJJ")}});
}

TEST(FormatDefinitionDatum, DisplaySettingsDecideTheFormWritten) {
    const auto datum = format(FORMAT_DATUM, &P01);
    const DarstellungsInformation tmj =
        einstellungen({{"DatumTrenner", "."}, {"DatumBereichTrenner", "-"}, {"DatumReihenfolge", "TMJ"}});
    // Once display settings are given, the stored form is no longer accepted, and the message
    // names the displayed pattern. Without settings, in the next table, the roles are swapped.
    pruefeTabelle(*datum, {{"display form", "24.12.2023", "", ""},
                           {"stored form", "20231224", "datumFormatFalsch", ungueltig("TT.MM.JJJJ")}},
                  tmj);
    pruefeTabelle(*datum, {{"stored form", "20231224", "", ""},
                           {"display form", "24.12.2023", "datumFormatFalsch", ungueltig("JJJJMMTT")}});

    const DarstellungsKonfiguration d('.', tmj, 2023);
    // The third argument gives the direction: true goes from stored to displayed form, false back
    // again.
    EXPECT_EQ(datum->konvertiereWert("20231224", &d, true, nullptr), "24.12.2023");
    EXPECT_EQ(datum->konvertiereWert("24.12.2023", &d, false, nullptr), "20231224");
    EXPECT_EQ(datum->konvertiereWert("", &d, true, nullptr), "");
    const DarstellungsKonfiguration leer('.', DarstellungsInformation(), 2023);
    // Without date settings there is nothing to convert from, so even a text in display form
    // passes through unchanged.
    EXPECT_EQ(datum->konvertiereWert("24.12.2023", &leer, false, nullptr), "24.12.2023");
}

TEST(FormatDefinitionDatum, PartlyKnownDates) {
    const DatumFormatParameter tagOptional = {"dd.MM.yyyy", true, 1, "", 0};
    const DatumFormatParameter bekannt = {"dd.MM.yyyy", true, 0, "", 0};
    // "00.05.2023" passes because the day may be unknown. "00.00.2023" is readable but lacks the
    // required month, so it gets "datumFalsch" and not the format error. "00.05.1899" shows that
    // an unknown day does not lift the 1900 limit.
    pruefeTabelle(*format(FORMAT_DATUM, &tagOptional),
                  {{"unknown day", "00.05.2023", "", ""},
                   {"known date", "24.12.2023", "", ""},
                   {"unknown month too", "00.00.2023", "datumFalsch",
                    "'$/A/Feld$': Es wurde '00' für den Monat spezifiziert, obwohl eine Monatsangabe erfolgen muss."},
                   {"no parts", "xx", "datumFormatFalsch", ungueltig("TT.MM.JJJJ")},
                   {"filled date before 1900", "00.05.1899", "datumFalsch",
                    "Das Datum im Feld '$/A/Feld$' darf nicht vor dem Jahr 1900 liegen. (Erforderliches Format: "
                    "TT.MM.JJJJ)."}});
    // The same value fails as a format error once the third member is 0.
    pruefeTabelle(*format(FORMAT_DATUM, &bekannt),
                  {{"unknown day", "00.05.2023", "datumFormatFalsch", ungueltig("TT.MM.JJJJ")}});
    const DatumFormatParameter falscheArt = {"dd.MM.yyyy", true, 7, "", 0};
    // The date itself is complete and valid, so the exception can come from nothing but the
    // unsupported kind 7.
    EXPECT_THROW(pruefe(*format(FORMAT_DATUM, &falscheArt), "01.05.2023"), std::runtime_error);
}

TEST(FormatDefinitionDatum, DebugModeLogsTheCheck) {
    // Collects log lines instead of writing them. getLogStufe returns true so that the check logs
    // at all, and the list is mutable because logText1 is const.
    struct Mitschrift : ValidationLogger {
        Mitschrift() : ValidationLogger(nullptr) {}
        bool getLogStufe() const override { return true; }
        void logText1(const std::string& text) const override { texte.push_back(text); }
        mutable std::vector<std::string> texte;
    } logger;
    const auto datum = format(FORMAT_DATUM, &P01);
    const DarstellungsKonfiguration d('.', DarstellungsInformation(), 2023);
    const RtExternalIdentifier feld("/A/Feld", {1}, -2);
    const PfadDaten daten;
    SammelErgebnis ergebnis;
    FeldPruefKontext kontext("20230101", &feld, &ergebnis, false, &d, nullptr, &logger, &daten);
    EXPECT_EQ(datum->validate(kontext, pemoMetadaten()), 0);
    // Exactly one line is expected, and it shows <###> where the checked value 20230101 might be
    // expected.
    EXPECT_EQ(logger.texte, std::vector<std::string>{"Validiere Datum <###> ."});
}

TEST(FormatDefinitionDatum, MetadataAndOrder) {
    const auto datum = format(FORMAT_DATUM, &P01);
    // The metadata give the pattern in German letters, while getDatumFormat below returns the
    // stored spelling yyyyMMdd.
    EXPECT_EQ(boost::any_cast<std::string>(datum->getMetaInfo("Format")), "JJJJMMTT");
    EXPECT_EQ(boost::any_cast<std::string>(datum->getMetaInfo("Feldtyp")), "Datum");
    EXPECT_EQ(boost::any_cast<int>(datum->getMetaInfo("MinLaenge")), 8);
    EXPECT_EQ(boost::any_cast<int>(datum->getMetaInfo("MaxLaenge")), 8);
    // A key that does not apply to dates gives an empty any and no exception.
    EXPECT_TRUE(datum->getMetaInfo("WertWahr").empty());
    EXPECT_EQ(datum->getTyp(), 2);
    EXPECT_EQ(datum->getText(nullptr, nullptr), "");
    const auto& d = dynamic_cast<const FormatDefinitionDatum&>(*datum);
    EXPECT_EQ(d.getDatumFormat(), "yyyyMMdd");
    EXPECT_STREQ(d.getFormatPlatzhalter(), "<dateFormat>");
    EXPECT_FALSE(d.istTeilbekannt());
    const DatumFormatParameter zitiert = {"yyyy-MM-dd'T'", false, 0, "", 0};
    // Quotes in the pattern do not count towards the length: ten characters for yyyy-MM-dd and one
    // for T make 11, though the pattern text has 13.
    EXPECT_EQ(boost::any_cast<int>(format(FORMAT_DATUM, &zitiert)->getMetaInfo("MaxLaenge")), 11);

    EXPECT_EQ(datum->vergleiche("20230101", "20231231"), -1);
    EXPECT_EQ(datum->vergleiche("20231231", "20230101"), 1);
    EXPECT_EQ(datum->vergleiche("20230101", "20230101"), 0);
}

TEST(FormatDefinitionDatumBereich, Ranges) {
    const std::string format17 = "(Erforderliches Format: JJJJMMTT-JJJJMMTT).";
    const std::string bereichUngueltig = "Der Datumsbereich im Feld '$/A/Feld$' ist nicht gültig. " + format17;
    // A missing separator has an id of its own, but shares its message with an unreadable start or
    // end. Start and end may be the same day. Testing the start against the limit is enough,
    // because an earlier end would already make the interval run backwards.
    pruefeTabelle(*format(FORMAT_DATUM_BEREICH, &kBereich),
                  {{"one day", "20230101-20230101", "", ""},
                   {"a year", "20230101-20231231", "", ""},
                   {"end a day before the start", "20230102-20230101", "datumBereichNichtGueltig",
                    "Der Datumsbereich im Feld '$/A/Feld$' beschreibt kein gültiges Datumsintervall, da das Ende "
                    "des Datumsbereiches vor dem Anfang des Datumsbereiches liegt. " + format17},
                   {"no end", "20230101-", "datumBereichFormatFalsch", bereichUngueltig},
                   {"no start", "-20230101", "datumBereichFormatFalsch", bereichUngueltig},
                   {"no separator", "20230101", "datumBereichTrennerFehlt", bereichUngueltig},
                   {"invalid end", "20230101-20230230", "datumBereichFormatFalsch", bereichUngueltig},
                   {"start before 16 October 1583", "15831015-20230101", "datumBereichDatumFalsch",
                    "Datumsangaben für das Feld '$/A/Feld$' dürfen nicht vor dem 16.10.1583 liegen. " + format17},
                   {"only the start is tested", "15831016-20230101", "", ""}});
    // Day "00" is a format error here: kind 3 allows no unknown parts.
    pruefeTabelle(*format(FORMAT_DATUM_BEREICH, &kBereichAb1900),
                  {{"start before 1900", "18991231-20230101", "datumBereichDatumFalsch",
                    "Datumsangaben für das Feld '$/A/Feld$' dürfen nicht vor dem Jahr 1900 liegen. " + format17},
                   {"range from 1900", "19000101-19000102", "", ""},
                   {"no partial knowledge in ranges", "20230100-20230105", "datumBereichFormatFalsch",
                    bereichUngueltig}});
}

TEST(FormatDefinitionDatumBereich, MetadataConversionAndOrder) {
    const auto bereich = format(FORMAT_DATUM_BEREICH, &kBereichAb1900);
    EXPECT_EQ(boost::any_cast<std::string>(bereich->getMetaInfo("Feldtyp")), "DatumBereich");
    EXPECT_EQ(boost::any_cast<std::string>(bereich->getMetaInfo("Format")), "JJJJMMTT-JJJJMMTT");
    // Two dates of eight characters and one separator: 8 + 1 + 8 = 17.
    EXPECT_EQ(boost::any_cast<int>(bereich->getMetaInfo("MaxLaenge")), 17);
    EXPECT_EQ(bereich->getTyp(), 3);
    const auto& b = dynamic_cast<const FormatDefinitionDatumBereich&>(*bereich);
    EXPECT_EQ(b.getTrenner(), "-");
    EXPECT_EQ(b.getBereichOption(), 0);
    EXPECT_FALSE(b.istTeilbekannt());
    EXPECT_STREQ(b.getFormatPlatzhalter(), "<timeIntervalFormat>");

    // The start decides the order. Equal starts compare as 0 although the ends differ, and in the
    // next line the earlier start wins despite its later end.
    EXPECT_EQ(bereich->vergleiche("20230101-20230105", "20230101-20231231"), 0);
    EXPECT_EQ(bereich->vergleiche("20230101-20230105", "20230102-20230103"), -1);

    const DarstellungsKonfiguration tmj(
        '.', einstellungen({{"DatumTrenner", "."}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "TMJ"}}), 2023);
    // Both dates and the separator between them are rewritten, and the way back restores the "-"
    // from the format's parameters.
    EXPECT_EQ(bereich->konvertiereWert("20230101-20230105", &tmj, true, nullptr), "01.01.2023/05.01.2023");
    EXPECT_EQ(bereich->konvertiereWert("01.01.2023/05.01.2023", &tmj, false, nullptr), "20230101-20230105");
    // The stored range contains no "/", so it fails as a missing separator before its dates
    // matter.
    pruefeTabelle(*bereich, {{"display range", "01.01.2023/05.01.2023", "", ""},
                             {"stored range", "20230101-20230105", "datumBereichTrennerFehlt",
                              "Der Datumsbereich im Feld '$/A/Feld$' ist nicht gültig. (Erforderliches Format: "
                              "TT.MM.JJJJ/TT.MM.JJJJ)."}},
                  einstellungen({{"DatumTrenner", "."}, {"DatumBereichTrenner", "/"}, {"DatumReihenfolge", "TMJ"}}));
    EXPECT_EQ(bereich->konvertiereWert("", &tmj, true, nullptr), "");
}

}  // namespace
}  // namespace mirtakrules_51_0
