/*
 * Checks that the format factory turns a type code and its parameter record into the matching
 * format object, and that the context handed to a check carries its inputs and reports findings in
 * a fixed form. The helper format() wraps the factory's raw pointer in a unique_ptr. pruefe()
 * builds a new context and collector per call, so a test reads a result code and the first finding
 * without state left over from earlier checks. The context tests build FeldPruefKontext by hand
 * instead, because they look at the collector and at the filled-in texts directly.
 */
#include "runtime/data/FormatFabrik.h"

#include "FormatPruefung.h"
#include "generated/detail/Formate.h"
#include "runtime/data/FormatParameter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace mirtakrules_51_0 {
namespace {

using namespace testformat;
namespace pemo = tarq_pemo_2023::detail;

TEST(FormatFabrik, MakesTheClassOfEachTypeCode) {
    const DatumFormatParameter bereich = {"yyyyMMdd", false, 0, "-", 0};
    const JaNeinFormatParameter jaNein = {"J", "N"};
    const NichtAbgeschlosseneEnumerationFormatParameter offen = {5, nullptr};
    struct Fall {
        const char* name;
        std::int32_t typ;
        // The record travels as const void*, so only the type code says which struct lies behind
        // it; a row must pair a code with a record of that code's own type.
        const void* satz;
        // Not the same scale as typ: string, enumeration and open enumeration all answer 1, and
        // Feldtyp is what tells them apart.
        int getTyp;
        std::string feldtyp;
    };
    const std::vector<Fall> faelle = {
        {"money", FORMAT_ZAHL, &pemo::P23, 0, "GeldBetragMitCent"},
        {"string", FORMAT_STRING, &pemo::P02, 1, "String"},
        {"date", FORMAT_DATUM, &pemo::P01, 2, "Datum"},
        {"range", FORMAT_DATUM_BEREICH, &bereich, 3, "DatumBereich"},
        {"yes", FORMAT_JA, &pemo::P21, 4, "Ja"},
        {"yes/no", FORMAT_JA_NEIN, &jaNein, 5, "JaNein"},
        {"predefined", FORMAT_VORDEFINIERT, &pemo::P19, 6, "Steuernummer"},
        {"enumeration", FORMAT_ENUMERATION, &pemo::P18, 1, "Enumeration"},
        {"open enumeration", FORMAT_NICHT_ABGESCHLOSSENE_ENUMERATION, &offen, 1, "NichtAbgeschlosseneEnumeration"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        const auto f = format(fall.typ, fall.satz);
        // A null ends the test here, since the lines below dereference f.
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->getTyp(), fall.getTyp);
        EXPECT_EQ(boost::any_cast<std::string>(f->getMetaInfo("Feldtyp")), fall.feldtyp);
        EXPECT_TRUE(f->getMetaInfo("unbekannt").empty());
        if (fall.typ != FORMAT_ZAHL) {
            EXPECT_EQ(f->getText(pemoMetadaten(), nullptr), "");
        }
    }
    // An unknown code (10, -1) and a known code without a record both give null rather than an
    // exception, so a caller has to test the pointer.
    EXPECT_EQ(format(10, &pemo::P02), nullptr);
    EXPECT_EQ(format(-1, &pemo::P02), nullptr);
    EXPECT_EQ(format(FORMAT_STRING, nullptr), nullptr);
}

TEST(FormatFabrik, TheDataTypesFieldsCheckWithTheirFormats) {
    const IMetaDataValidierung* meta = pemoMetadaten();
    struct Fall {
        const char* feld;
        const char* gut;
        const char* schlecht;
        const char* schluessel;
    };
    // The key shows which check refused the value: 1899 has the form of a year but gives
    // datumFalsch, while 20240132, with a day 32, gives datumFormatFalsch.
    for (const Fall& fall : std::vector<Fall>{{"Zeitraum", "41", "45", "stringFalschesMuster"},
                                              {"Jahr", "2023", "1899", "datumFalsch"},
                                              {"Erstellungsdatum", "20240115", "20240132", "datumFormatFalsch"},
                                              {"Kz10", "1", "2", "feldJaFalsch"},
                                              {"PLZ_1", "10115", "1011", "stringFalschesMuster"}}) {
        SCOPED_TRACE(fall.feld);
        // The pointer is borrowed from the metadata and not deleted here, unlike the unique_ptr
        // that format() returns.
        const IFormatDefinition* f = meta->getFormatDefinition(fall.feld);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(pruefe(*f, fall.gut).code, 0);
        const Befund befund = pruefe(*f, fall.schlecht);
        EXPECT_EQ(befund.code, 1);
        EXPECT_EQ(befund.schluessel, fall.schluessel);
    }
}

// One format serves every check of its field, from whichever thread runs it: the
// patterns it keeps compiled are only read.
TEST(FormatFabrik, OneFormatChecksFromEightThreads) {
    const auto betrag = format(FORMAT_ZAHL, &pemo::P23);
    const auto plz = format(FORMAT_STRING, &pemo::P14);
    const auto datum = format(FORMAT_DATUM, &pemo::P01);
    // Mismatches are counted here and asserted after the join; the counter is atomic because eight
    // threads add to it.
    std::atomic<int> falsch{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int runde = 0; runde < 200; ++runde) {
                falsch += pruefe(*betrag, "1234.56").code != 0;
                falsch += pruefe(*betrag, "1234,56").code != 1;
                falsch += pruefe(*plz, "10115").code != 0;
                falsch += pruefe(*plz, "1011").code != 1;
                // Each comparison adds 1 for a wrong answer and 0 otherwise. 2024 is a leap year
                // and 2023 is not, so the same day passes once and fails once.
                falsch += pruefe(*datum, "20240229").code != 0;
                falsch += pruefe(*datum, "20230229").code != 1;
            }
        });
    }
    // The lambdas hold the formats and the counter by reference, so the threads must end before
    // these leave scope and before falsch is read.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(falsch, 0);
}

