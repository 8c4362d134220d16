/*
 * Runs the predefined field types through validate() with test definition data and compares the
 * return code, the message key and the finished text. A Pruefung owns what the check context
 * points to and collects the findings, while vordefiniert() builds the format from a record. In
 * the results below 0 means accepted, 1 an error and 2 a hint. Findings add up over the calls on
 * one Pruefung, so the order of calls in a test matters for the counts. The later tests call
 * pruefeWert, konvertiereWert and vergleiche directly, without a context.
 */
#include "runtime/data/FormatDefinitionVordefiniert.h"

#include "../verifiers/TestDefdaten.h"
#include "FormatPruefung.h"
#include "generated/detail/Formate.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/verifiers/VordefinierterFeldtyp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mirtakrules_51_0 {
namespace {

using namespace testformat;

// One check with the test definition data; findings stay in `ergebnis`.
struct Pruefung {
    // The context receives the addresses of these members, so they have to outlive the validate()
    // call; keeping them in the object also lets a test read the findings afterwards.
    testdaten::Defdaten daten = testdaten::standardDefdaten();
    RtExternalIdentifier feld{"/A/Feld", {1}, -2};
    PfadDaten nutzdaten;
    // Nothing empties this between calls, so a second failing check on the same object brings the
    // count to 2.
    SammelErgebnis ergebnis;

