/*
 * Tests the object that answers tax-number questions from the host's definition data, and the
 * parser that fills those data. The host object is created first and passed by pointer, and
 * queries read its current contents. Queries for a format, a check-digit procedure or negative
 * patterns return references into storage that the next query of the same kind overwrites, so a
 * result has to be read before asking again. Further tests run the verifier over the states and
 * compare the accepted offices with a list file.
 */
#include "frame/steps/DefdatenSteuernummerImpl.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/SteuernummerDefinition.h"
#include "runtime/verifiers/SteuernummerVerifier.h"

namespace tarq::wru2 {
namespace {

using plugin2::standin::SteuernummerDefinition;

TEST(DefdatenSteuernummerImpl, SnapshotsAreOverwrittenByTheNextCall) {
    SteuernummerDefinition host;
    const DefdatenSteuernummerImpl defdaten(&host);

    const mirtakrules_51_0::IFormatierung& bayern = defdaten.getFormatierung(91);
    EXPECT_EQ(bayern.getStellenFinanzamt(), 3);
    EXPECT_EQ(bayern.getTrenner1(), "/");
    const mirtakrules_51_0::IFormatierung& hb = defdaten.getFormatierung(24);
    EXPECT_EQ(&bayern, &hb) << "one embedded snapshot";
    EXPECT_EQ(bayern.getTrenner1(), " ") << "an earlier reference sees the new values";

    host.daten.formate[24].praefix = "HB";
    EXPECT_EQ(defdaten.getFormatierung(24).getPraefix(), "HB") << "the host's current values";

    // The checks on nrw must come before the query for state 28, because that query changes what
    // nrw refers to: its name turns from "11er-Verfahren-NRW" into "2er-Verfahren".
    const auto& nrw = defdaten.getPruefziffernverfahren(51, 5101, 1);
    EXPECT_EQ(nrw.getName(), "11er-Verfahren-NRW");
    EXPECT_EQ(nrw.getFaktoren().size(), 12U);
    EXPECT_TRUE(nrw.getSummanden().empty());
    EXPECT_EQ(defdaten.getPruefziffernverfahren(28, 2801, 1).getSummanden().size(), 12U);
    EXPECT_EQ(nrw.getName(), "2er-Verfahren");

    const auto& by = defdaten.getNegativmuster(91);
    // The pattern covers 13 digits: a four-digit office, a 0, then 000 to 099, 998 or 999, and
    // five more digits. 9102001234567 matches it, 9102010134567 does not.
    EXPECT_EQ(by, (std::vector<std::string>{"[0-9]{4}0(?:0[0-9]{2}|99[89])[0-9]{5}"}));
    const std::vector<std::string> nrwMuster{"[0-9]{4}0(?:(?:0000|099[89])[0-9]{4}|[0-9]{4}000[0-8])"};
    EXPECT_EQ(defdaten.getNegativmuster(51), nrwMuster);
    EXPECT_EQ(by, nrwMuster) << "the second list replaces the first";
    // An unknown state gives an empty list here, while the same number makes getFormatierung
    // throw.
    EXPECT_TRUE(defdaten.getNegativmuster(99).empty());
}

TEST(DefdatenSteuernummerImpl, QuestionsGoToTheHost) {
    const SteuernummerDefinition host;
    const DefdatenSteuernummerImpl defdaten(&host);
    EXPECT_TRUE(defdaten.istGueltigeBundesfinanzamtsnummer(9102));
    EXPECT_FALSE(defdaten.istGueltigeBundesfinanzamtsnummer(9118));
    EXPECT_FALSE(defdaten.istGueltigeBundesfinanzamtsnummer(2202)) << "an office that is gone";
    EXPECT_TRUE(defdaten.istGueltigeFinanzamtsnummer(2216));
    EXPECT_FALSE(defdaten.istGueltigeFinanzamtsnummer(2613));
    // Both a two-digit state number and a four-digit office number are accepted. The number 0
    // gives an empty text, not an exception.
    EXPECT_EQ(defdaten.getLaenderkuerzel(91), "BY");
    EXPECT_EQ(defdaten.getLaenderkuerzel(5301), "NW");
    EXPECT_EQ(defdaten.getLaenderkuerzel(0), "");
    EXPECT_TRUE(defdaten.istGueltigesLaenderkuerzel("SH"));
    EXPECT_FALSE(defdaten.istGueltigesLaenderkuerzel("sh"));
    EXPECT_THROW(defdaten.getFormatierung(99), std::runtime_error);
    EXPECT_THROW(defdaten.getPruefziffernverfahren(99, 9901, 1), std::runtime_error);
    // A null host is refused on construction, before a query could use the pointer.
    EXPECT_THROW(DefdatenSteuernummerImpl(nullptr), std::invalid_argument);
}

// Every state's data drive the tax-number verifier: an existing office with some
// check digit is valid, an office outside the list is not.
TEST(DefdatenSteuernummerImpl, EveryStateServesTheTaxNumberVerifier) {
    const SteuernummerDefinition host;
    const DefdatenSteuernummerImpl defdaten(&host);
    const auto& verifier = mirtakrules_51_0::SteuernummerVerifier::getInstance();
    EXPECT_EQ(host.daten.formate.size(), 19U);
    // State numbers that share an abbreviation fall together in this set, which is why 16 entries
    // are expected beside 19 format records.
    std::set<std::string> kuerzel;
    for (const auto& [land, aemter] : host.daten.finanzaemter) {
        kuerzel.insert(host.getLaenderkuerzel(land));
        // Some distinguishing number has a valid check digit in every procedure.
        int gueltig = 0;
        for (char u = '0'; u <= '9'; ++u) {
            // Office, "0", "101000" and u make 12 digits, and p adds the check digit as the 13th:
            // office 9101 with u = 3 gives 910101010003 plus p. That is 100 candidates per state,
            // of which one valid number is enough. Taking *begin() needs at least one office in
            // the state's set.
            const std::string stamm = std::to_string(*aemter.begin()) + "0" + "101000" + u;
            for (char p = '0'; p <= '9'; ++p) gueltig += verifier.verify(stamm + p, &defdaten) == 0 ? 1 : 0;
        }
        EXPECT_GE(gueltig, 1) << land;
        // The search for an unlisted office starts at the state's first number, 9100 for state 91,
        // and rises until the set does not hold it.
        std::int32_t fremd = land * 100;
        while (aemter.count(fremd) != 0) ++fremd;
        EXPECT_EQ(verifier.verify(std::to_string(fremd) + "0" + "0010000" + "0", &defdaten), 1002) << land;
    }
    EXPECT_EQ(kuerzel.size(), 16U);
}

TEST(SteuernummerDefinitionDaten, BadRecordsNameTheirLine) {
    using plugin2::standin::SteuernummerDefinitionDaten;
    // Valid records that the cases build on. The land record names its procedure by the key
    // "11er-BY", so the procedure record is put before it.
    const std::string verfahren = "verfahren;11er-BY;11er-Verfahren;0,5,4,3,0,2,7,6,5,4,3,2;\n";
    const std::string land = "land;91;BY;11er-BY;3;3;0;4;;/;/;\n";
    struct Fall {
        const char* name;
        std::string definitionen, finanzaemter, zeile;
    };
    const std::vector<Fall> faelle{
        {"unknown procedure key", "# x\nland;28;BW;unbekannt;2;3;0;4;;/;/;\n", "",
         "Steuernummer-Definitionsdaten, Zeile 2"},
        {"procedure key twice", verfahren + verfahren, "", "Steuernummer-Definitionsdaten, Zeile 2"},
        {"factor no number", "# x\nverfahren;k;11er-Verfahren;0,5,x;\n", "", "Steuernummer-Definitionsdaten, Zeile 2"},
        {"procedure without key", "verfahren;11er-Verfahren;0,5,4,3,0,2,7,6,5,4,3,2;\n", "",
         "Steuernummer-Definitionsdaten, Zeile 1"},
        {"unknown record", "# x\n\nfinanzaemter;28;2801\n", "", "Steuernummer-Definitionsdaten, Zeile 3"},
        {"office of three digits", verfahren + land, "9101\n910\n", "Finanzamtsnummern, Zeile 2"},
        {"office with a sign", verfahren + land, "+910\n", "Finanzamtsnummern, Zeile 1"},
        {"office of a state without a record", verfahren + land, "9101\n9201\n", "Finanzamtsnummern, Zeile 2"},
    };
    for (const Fall& f : faelle) {
        try {
            SteuernummerDefinitionDaten daten = SteuernummerDefinitionDaten::parse(f.definitionen);
            daten.addFinanzaemter(f.finanzaemter);
            ADD_FAILURE() << f.name << ": no exception";
        } catch (const std::invalid_argument& e) {
            // rfind with start position 0 can only match at the beginning, so this tests for a
            // prefix. The added ": " keeps "Zeile 1" from matching "Zeile 12".
            EXPECT_EQ(std::string(e.what()).rfind(f.zeile + ": ", 0), 0U) << f.name << ": " << e.what();
        }
    }
}

// The stand-in's tax offices are exactly today's list, copied into the project.
TEST(SteuernummerDefinitionDaten, AcceptsExactlyTheOfficesOfTheList) {
    std::ifstream in(std::string(PEMO_SOURCE_DIR) + "/host/data/finanzamtsnummern.txt");
    std::set<std::int32_t> liste;
    // If the file cannot be opened, the loop reads nothing and the size check below ends the test.
    for (std::string zeile; std::getline(in, zeile);) liste.insert(std::stoi(zeile));
    ASSERT_EQ(liste.size(), 593U);
    const SteuernummerDefinition host;
    int anders = 0;
    // Trying each number from 0 to 9999 finds offices that are missing as well as offices that are
    // accepted in excess.
    for (std::int32_t nummer = 0; nummer <= 9999; ++nummer) {
        anders += host.istGueltigeBundesfinanzamtsnummer(nummer) != (liste.count(nummer) != 0) ? 1 : 0;
    }
    EXPECT_EQ(anders, 0);
}

}  // namespace
}  // namespace tarq::wru2
