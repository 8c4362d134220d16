#include "frame/steps/DefdatenSteuernummerImpl.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "host/SteuernummerDefinition.h"
#include "runtime/verifiers/SteuernummerVerifier.h"

namespace tarq::wru2 {
namespace {

using plugin2::standin::SteuernummerDefinition;

TEST(DefdatenSteuernummerImpl, SnapshotsAreOverwrittenByTheNextCall) {
    SteuernummerDefinition host;
    const DefdatenSteuernummerImpl defdaten(&host);

    const mirtakrules_51_0::IFormatierung& bw = defdaten.getFormatierung(28);
    EXPECT_EQ(bw.getStellenFinanzamt(), 2);
    EXPECT_EQ(bw.getTrenner1(), "/");
    const mirtakrules_51_0::IFormatierung& hb = defdaten.getFormatierung(24);
    EXPECT_EQ(&bw, &hb) << "one embedded snapshot";
    EXPECT_EQ(bw.getTrenner1(), " ") << "an earlier reference sees the new values";

    host.daten.formate[24].praefix = "HB";
    EXPECT_EQ(defdaten.getFormatierung(24).getPraefix(), "HB") << "the host's current values";

    const auto& nrw = defdaten.getPruefziffernverfahren(51, 5101, 1);
    EXPECT_EQ(nrw.getName(), "11er-Verfahren-NRW");
    EXPECT_EQ(nrw.getFaktoren().size(), 12U);
    EXPECT_TRUE(nrw.getSummanden().empty());
    EXPECT_EQ(defdaten.getPruefziffernverfahren(28, 2801, 1).getSummanden().size(), 12U);
    EXPECT_EQ(nrw.getName(), "2er-Verfahren");

    const auto& by = defdaten.getNegativmuster(91);
    EXPECT_EQ(by, (std::vector<std::string>{"91[0-9]{2}0999[0-9]{5}"}));
    EXPECT_TRUE(defdaten.getNegativmuster(28).empty());
    EXPECT_TRUE(by.empty()) << "the second list replaces the first";
}

TEST(DefdatenSteuernummerImpl, QuestionsGoToTheHost) {
    const SteuernummerDefinition host;
    const DefdatenSteuernummerImpl defdaten(&host);
    EXPECT_TRUE(defdaten.istGueltigeBundesfinanzamtsnummer(9102));
    EXPECT_FALSE(defdaten.istGueltigeBundesfinanzamtsnummer(9116));
    EXPECT_FALSE(defdaten.istGueltigeBundesfinanzamtsnummer(1115));
    EXPECT_TRUE(defdaten.istGueltigeFinanzamtsnummer(2216));
    EXPECT_EQ(defdaten.getLaenderkuerzel(91), "BY");
    EXPECT_EQ(defdaten.getLaenderkuerzel(5301), "NW");
    EXPECT_EQ(defdaten.getLaenderkuerzel(0), "");
    EXPECT_TRUE(defdaten.istGueltigesLaenderkuerzel("SH"));
    EXPECT_FALSE(defdaten.istGueltigesLaenderkuerzel("sh"));
    EXPECT_THROW(defdaten.getFormatierung(99), std::runtime_error);
    EXPECT_THROW(defdaten.getPruefziffernverfahren(99, 9901, 1), std::runtime_error);
    EXPECT_THROW(DefdatenSteuernummerImpl(nullptr), std::invalid_argument);
}

// Every state's data drive the tax-number verifier: an existing office with some
// check digit is valid, an office outside the list is not.
TEST(DefdatenSteuernummerImpl, EveryStateServesTheTaxNumberVerifier) {
    const SteuernummerDefinition host;
    const DefdatenSteuernummerImpl defdaten(&host);
    const auto& verifier = mirtakrules_51_0::SteuernummerVerifier::getInstance();
    EXPECT_EQ(host.daten.formate.size(), 19U);
    std::set<std::string> kuerzel;
    for (const auto& [land, aemter] : host.daten.finanzaemter) {
        kuerzel.insert(host.getLaenderkuerzel(land));
        // Some distinguishing number has a valid check digit in every procedure.
        int gueltig = 0;
        for (char u = '0'; u <= '9'; ++u) {
            const std::string stamm = std::to_string(*aemter.begin()) + "0" + "001000" + u;
            for (char p = '0'; p <= '9'; ++p) gueltig += verifier.verify(stamm + p, &defdaten) == 0 ? 1 : 0;
        }
        EXPECT_GE(gueltig, 1) << land;
        std::int32_t fremd = land * 100;
        while (aemter.count(fremd) != 0) ++fremd;
        EXPECT_EQ(verifier.verify(std::to_string(fremd) + "0" + "0010000" + "0", &defdaten), 1002) << land;
    }
    EXPECT_EQ(kuerzel.size(), 16U);
}

TEST(SteuernummerDefinitionDaten, BadRecordsNameTheirLine) {
    using plugin2::standin::SteuernummerDefinitionDaten;
    EXPECT_THROW(SteuernummerDefinitionDaten::parse("# x\nland;28;BW;unbekannt;2;3;0;4;;/;/;\n"),
                 std::invalid_argument);
    try {
        SteuernummerDefinitionDaten::parse("# x\nfinanzaemter;28;28a1\n");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("Zeile 2"), std::string::npos);
    }
}

}  // namespace
}  // namespace tarq::wru2