    // Settings and context are built anew for each call and end with it, so one Pruefung can check
    // the same format with and without a conversion setting.
    int pruefe(const IFormatDefinition& format, const std::string& wert, const DarstellungsInformation& info = {}) {
        const DarstellungsKonfiguration darstellung(',', info, 2023);
        FeldPruefKontext kontext(wert, &feld, &ergebnis, false, &darstellung, &daten, nullptr, &nutzdaten);
        return format.validate(kontext, pemoMetadaten());
    }
};

// Callers pass temporaries such as {0, 0, "IDNr"}, which are gone after the statement while the
// format stays in use. format() must therefore take what it needs from the record during the call
// and not keep its address.
std::unique_ptr<IFormatDefinition> vordefiniert(const VordefiniertFormatParameter& satz) {
    return format(FORMAT_VORDEFINIERT, &satz);
}

TEST(FormatDefinitionVordefiniert, EveryTypeReportsUnderItsKeyWithTheCatalogueText) {
    // One row per field type: a value that passes, a value that fails, and the key, verifier id
    // and text that the failure must produce.
    struct Fall {
        const char* typ;
        const char* gut;
        const char* schlecht;
        const char* schluessel;
        int id;  // the verifier's id for the bad value, which picks the text
        const char* text;
    };
    // Many bad values differ from the good one in a single place, so that a particular rule fails:
    // IBAN check digits 59 instead of 58, 29 February in 2023 instead of 2024, month 13 instead of
    // 12. The text depends on the id, so another kind of mistake would need another expected text.
    const std::vector<Fall> faelle{
        {"BIC", "ABCDDE2X", "ABCD", "ungueltigeBIC", 101,
         "Feld '$/A/Feld$': Ungültiger BIC: Der formale Aufbau des angegebenen BIC ist ungültig."},
        {"Bundesfinanzamtsnummer", "2801", "2802", "ungueltigeBundesfinanzamtsnummer", 202,
         "Feld '$/A/Feld$': Ungültige Bundesfinanzamtsnummer: Die Bundesfinanzamtsnummer ist ungültig oder "
         "wird aktuell im Mirtak-Verfahren nicht unterstützt."},
        {"Bundessteuernummer", "9116012345688", "9116012345689", "ungueltigeBundessteuernummer", 301,
         "Feld '$/A/Feld$': Sie haben eine ungültige Bundessteuernummer angegeben."},
        {"DATUM_MMJJ", "12.23", "13.23", "ungueltigesDatumMMJJ", 401,
         "Das Datum im Feld '$/A/Feld$' ist nicht gültig. (Erforderliches Format: MM.JJ)."},
        {"DATUM_TTMMJJ", "29.02.24", "29.02.23", "ungueltigesDatumTTMMJJ", 401,
         "Das Datum im Feld '$/A/Feld$' ist nicht gültig. (Erforderliches Format: TT.MM.JJ)."},
        {"deutscheUStIdNr", "136695976", "136695977", "ungueltigeDeutscheUStIDNr", 1103,
         "Feld '$/A/Feld$': Ungültige UStIDNr: Die angegebene Umsatzsteuer-Identifikationsnummer ist ungültig."},
        {"EMail", "max.mustermann@example.de", "max.mustermann", "ungueltigeEmail", 501,
         "Feld '$/A/Feld$': ungültige E-Mail-Adresse."},
        {"EinheitswertAktenzeichen", "2801412345678901236", "2801412345678901237",
         "ungueltigesEinheitswertAktenzeichen", 1603,
         "Feld '$/A/Feld$': Sie haben ein ungültiges Aktenzeichen angegeben."},
        {"IBAN", "DE58123456780123456789", "DE59123456780123456789", "ungueltigeIBAN", 604,
         "Feld '$/A/Feld$': Ungültige IBAN: Die Prüfziffernberechnung zur angegebenen IBAN führt zu einer "
         "abweichenden Prüfziffer."},
        {"IBANinternational", "DE58123456780123456789", "DE59123456780123456789",
         "ungueltigeIBANinternational", 2003,
         "Feld '$/A/Feld$': Ungültige IBAN (International): Die Prüfziffernberechnung zur angegebenen IBAN "
         "(International) führt zu einer abweichenden Prüfziffer."},
        {"IDNr", "12345678911", "12345678912", "ungueltigeIDNummer", 704,
         "Feld '$/A/Feld$': Ungültige Identifikationsnummer."},
        {"Laenderkuerzel", "BW", "XX", "ungueltigesLaenderkuerzel", 801,
         "Feld '$/A/Feld$': Ungültiges Länderkürzel: Das Länderkürzel ist ungültig oder wird aktuell im "
         "Mirtak-Verfahren nicht unterstützt."},
        {"Steuernummer", "2801093815088", "2801093815089", "ungueltigeSteuernummer", 1005,
         "Feld '$/A/Feld$': Sie haben eine ungültige Steuernummer angegeben."},
        {"StrafAktenzeichen", "1234D567812345672", "1234D567812345671", "ungueltigesStrafAktenzeichen", 1802,
         "Feld '$/A/Feld$': Ungültiges Straf-Aktenzeichen."},
        {"UStIdNr", "DE136695976", "DE12345678", "ungueltigeUStIDNr", 902,
         "Feld '$/A/Feld$': Ungültige UStIDNr: Der formale Aufbau der angegebenen UStIDNr ist ungültig. In "
         "Deutschland muss die UStIDNr nach dem zweistelligen Länderkürzel genau 9 Zeichen enthalten."},
        {"WirtschaftsIdentifikationsnummer", "DE123456788", "DE123456789",
         "ungueltigeWirtschaftsIdentifikationsnummer", 1702,
         "Feld '$/A/Feld$': Ungültige Wirtschafts-Identifikationsnummer: Die angegebene "
         "Wirtschafts-Identifikationsnummer ist ungültig."},
        {"WirtschaftsIdentifikationsnummerU", "DE123456788-00001", "DE123456789-00001",
         "ungueltigeWirtschaftsIdentifikationsnummerU", 1902,
         "Feld '$/A/Feld$': Ungültige Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer: Die "
         "angegebene Wirtschafts-Identifikationsnummer mit Unterscheidungsnummer ist ungültig."},
    };
    // Guards the table itself: a row that gets lost would otherwise go unnoticed, because the loop
    // simply runs over what is there.
    ASSERT_EQ(faelle.size(), 17u);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.typ);
        const auto format = vordefiniert({0, 0, f.typ});
        // A fresh object per row keeps the findings apart; the count of 1 below would not hold if
        // rows shared one.
        Pruefung p;
        EXPECT_EQ(p.pruefe(*format, f.gut), 0);
        EXPECT_TRUE(p.ergebnis.meldungen.empty());
        // Asking the verifier directly separates two causes of failure: a wrong id shows up here,
        // a wrong mapping from id to key or text shows up below. This call adds nothing to the
        // findings.
        EXPECT_EQ(VordefinierterFeldtyp(f.typ).pruefeWert(f.schlecht, &p.daten).getFehlerId(), f.id);
        EXPECT_EQ(p.pruefe(*format, f.schlecht), 1);
        // This has to be ASSERT, since front() on an empty vector is undefined. A failure ends the
        // whole test, so the remaining rows do not run; the trace names the row concerned.
        ASSERT_EQ(p.ergebnis.meldungen.size(), 1u);
        const Meldung& m = p.ergebnis.meldungen.front();
        EXPECT_EQ(m.art, "Fehler");
        EXPECT_EQ(m.regel, "formalePruefung");
        EXPECT_EQ(m.schluessel, f.schluessel);
        EXPECT_EQ(m.pfad, "/A/Feld");
        EXPECT_EQ(m.text, f.text);
    }
}

