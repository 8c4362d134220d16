/*
 * Exercises the value checks and conversions of MetaFeld, through the generic getWertParams
 * interface as well as by direct calls. Most tests take their fields from the generated
 * tarq_pemo_2023 metadata by way of pemoFeld, while the last one builds a table with a single
 * field that has no value. Expected failures are compared by message text, either through
 * meldungVon or in a try block.
 */
#include "generated/Meta_tarq_pemo_2023.h"
#include "runtime/data/DarstellungsInformation.h"
#include "runtime/data/DarstellungsKonfiguration.h"
#include "runtime/data/FormalUngueltigException.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/MetaDatenartVZApp.h"
#include "runtime/data/MetaFeld.h"
#include "runtime/data/MetaTabellen.h"
#include "runtime/data/ValidType.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace mirtakrules_51_0 {
namespace {

// boost::any_cast needs the exact stored type, const IMetaFeld*, so the step down to MetaFeld is a
// second cast. As a reference cast it throws std::bad_cast on a mismatch and cannot yield null.
const MetaFeld& pemoFeld(const std::string& name) {
    const auto& meta = tarq_pemo_2023::Meta_tarq_pemo_2023::instanz();
    const auto* feld = boost::any_cast<const IMetaFeld*>(
        meta.getWertParams("MetaFeld", {"/Anmeldungssteuern/Steuerfall/Pemo/" + name}));
    return dynamic_cast<const MetaFeld&>(*feld);
}

// Turns the outcome of a call into text, so that a missing exception shows up as a plain string
// mismatch. Exceptions not derived from std::exception pass through.
template <typename F>
std::string meldungVon(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "no exception";
}

TEST(MetaFeldPruefungTest, ValidierungAnswersTrueThrowsOrLeavesUnchecked) {
    const auto& kz42 = pemoFeld("Kz42");
    EXPECT_EQ(meldungVon([&] { kz42.getWertParams("Validierung", {}); }),
              "Unerwarteter Fehler beim Aufruf des internen Schluessels MetaFeld::KEY_Validierung.");
    EXPECT_TRUE(boost::any_cast<bool>(kz42.getWertParams("Validierung", {std::string("1234.56")})));
    EXPECT_EQ(meldungVon([&] { kz42.getWertParams("Validierung", {std::string("12,5x")}); }),
              "Der Wert '12,5x' ist fuer das Feld '/Anmeldungssteuern/Steuerfall/Pemo/Kz42' nicht gueltig.");
    // A parameter of the wrong type is not translated into a message of the field; the failed cast
    // itself reaches the caller.
    EXPECT_THROW(kz42.getWertParams("Validierung", {42}), boost::bad_any_cast);
    // A tax number cannot be checked without the host's definition data.
    const auto& steuernummer = pemoFeld("Steuernummer");
    for (const char* wert : {"1121081508150", "kaputt"}) {
        const auto antwort = steuernummer.getWertParams("Validierung", {std::string(wert)});
        // The answer holds a ValidType here and not a bool, so callers must look at the type
        // before casting. The pointer form of any_cast gives null on a mismatch, and the ASSERT
        // then stops the test before the value cast.
        ASSERT_NE(boost::any_cast<ValidType>(&antwort), nullptr) << wert;
        EXPECT_EQ(boost::any_cast<ValidType>(antwort), ValidTypeNichtGeprueft);
    }
}

TEST(MetaFeldPruefungTest, IsolatedCheckGivesTheFirstFindingsText) {
    const auto& kz42 = pemoFeld("Kz42");
    const DarstellungsKonfiguration standard('.', DarstellungsInformation(), 2023);
    // An empty text means that there is no finding.
    EXPECT_EQ(kz42.pruefeWertIsoliert("1234.56", &standard, nullptr), "");
    const auto text = kz42.pruefeWertIsoliert("12,5x", &standard, nullptr);
    EXPECT_FALSE(text.empty());
    EXPECT_NE(text.find("Kz42"), std::string::npos) << text;
}

TEST(MetaFeldPruefungTest, ConvertsBetweenStoredAndDisplayForm) {
    const auto& kz42 = pemoFeld("Kz42");
    DarstellungsInformation komma;
    komma.set("DezimalTrenner", ",");
    // The third argument gives the direction: true turns the stored form into the display form,
    // false turns it back.
    EXPECT_EQ(kz42.konvertiereWert("1234.56", &komma, true, nullptr), "1234,56");
    EXPECT_EQ(kz42.konvertiereWert("1234,56", &komma, false, nullptr), "1234.56");

    const auto& zeitraum = pemoFeld("Zeitraum");
    DarstellungsInformation enums;
    enums.set("KonvertiereEnumerationen", "j");
    EXPECT_EQ(zeitraum.konvertiereWert("03", &enums, true, nullptr), "März");

    // A stored value that is formally invalid is refused with the format's text.
    const DarstellungsKonfiguration standard('.', DarstellungsInformation(), 2023);
    // The expected text is taken from the field itself, so the test fixes only how the exception
    // joins its own sentence to the finding.
    const std::string formatText = kz42.pruefeWertIsoliert("12,5x", &standard, nullptr);
    try {
        kz42.konvertiereWert("12,5x", nullptr, true, nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const FormalUngueltigException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Der Wert '12,5x' ist mit der gegebenen Darstellungsinformation formal ungueltig: " + formatText);
    }
    // An enumeration code without a counterpart is refused as well, not shown unchanged.
    EXPECT_THROW(zeitraum.konvertiereWert("99", &enums, true, nullptr), FormalUngueltigException);
}

// A String field without value passes anything through unchecked.
const StringFormatParameter kOhneWert = {-1, 2, 0, 2, "", "", false, true};
// In this table and the next, a last row with a null path serves as end marker.
const ContainerSatz kContainer[] = {{"/R", 1, "", -1, "", nullptr}, {nullptr, 0, nullptr, 0, nullptr, nullptr}};
const FeldSatz kFelder[] = {
    {0, "Hinweis", "/R/Hinweis", 1, FORMAT_STRING, &kOhneWert, "", "", "", "", false, false, nullptr, false, -1,
     0, nullptr, 0, nullptr, "", nullptr},
    {0, {}, nullptr, 0, 0, nullptr, "", "", "", "", false, false, nullptr, false, 0, 0, nullptr, 0, nullptr, "",
     nullptr},
};
const FeldSatz* const kFeldTabelle[] = {kFelder, nullptr};

TEST(MetaFeldPruefungTest, FieldWithoutValueConvertsNothing) {
    const DatenartDeskriptor d = {"51.0.0", '.', "T", 2023, 2022, "2023", "tarq", "1", "", true, true, "R", "2.0",
                                  "", "1", "", true, nullptr};
    const MetaDatenartVZApp meta(d, kFeldTabelle, kContainer, nullptr);
    const auto* feld = boost::any_cast<const IMetaFeld*>(meta.getWertParams("MetaFeld", {std::string("/R/Hinweis")}));
    // Neither the length nor the markup characters matter in either direction.
    EXPECT_EQ(feld->konvertiereWert("viel zu lang <&>", nullptr, true, nullptr), "viel zu lang <&>");
    EXPECT_EQ(feld->konvertiereWert("viel zu lang", nullptr, false, nullptr), "viel zu lang");
}

}  // namespace
}  // namespace mirtakrules_51_0
