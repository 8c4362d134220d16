#include "generated/rules/RegelSchema.h"

#include "generated/Meta_tarq_pemo_2023.h"
#include "runtime/control/RegelTestUmgebung.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace tarq_pemo_2023 {
namespace {

using mirtakrules_51_0::IterationState;
using namespace mirtakrules_51_0::regeltest;

// A controller of a run over an empty payload of the real data type.
struct Umgebung {
    Umgebung()
        : meta(*Meta_tarq_pemo_2023::instanz().getMetaDataValidierung()), kommando(regeln, modus, meta, nullptr),
          rtDaten(meta, &modus, nullptr), logger(nullptr), controller(ergebnis, rtDaten, logger, modus, meta, kommando) {
        rtDaten.setDaten(&daten);
    }

    const mirtakrules_51_0::IMetaDataValidierung& meta;
    TestRegeln regeln;
    SammelErgebnis ergebnis;
    mirtakrules_51_0::ValidierungsModus modus;
    mirtakrules_51_0::ValidationCommand kommando;
    mirtakrules_51_0::DatenImpl daten;
    mirtakrules_51_0::RtDaten rtDaten;
    mirtakrules_51_0::ValidationLogger logger;
    mirtakrules_51_0::MainValidatorController controller;
};

constexpr RegelKopf kHinweis = {"Berater_Str_Hausnummer", "/Anmeldungssteuern/Steuerfall/Berater/Berater_Str_Hausnummer",
                                1, "150085163", "Str_0", "Text"};

TEST(RegelSchema, ReferenzenAdressierenDieErsteAuspraegung) {
    EXPECT_EQ(ersteAuspraegung(2), (std::vector<std::int32_t>{-2, 1, 1}));
    const mirtakrules_51_0::FeldReferenz feld = feldReferenz("Str_0", 4);
    EXPECT_EQ(feld.getPfad(), "Str_0");
    EXPECT_TRUE(feld.isRelativ());
    EXPECT_EQ(feld.getUsbBereich().getStart(), -2);
    ASSERT_EQ(feld.getIndexBereiche().size(), 4u);
    EXPECT_FALSE(feld.isRepeatable());
    const mirtakrules_51_0::FeldReferenz block = containerReferenz("/Anmeldungssteuern/Steuerfall/Berater", 3);
    EXPECT_FALSE(block.isRelativ());
    EXPECT_EQ(block.getIndexBereiche().size(), 3u);
}

// One evaluation per call, also on an empty payload, at sub-area -2 and index 1.
TEST(RegelSchema, BedingungWirdEinmalAusgewertetUndMeldetAmMeldefeld) {
    Umgebung u;
    int aufrufe = 0;
    pruefeRegel(u.controller, kHinweis, 4, [&](const IterationState&) {
        ++aufrufe;
        return true;
    });
    EXPECT_EQ(aufrufe, 1);
    ASSERT_EQ(u.ergebnis.befunde.size(), 1u);
    const Befund& b = u.ergebnis.befunde[0];
    EXPECT_EQ(b.art, 1);
    EXPECT_EQ(b.regel, kHinweis.pfad);
    EXPECT_EQ(b.fehlerId, "150085163");
    EXPECT_EQ(b.text, "Text");
    EXPECT_EQ(b.feld.getPfad(), "/Anmeldungssteuern/Steuerfall/Berater/Str");
    EXPECT_EQ(b.feld.getUsb(), -2);

    pruefeRegel(u.controller, kHinweis, 4, [](const IterationState&) { return false; });
    EXPECT_EQ(u.ergebnis.befunde.size(), 1u);
}

TEST(RegelSchema, LaufzeitfehlerWirdBefundDerRegel) {
    Umgebung u;
    pruefeRegel(u.controller, kHinweis, 4, [](const IterationState&) -> bool { throw std::runtime_error("kaputt"); });
    ASSERT_EQ(u.ergebnis.befunde.size(), 1u);
    EXPECT_EQ(u.ergebnis.befunde[0].art, 1);
    EXPECT_EQ(u.ergebnis.befunde[0].fehlerId, "150085163");
    EXPECT_EQ(u.ergebnis.befunde[0].text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: kaputt");

    EXPECT_THROW(pruefeRegel(u.controller, kHinweis, 4,
                             [](const IterationState&) -> bool { throw std::invalid_argument("anders"); }),
                 std::invalid_argument);
}

}  // namespace
}  // namespace tarq_pemo_2023
