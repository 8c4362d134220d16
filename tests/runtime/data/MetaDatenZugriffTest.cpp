/*
 * Checks two queries on field metadata: istZahlFeld() tells number fields from others, and
 * formatDefinitionAbfrage() reads one column for a code from an enumeration or a table. The
 * fixture registers fields under short names in a small metadata object and hands over the formats
 * by address. The formats are therefore members declared before meta_, which is destroyed first.
 */
#include "runtime/data/MetaDatenZugriff.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/GepackteTabellen.h"
#include "runtime/KleineMetaDaten.h"
#include "runtime/data/FormatDefinitionString.h"
#include "runtime/data/FormatDefinitionZahl.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/ITableCache.h"

namespace mirtakrules_51_0 {
namespace {

using testtabellen::kEnde;

// A format that is a number format by inheritance only.
class AbgeleiteteZahl : public FormatDefinitionZahl {
public:
    using FormatDefinitionZahl::FormatDefinitionZahl;
};

// One field per kind of format the two queries tell apart.
class MetaDatenZugriffTest : public ::testing::Test {
protected:
    // The body runs after all members are built, so the addresses refer to finished formats. Ohne
    // gets none on purpose of the null case.
    MetaDatenZugriffTest() {
        meta_.feld("Betrag", {"/A/Betrag", &zahl_});
        meta_.feld("Abgeleitet", {"/A/Abgeleitet", &abgeleitet_});
        meta_.feld("Ohne", {"/A/Ohne"});
        meta_.feld("Text", {"/A/Text", &text_});
        meta_.feld("Art", {"/A/Art", &art_});
        meta_.feld("Land", {"/A/Land", &land_});
    }

    static constexpr ZahlFormatParameter kZahl = {true, true, false, 11, 2, 2, -1, 1, -1, 14, true, "", ""};
    const FormatDefinitionZahl zahl_{kZahl};
    const AbgeleiteteZahl abgeleitet_{kZahl};
    const FormatDefinitionString text_{StringFormatParameter{-1, 45, 1, 45, "", "", false, false}};
    static constexpr const char* kArtWerte[] = {"01", "19", nullptr};
    static constexpr const char* kArtKategorien[] = {"Text", "Kurz", nullptr};
    // Runs code by code, one value per category: 01 owns Januar and Jan, 19 owns Kalenderjahr and
    // KJ. Adding a code or a category means filling in its values here in the same order.
    static constexpr const char* kArtKategorieWerte[] = {"Januar", "Jan", "Kalenderjahr", "KJ", nullptr};
    const FormatDefinitionString art_{EnumerationFormatParameter{"", kArtWerte, nullptr, kArtKategorien,
                                                                 kArtKategorieWerte, ""}};
    testtabellen::GepackteTabellen gepackt_;
    const TabellenDeskriptor saetze_[2] = {
        gepackt_.satz("Laender", "Land;Land.Kontinent\nDE;Europa\nUS;Amerika\n"), kEnde};
    const ITableCache cache_{saetze_};
    const FormatDefinitionString land_{TabellenEnumerationFormatParameter{"", "Laender", "Land", nullptr}, cache_};
    testmeta::KleineMetaDaten meta_;
};

TEST_F(MetaDatenZugriffTest, OnlyTheNumberFormatItselfMakesANumberField) {
    EXPECT_TRUE(istZahlFeld("Betrag", meta_));
    // The class has to be FormatDefinitionZahl itself; a test that accepts subclasses, such as a
    // dynamic_cast, would answer true here.
    EXPECT_FALSE(istZahlFeld("Abgeleitet", meta_));
    EXPECT_FALSE(istZahlFeld("Ohne", meta_));
    EXPECT_FALSE(istZahlFeld("Text", meta_));
    EXPECT_FALSE(istZahlFeld("Unbekannt", meta_));
}

TEST_F(MetaDatenZugriffTest, ValueTableColumnsOfEnumerationsAndTables) {
    struct Fall {
        const char* name;
        const char* feld;
        const char* code;
        const char* spalte;
        const char* erwartet;
    };
    // 19 is the second code and Kurz the second category, which leads to the fourth value, KJ.
    // Each miss, whether in code, column or kind of format, gives an empty string instead of an
    // exception.
    const std::vector<Fall> faelle = {
        {"category of an enumeration", "Art", "19", "Kurz", "KJ"},
        {"unknown category", "Art", "19", "Lang", ""},
        {"unknown code", "Art", "42", "Text", ""},
        {"column of a table", "Land", "US", "Kontinent", "Amerika"},
        {"code not in the table", "Land", "FR", "Kontinent", ""},
        {"column the table lacks", "Land", "DE", "Sprache", ""},
        {"free text format", "Text", "DE", "Kontinent", ""},
        {"number format", "Betrag", "1", "Text", ""},
        {"no format", "Ohne", "1", "Text", ""},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(formatDefinitionAbfrage(meta_, fall.feld, fall.code, fall.spalte), fall.erwartet) << fall.name;
    }
}

}  // namespace
}  // namespace mirtakrules_51_0
