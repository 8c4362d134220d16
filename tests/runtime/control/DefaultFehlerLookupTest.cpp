/*
 * Checks how error texts are found, either by run-time id alone or by error key plus verifier id,
 * and how the catalogue behind them is read. The reader parses a JSON document, converts the
 * German placeholders to their run-time names and sorts the texts into two maps, which the lookups
 * then answer from. The tests cover fixed texts, the exact exception messages, the conversion
 * rules and documents that break the catalogue's rules. Some expectations depend on the size of
 * the built-in catalogue, so adding an entry there means changing them as well.
 */
#include "runtime/control/DefaultFehlerLookup.h"

#include <functional>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/control/UtilFehlerLookup.h"
#include "runtime/control/detail/FehlerKatalog.h"

namespace mirtakrules_51_0 {
namespace {

// Turns an expected std::runtime_error into its message, so that a test can compare it as a
// string. A call that returns normally gives "(no exception)", which matches none of the expected
// messages. Exceptions of other types pass through and fail the test.
std::string fehlerText(const std::function<void()>& aufruf) {
    try {
        aufruf();
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(no exception)";
}

TEST(DefaultFehlerLookup, IdZeroGivesEmptyTextEvenForUnknownKeys) {
    const DefaultFehlerLookup lookup;
    EXPECT_EQ(lookup.getFehlertext(0), "");
    // Id 0 wins over the key: the same unknown key with id 1 raises in
    // UnknownIdsAndCombinationsRaise.
    EXPECT_EQ(lookup.getFehlertext("gibtEsNicht", 0), "");
}

TEST(DefaultFehlerLookup, TextsByRuntimeId) {
    struct Fall {
        int id;
        const char* text;
    };
    // The texts are expected after conversion, with run-time placeholder names. Ids 8 and 10 share
    // one text, while 37 differs because it speaks of amounts with decimals. Id 88 shows "$Feld$"
    // instead of "$<fieldName>$", a special case that ConvertsPlaceholdersInOrder shows in
    // isolation.
    const std::vector<Fall> faelle{
        {1, "Das Feld '$<fieldName>$' darf nur einen ganzzahligen Wert enthalten."},
        {2, "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' mit genau "
            "<numberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder "
            "<decimalSeparatorInvalid> sind nicht zulässig."},
        {4, "Das Feld '$<fieldName>$' muss eine Zahl mit <numberOfDecimalPlaces> bis "
            "<maxNumberOfDecimalPlaces> Nachkommastellen sein. Leerzeichen oder "
            "<decimalSeparatorInvalid> sind nicht zulässig."},
        {8, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte "
            "müssen ohne Vorzeichen eingetragen werden."},
        {10, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte "
             "müssen ohne Vorzeichen eingetragen werden."},
        {37, "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Betrag 0<decimalSeparator>00 "
             "sowie positive Beträge müssen ohne Vorzeichen eingetragen werden."},
        {47, "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten."},
        {49, "'$<fieldName>$': Unzulässiges Zeichen: Es darf nur '<trueValue>' (für Ja) oder "
             "'<falseValue>' (für Nein) eingetragen werden."},
        {65, "Der Datumsbereich im Feld '$<fieldName>$' beschreibt kein gültiges "
             "Datumsintervall, da das Ende des Datumsbereiches vor dem Anfang des "
             "Datumsbereiches liegt. (Erforderliches Format: <timeIntervalFormat>)."},
        {82, "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices "
             "spezifiziert, aber <numberOfIndicesExpected> Indices erwartet."},
        {84, "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> "
             "spezifiziert, es sind aber maximal <maxGroupIndex> erlaubt."},
        {87, "Sie haben angegeben, dass Sie Angaben für '$<fieldName>.Value$' machen möchten, "
             "haben aber außer der Angabe im Feld '$<fieldName>$' keine weiteren Angaben "
             "getätigt."},
        {88, "Das Feld '$Feld$' enthält einen ungültigen Wert."},
    };
    const DefaultFehlerLookup lookup;
    for (const auto& fall : faelle) {
        EXPECT_EQ(lookup.getFehlertext(fall.id), fall.text) << "id " << fall.id;
    }
}

TEST(DefaultFehlerLookup, NoGermanPlaceholderIsLeftInAnyRuntimeText) {
    const DefaultFehlerLookup lookup;
    // Matches the beginning of a placeholder, so "<Max" finds "<MaxLaenge>" and "<MaxWert>" alike.
    // The match is case-sensitive and leaves "<maxLength>" alone, and "$Feld$" in text 88 passes
    // because it has no angle bracket.
    const std::regex deutsch("<(Feld|Kontext|Anzahl|Max|Min|Wahr|Falsch|Datum|Dezimal|Null)");
    // 1 to 88 is the full range of run-time ids; 89 already raises.
    for (int id = 1; id <= 88; ++id) {
        EXPECT_FALSE(std::regex_search(lookup.getFehlertext(id), deutsch)) << "id " << id;
    }
}

TEST(DefaultFehlerLookup, TextsByErrorKeyAndVerifierId) {
    struct Fall {
        const char* key;
        int id;
        const char* text;
    };
    // The first five rows need the right id under the key. For "ungueltigesDatumMMJJ" the number
    // does not select the text: id 1 here and id 7 in CutsTheFieldLabelOnly give the same
    // sentence.
    const std::vector<Fall> faelle{
        {"ungueltigeSteuernummer", 1003,
         "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben."},
        {"testIDNummer", 705,
         "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den "
         "Testbetrieb zugelassen."},
        {"ungueltigeIBAN", 602,
         "Feld '$<fieldName>$': Ungültige IBAN: Der angegebene Ländercode ist ungültig oder "
         "wird aktuell im Mirtak-Verfahren nicht unterstützt."},
        {"ungueltigeDeutscheUStIDNr", 1103,
         "Feld '$<fieldName>$': Ungültige UStIDNr: Die angegebene "
         "Umsatzsteuer-Identifikationsnummer ist ungültig."},
        {"ungueltigesStrafAktenzeichen", 1802,
         "Feld '$<fieldName>$': Ungültiges Straf-Aktenzeichen."},
        {"ungueltigesDatumMMJJ", 1,
         "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: MM.JJ)."},
    };
    const DefaultFehlerLookup lookup;
    for (const auto& fall : faelle) {
        EXPECT_EQ(lookup.getFehlertext(fall.key, fall.id), fall.text)
            << fall.key << " " << fall.id;
    }
}

TEST(DefaultFehlerLookup, UnknownIdsAndCombinationsRaise) {
    const DefaultFehlerLookup lookup;
    // The messages end with a line feed, which belongs to the compared text.
    EXPECT_EQ(fehlerText([&] { lookup.getFehlertext(89); }), "Unbekannte fehlerId '89'\n");
    EXPECT_EQ(fehlerText([&] { lookup.getFehlertext(-1); }), "Unbekannte fehlerId '-1'\n");
    struct Fall {
        const char* key;
        int id;
    };
    // Run-time ids are not in the key map; 701 has no text of its own under the key.
    for (const Fall fall : {Fall{"ungueltigeIBAN", 605}, Fall{"zahlZuLang", 19},
                            Fall{"testIDNummer", 701}, Fall{"gibtEsNicht", 1}}) {
        // The message names both key and id, whether the key is unknown or just lacks that id:
        // "ungueltigeIBAN" is known with 602 but not with 605.
        EXPECT_EQ(fehlerText([&] { lookup.getFehlertext(fall.key, fall.id); }),
                  std::string("Unbekannte Kombination aus errorKey '") + fall.key +
                      "' und fehlerId '" + std::to_string(fall.id) + "'\n");
    }
}

TEST(UtilFehlerLookup, CutsTheFieldLabelOnly) {
    const UtilFehlerLookup lookup;
    // The stored text starts with "Feld '$<fieldName>$': ", and that label is what gets cut;
    // DefaultFehlerLookup returns it in full for the same key and id.
    EXPECT_EQ(lookup.getFehlertext("ungueltigeIBAN", 602),
              "Ungültige IBAN: Der angegebene Ländercode ist ungültig oder wird aktuell im "
              "Mirtak-Verfahren nicht unterstützt.");
    // Here the field name is part of the sentence, not a label in front of it, so the text stays
    // whole.
    EXPECT_EQ(lookup.getFehlertext("ungueltigesDatumMMJJ", 7),
              "Das Datum im Feld '$<fieldName>$' ist nicht gültig. (Erforderliches Format: "
              "MM.JJ).");
    EXPECT_EQ(lookup.getFehlertext("ungueltigeIBAN", 0), "");
    // The lookup by id is inherited unchanged.
    EXPECT_EQ(lookup.getFehlertext(88), "Das Feld '$Feld$' enthält einen ungültigen Wert.");
}

TEST(DefaultFehlerLookup, TheProcessWideInstanceSharesTheCatalogue) {
    EXPECT_EQ(defaultFehlerLookup().getFehlertext(76),
              "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein.");
}

TEST(DefaultFehlerLookup, ConvertsPlaceholdersInOrder) {
    struct Fall {
        const char* katalog;
        const char* laufzeit;
    };
    // The whole sentence in the second row has to be recognised before the general replacement of
    // "<FeldName>", or it would end as "$<fieldName>$" like the third row, which lacks the quotes.
    // In the fourth row only the separator between "0" and "00" is converted; the ones standing
    // alone keep their German names. "<NullWert>" becomes a literal 0 at each occurrence, so two
    // of them give "00".
    const std::vector<Fall> faelle{
        {"Das Feld '$<FeldSchluessel>$' darf maximal <MaxLaenge> Zeichen enthalten.",
         "Das Feld '$<fieldName>$' darf maximal <maxLength> Zeichen enthalten."},
        {"Das Feld '$<FeldName>$' enthält einen ungültigen Wert.",
         "Das Feld '$Feld$' enthält einen ungültigen Wert."},
        {"x $<FeldName>$ enthält einen ungültigen Wert.",
         "x $<fieldName>$ enthält einen ungültigen Wert."},
        {"<DezimalTrenner> <Nullen> 0<DezimalTrenner>00", "<DezimalTrenner> <Nullen> 0<decimalSeparator>00"},
        {"<NullWert><NullWert>", "00"},
        {"", ""},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(DefaultFehlerLookup::konvertiereParameter(fall.katalog), fall.laufzeit)
            << fall.katalog;
    }
}

// A catalogue document of the built-in structure with the given extra entries and the
// given number of distinct run-time entries.
std::string dokument(int anzahlRuntime, const std::string& extra) {
    std::string eintraege;
    // Ids run from 1 without gaps, so a duplicate can come only from the extra entries. Each text
    // is "Text " plus its id, which lets a test see whose text was kept.
    for (int id = 1; id <= anzahlRuntime; ++id) {
        eintraege += R"({"runtimeFormalError": )" + std::to_string(id) +
                     R"(, "errorKey": "", "errorText": "Text )" + std::to_string(id) + "\"},";
    }
    eintraege += extra;
    // Every generated entry ends with a comma, which JSON does not allow before the closing
    // bracket. The comma is removed when extra is empty; otherwise extra ends the list and must
    // bring no trailing comma itself.
    if (!eintraege.empty() && eintraege.back() == ',') {
        eintraege.pop_back();
    }
    return R"({"formalErrors": [)" + eintraege + "]}";
}

TEST(FehlerKatalog, ABrokenCatalogueFailsWithThePrefixedReason) {
    const std::string prefix = "Fehler beim Initialisieren der Fehlertexte: ";
    struct Fall {
        const char* name;
        std::string json;
        std::string grund;  // empty: only the prefix is checked (the reader's own text)
    };
    // Rows with a fixed reason start from 88 run-time entries, so that one rule is broken at a
    // time. The count must be exact: 87 and 89 fail with the same message. The -1 marks a key
    // without ids and tolerates no other entry under that key, so both orders are tried, once with
    // -1 first and once with it second.
    const std::vector<Fall> faelle{
        {"duplicate run-time id",
         dokument(88, R"({"runtimeFormalError": 5, "errorKey": "", "errorText": "y"})"),
         "Mehrmals verwendeter runtimeFormalError 5"},
        {"87 run-time entries", dokument(87, ""),
         "Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden."},
        {"89 run-time entries", dokument(89, ""),
         "Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden."},
        {"duplicate verifier id",
         dokument(88, R"({"feldTypVordefiniertFehlerId": 601, "errorKey": "k", "errorText": "a"},
                         {"feldTypVordefiniertFehlerId": 601, "errorKey": "k", "errorText": "b"})"),
         "Mehrmals verwendete feldTypVordefiniertFehlerId 601"},
        {"id after -1",
         dokument(88, R"({"feldTypVordefiniertFehlerId": -1, "errorKey": "k", "errorText": "a"},
                         {"feldTypVordefiniertFehlerId": 601, "errorKey": "k", "errorText": "b"})"),
         "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag "
         "in der FehlerIdZuFehlertextMap sein"},
        {"-1 after id",
         dokument(88, R"({"feldTypVordefiniertFehlerId": 601, "errorKey": "k", "errorText": "a"},
                         {"feldTypVordefiniertFehlerId": -1, "errorKey": "k", "errorText": "b"})"),
         "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag "
         "in der FehlerIdZuFehlertextMap sein"},
        {"malformed JSON", "{\"formalErrors\": [", ""},
        {"no formalErrors", "{\"andere\": []}", ""},
        {"entry without errorText",
         dokument(88, R"({"runtimeFormalError": 90, "errorKey": ""})"), ""},
        {"id that is no integer",
         dokument(88, R"({"runtimeFormalError": "neun", "errorKey": "", "errorText": "x"})"), ""},
    };
    for (const auto& fall : faelle) {
        const std::string text = fehlerText([&] { detail::leseFehlerKatalog(fall.json); });
        // rfind with position 0 can match only at the start, so this tests for the prefix without
        // searching the rest of the message.
        EXPECT_EQ(text.rfind(prefix, 0), 0U) << fall.name << ": " << text;
        if (!fall.grund.empty()) {
            EXPECT_EQ(text, prefix + fall.grund) << fall.name;
        }
    }
}

TEST(FehlerKatalog, VerifierIdDecidesAndDocumentationEntriesAreSkipped) {
    // The first extra entry carries both kinds of id. It is filed under its key with id 7, and its
    // run-time id 88 is ignored: "Text 88" stays and no duplicate is reported. The second has
    // neither id and leaves no trace, not even an empty map for its key.
    const auto katalog = detail::leseFehlerKatalog(dokument(
        88, R"({"feldTypVordefiniertFehlerId": 7, "runtimeFormalError": 88, "errorKey": "k",
                "errorText": "<MaxWert>"},
               {"errorKey": "zahlMitPlus", "errorText": ""})"));
    EXPECT_EQ(katalog.nachId.at(88), "Text 88");
    // Texts are converted while the catalogue is read, so the maps already hold "<maxValue>" for
    // "<MaxWert>".
    EXPECT_EQ(katalog.nachErrorKey.at("k").at(7), "<maxValue>");
    EXPECT_FALSE(katalog.nachErrorKey.contains("zahlMitPlus"));
}

TEST(FehlerKatalog, TheBuiltInDocumentHoldsEveryEntry) {
    const auto katalog = detail::leseFehlerKatalog(DefaultFehlerLookup::getKatalogDokument());
    EXPECT_EQ(katalog.nachId.size(), 88U);
    // One key can hold several ids, so the texts are summed over the inner maps; the number of
    // keys alone would not show a lost entry.
    std::size_t verifierTexte = 0;
    for (const auto& [key, texte] : katalog.nachErrorKey) {
        verifierTexte += texte.size();
    }
    EXPECT_EQ(verifierTexte, 34U);
}

}  // namespace
}  // namespace mirtakrules_51_0