TEST(FormatDefinitionVordefiniert, TestIdNumberIsAHintUnderItsOwnKey) {
    const auto format = vordefiniert({0, 0, "IDNr"});
    Pruefung p;
    // The hint has its own return code 2, but it is stored as a finding just like an error, so
    // callers that test only for 1 would overlook it.
    EXPECT_EQ(p.pruefe(*format, "01234567888"), 2);
    ASSERT_EQ(p.ergebnis.meldungen.size(), 1u);
    EXPECT_EQ(p.ergebnis.meldungen[0].schluessel, "testIDNummer");
    EXPECT_EQ(p.ergebnis.meldungen[0].text,
              "Feld '$/A/Feld$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen.");
}

TEST(FormatDefinitionVordefiniert, DisplayFormOfTheTaxNumberIsConvertedWhenAsked) {
    const auto format = vordefiniert(tarq_pemo_2023::detail::P19);
    const DarstellungsInformation konvertiere = einstellungen({{"KonvertiereSteuernummer", "j"}});
    Pruefung p;
    // The display form is converted before it is verified: 01938/15088@28 becomes 2801093815088,
    // with the 28 from behind the @ moved to the front and a 0 inserted after 01.
    EXPECT_EQ(p.pruefe(*format, "01938/15088@28", konvertiere), 0);
    EXPECT_TRUE(p.ergebnis.meldungen.empty());
    // A conversion that fails is the one finding, with the conversion's own text.
    EXPECT_EQ(p.pruefe(*format, "01938/15088@92", konvertiere), 1);
    ASSERT_EQ(p.ergebnis.meldungen.size(), 1u);
    EXPECT_EQ(p.ergebnis.meldungen[0].schluessel, "ungueltigeSteuernummer");
    EXPECT_EQ(p.ergebnis.meldungen[0].text, "Feld '$/A/Feld$': Sie haben eine ungültige Steuernummer angegeben.");
    // Without the setting the display form reaches the verifier as it is.
    EXPECT_EQ(p.pruefe(*format, "01938/15088@28"), 1);
    // Two, because the finding of the failed conversion is still in the same Pruefung; this call
    // added one more.
    EXPECT_EQ(p.ergebnis.meldungen.size(), 2u);
}