TEST(FeldPruefKontext, HoldsWhatTheCheckReads) {
    const RtExternalIdentifier feld("/A/Feld", {1}, -2);
    const PfadDaten daten;
    SammelErgebnis ergebnis;
    const DarstellungsKonfiguration darstellung('.', DarstellungsInformation(), 2023);
    std::string wert = "abc";
    // The context hands back the very addresses it was given, so feld, ergebnis, darstellung and
    // daten must outlive it.
    const FeldPruefKontext k(std::move(wert), &feld, &ergebnis, true, &darstellung, nullptr, nullptr, &daten);
    EXPECT_EQ(k.getWert(), "abc");
    EXPECT_EQ(k.getIdentifier(), &feld);
    EXPECT_EQ(k.getErgebnis(), &ergebnis);
    EXPECT_TRUE(k.istStumm());
    EXPECT_EQ(k.getDarstellung(), &darstellung);
    EXPECT_EQ(k.getDaten(), nullptr);
    EXPECT_EQ(k.getLogger(), nullptr);
    EXPECT_EQ(k.getNutzdaten(), &daten);
}

TEST(FeldPruefKontext, ReportsUnderTheFormalCheckWithTheFieldFilledIn) {
    const RtExternalIdentifier feld("/A/Feld", {1}, -2);
    const PfadDaten daten;
    SammelErgebnis ergebnis;
    const FeldPruefKontext laut("v", &feld, &ergebnis, false, nullptr, nullptr, nullptr, &daten);
    EXPECT_EQ(meldeFormalenFehler("stringZuLang", "Feld '$<fieldName>$' und <fieldName>", laut), 1);
    EXPECT_EQ(meldeFormalenFehler("testIDNummer", "Test", laut), 2);
    ASSERT_EQ(ergebnis.meldungen.size(), 2u);
    EXPECT_EQ(ergebnis.meldungen[0].art, "Fehler");  // every formal finding, whatever its grade
    EXPECT_EQ(ergebnis.meldungen[0].regel, "formalePruefung");
    EXPECT_EQ(ergebnis.meldungen[0].schluessel, "stringZuLang");
    EXPECT_EQ(ergebnis.meldungen[0].pfad, "/A/Feld");
    EXPECT_EQ(ergebnis.meldungen[0].text, "Feld '$/A/Feld$' und /A/Feld");
    EXPECT_EQ(ergebnis.meldungen[1].art, "Fehler");

    // A mute context drops the entry but keeps the return value: the codes stay 1 and 2, and the
    // collector still holds just the two findings from laut.
    const FeldPruefKontext stumm("v", &feld, &ergebnis, true, nullptr, nullptr, nullptr, &daten);
    EXPECT_EQ(meldeFormalenFehler("stringZuLang", "x", stumm), 1);
    EXPECT_EQ(meldeFormalenFehler("testIDNummer", "x", stumm), 2);
    EXPECT_EQ(ergebnis.meldungen.size(), 2u);
}

TEST(FeldPruefKontext, FieldPlaceholders) {
    const RtExternalIdentifier feld("/A/Feld", {1}, -2);
    const PfadDaten daten;
    EXPECT_EQ(ersetzeFeldPlatzhalter("Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben.", &daten, &feld, "w"),
              "Die Eingaben im Feld '$/A/Feld$' entsprechen nicht den Vorgaben.");
    // $Feld.Wert$ is replaced together with its dollar signs, while $Feld$ keeps them around the
    // inserted path.
    EXPECT_EQ(ersetzeFeldPlatzhalter("$Feld.Wert$+$Feld.Wert$ $Feld$", &daten, &feld, "42"), "42+42 $/A/Feld$");
    EXPECT_EQ(fuelleFeldname("<fieldName>", &daten, &feld), "/A/Feld");
    EXPECT_EQ(feldname(&daten, &feld), "/A/Feld");
    EXPECT_EQ(fehlerText(48), "Das Feld '$<fieldName>$' darf keine Zeilenumbrüche enthalten.");
    EXPECT_THROW(fehlerText(999), std::runtime_error);
}

}  // namespace
}  // namespace mirtakrules_51_0