TEST(FormatDefinitionVordefiniert, EMailLengthIsCheckedAfterTheVerifier) {
    const auto format = vordefiniert({5, 10, "EMail"});
    struct Fall {
        const char* name;
        std::string wert;
        int code;
        std::string schluessel;
        std::string text;
    };
    // The rows sit on both sides of each limit, and both limits are inclusive: 4 fails, 5 and 10
    // pass, 11 fails. The last value has 20 characters and breaks the length rule too, but the
    // verifier's refusal comes first and remains the only finding.
    const std::vector<Fall> faelle{
        {"vier Zeichen", "a@de", 1, "stringZuKurz", "Das Feld '$/A/Feld$' muss mindestens 5 Zeichen enthalten."},
        {"fuenf Zeichen", "ab@de", 0, "", ""},
        {"zehn Zeichen", "abcdef@com", 0, "", ""},
        {"elf Zeichen", "abcdefg@com", 1, "stringZuLang", "Das Feld '$/A/Feld$' darf maximal 10 Zeichen enthalten."},
        {"vom Verifier abgelehnt, auch zu lang", "keine-e-mail-adresse", 1, "ungueltigeEmail",
         "Feld '$/A/Feld$': ungültige E-Mail-Adresse."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Pruefung p;
        EXPECT_EQ(p.pruefe(*format, f.wert), f.code);
        // Checked with ASSERT because the first element is read below, and that must not happen on
        // an empty list.
        ASSERT_EQ(p.ergebnis.meldungen.size(), f.code == 0 ? 0u : 1u);
        if (f.code != 0) {
            EXPECT_EQ(p.ergebnis.meldungen[0].schluessel, f.schluessel);
            EXPECT_EQ(p.ergebnis.meldungen[0].text, f.text);
        }
    }
    // Limits of 0 switch the length check off: "a@de" was too short with a minimum of 5 and passes
    // here.
    Pruefung ohneGrenzen;
    EXPECT_EQ(ohneGrenzen.pruefe(*vordefiniert({0, 0, "EMail"}), "a@de"), 0);
    // Lengths belong to e-mail addresses only.
    EXPECT_EQ(ohneGrenzen.pruefe(*vordefiniert({5, 10, "Laenderkuerzel"}), "BW"), 0);
}

TEST(FormatDefinitionVordefiniert, PruefeWertReportsNothing) {
    const FormatDefinitionVordefiniert email(-1, -1, "EMail");
    EXPECT_EQ(email.pruefeWert("max.mustermann", nullptr), 1);
    // The address has 25 characters against a maximum of 10 and is still accepted: pruefeWert asks
    // the verifier alone and leaves the length limits to validate().
    EXPECT_EQ(FormatDefinitionVordefiniert(5, 10, "EMail").pruefeWert("max.mustermann@example.de", nullptr), 0);
    // The test number that validate() grades as a hint with 2 is simply 1 here, so this result
    // cannot tell hints from errors.
    EXPECT_EQ(FormatDefinitionVordefiniert(-1, -1, "IDNr").pruefeWert("01234567888", nullptr), 1);
    // Type names are case-sensitive: "EMail" is known, "Email" leads to an exception and not to a
    // failed check.
    EXPECT_THROW(FormatDefinitionVordefiniert(-1, -1, "Email").pruefeWert("a@de", nullptr), std::runtime_error);
}

TEST(FormatDefinitionVordefiniert, DescribesItself) {
    const auto format = vordefiniert(tarq_pemo_2023::detail::P19);
    EXPECT_EQ(boost::any_cast<std::string>(format->getMetaInfo("Feldtyp")), "Steuernummer");
    // Both lengths describe the stored form, such as 2801093815088 with 13 digits. The display
    // form 01938/15088@28 has 14 characters, so the metadata does not fit input that is still to
    // be converted.
    EXPECT_EQ(boost::any_cast<int>(format->getMetaInfo("MinLaenge")), 13);
    EXPECT_EQ(boost::any_cast<int>(format->getMetaInfo("MaxLaenge")), 13);
    EXPECT_TRUE(format->getMetaInfo("Nachkommastellen").empty());
    EXPECT_EQ(format->getText(pemoMetadaten(), nullptr), "");
    EXPECT_EQ(format->getTyp(), 6);
}

TEST(FormatDefinitionVordefiniert, KonvertiereWertKeepsOnlyTheValue) {
    const auto format = vordefiniert(tarq_pemo_2023::detail::P19);
    testdaten::Defdaten daten = testdaten::standardDefdaten();
    // The same value runs through both configurations; without the setting it comes back
    // untouched.
    const DarstellungsKonfiguration an(',', einstellungen({{"KonvertiereSteuernummer", "j"}}), 2023);
    const DarstellungsKonfiguration aus(',', DarstellungsInformation(), 2023);
    EXPECT_EQ(format->konvertiereWert("2801093815088", &an, true, &daten), "01938/15088@28");
    EXPECT_EQ(format->konvertiereWert("01938/15088@28", &an, false, &daten), "2801093815088");
    // A failed conversion raises nothing and returns the input, so a caller that needs the reason
    // has to go through validate().
    EXPECT_EQ(format->konvertiereWert("01938/15088@92", &an, false, &daten), "01938/15088@92");
    EXPECT_EQ(format->konvertiereWert("2801093815088", &aus, true, &daten), "2801093815088");
    EXPECT_EQ(format->konvertiereWert("", &an, true, &daten), "");
}

TEST(FormatDefinitionVordefiniert, ComparesCaseBlind) {
    const FormatDefinitionVordefiniert f(-1, -1, "BIC");
    // Case is folded before comparing: "abc" precedes "ABD" because c precedes d. A comparison of
    // raw bytes would give 1, since 'a' is 97 and 'A' is 65.
    EXPECT_EQ(f.vergleiche("abc", "ABD"), -1);
    EXPECT_EQ(f.vergleiche("ABD", "abc"), 1);
    EXPECT_EQ(f.vergleiche("ABC", "abc"), 0);
    // When one value is the beginning of the other, the shorter one comes first, in whichever
    // order they are passed.
    EXPECT_EQ(f.vergleiche("ab", "abc"), -1);
    EXPECT_EQ(f.vergleiche("abc", "ab"), 1);
}

}  // namespace
}  // namespace mirtakrules_51_0
