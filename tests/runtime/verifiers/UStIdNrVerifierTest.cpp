/*
 * Checks the verifier for EU VAT ids with country prefix and the one for German ids without it.
 * Two case tables hold the values with their expected error ids, 0 meaning valid, and serve both
 * the single-threaded tests and the run on eight threads. Further tests make sure that neither
 * verifier converts anything and that each error id has a text in the default catalogue.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Parallel.h"
#include "runtime/control/DefaultFehlerLookup.h"
#include "runtime/verifiers/DeutscheUStIdNrVerifier.h"
#include "runtime/verifiers/UStIdNrVerifier.h"
#include "runtime/verifiers/VordefinierteTypen.h"

namespace mirtakrules_51_0 {
namespace {

struct Fall {
    const char* wert;
    int erwartet;
    const char* name;
};

// The order of the steps shows in the ids: characters first (901), then the German length (902),
// the general length after the prefix (903, 904), and last the country's own rules (905). CH1234
// therefore yields 903 although CH has no validator. "+" and "*" pass the character step for every
// country and are refused later outside the Dutch form.
const std::vector<Fall>& ustIdNrFaelle() {
    static const std::vector<Fall> faelle{
        {"DE136695976", 0, "German"},
        {"ATU13585627", 0, "Austrian"},
        {"EL094014201", 0, "Greek"},
        {"XI980780684", 0, "Northern Irish"},
        {"NL004495445B01", 0, "Dutch"},
        {"NLABCDEFGH+*05", 0, "Dutch with signs"},
        {"", 901, "empty"},
        {"D", 901, "one character"},
        {"de123456789", 901, "lower-case prefix"},
        {"DE 12345678", 901, "blank"},
        {"ATU1234567-", 901, "hyphen"},
        {"DE13669597\xc3\xa4", 901, "umlaut"},
        {"DE", 902, "German prefix alone"},
        {"DE12345678", 902, "German, eight digits"},
        {"DE1234567890", 902, "German, ten digits"},
        {"AT1234", 903, "four characters"},
        {"CH1234", 903, "four characters, no validator"},
        {"AT1234567890123", 904, "thirteen characters"},
        {"CH1234567890123", 904, "thirteen characters, no validator"},
        {"GR123456789", 905, "Greece under GR"},
        {"CHE123456789", 905, "no validator for CH"},
        {"ATU13585628", 905, "wrong check digit"},
        {"BE0+23456789", 905, "sign outside the Netherlands"},
        {"ATU1358562*", 905, "star outside the Netherlands"},
        {"NL004495445B+1", 905, "Dutch form with B and a sign"},
        {"DE12345678A", 905, "German with a letter"},
        {"DE012345679", 905, "German with a leading 0"},
    };
    return faelle;
}

// Length comes before characters and is counted in bytes: eight digits and an umlaut make ten,
// hence 1101 and not 1102. 012345679 has the right check digit, so only its leading 0 refuses it.
// For 136695976 the procedure ends with the product 5 after eight digits, and 11 - 5 = 6.
const std::vector<Fall>& deutscheFaelle() {
    static const std::vector<Fall> faelle{
        {"136695976", 0, "valid"},
        {"13669597", 1101, "eight digits"},
        {"1366959760", 1101, "ten digits"},
        {"", 1101, "empty"},
        {"13669597\xc3\xa4", 1101, "umlaut makes ten bytes"},
        {"DE1234567", 1102, "prefix"},
        {"012345679", 1102, "leading 0"},
        {"13669597A", 1102, "letter"},
        {"136695977", 1103, "wrong check digit"},
    };
    return faelle;
}

TEST(UStIdNrVerifier, IdsInStepOrder) {
    for (const Fall& f : ustIdNrFaelle()) {
        EXPECT_EQ(UStIdNrVerifier::getInstance().verify(f.wert, nullptr), f.erwartet) << f.name;
    }
}

TEST(DeutscheUStIdNrVerifier, IdsInStepOrder) {
    for (const Fall& f : deutscheFaelle()) {
        EXPECT_EQ(DeutscheUStIdNrVerifier::getInstance().verify(f.wert, nullptr), f.erwartet)
            << f.name;
    }
}

TEST(UStIdNrVerifier, ConvertsNothing) {
    testdaten::Defdaten daten = testdaten::standardDefdaten();
    const IFeldtypVordefiniert& ust = UStIdNrVerifier::getInstance();
    const IFeldtypVordefiniert& de = DeutscheUStIdNrVerifier::getInstance();
    // "de 1" is no valid id and still comes back unchanged with an empty message: the conversions
    // do not verify, and they do without definition data.
    for (const IFeldtypVordefiniert* v : {&ust, &de}) {
        EXPECT_EQ(v->convert("de 1", &daten), (KonvertierungsErgebnis{"de 1", ""}));
        EXPECT_EQ(v->convertBack("DE136695976", nullptr),
                  (KonvertierungsErgebnis{"DE136695976", ""}));
    }
}

TEST(UStIdNrVerifier, EveryIdHasACatalogueText) {
    const auto& lookup = defaultFehlerLookup();
    for (const int id : {901, 902, 903, 904, 905}) {
        // Looking for a word in the text also catches an empty one, which a mere call would not.
        EXPECT_NE(lookup.getFehlertext(std::string(fehlerkey::UStIdNr), id).find("UStIDNr"),
                  std::string::npos)
            << id;
    }
    for (const int id : {1101, 1102, 1103}) {
        EXPECT_NE(lookup.getFehlertext(std::string(fehlerkey::DeutscheUStIdNr), id).find("UStIDNr"),
                  std::string::npos)
            << id;
    }
}

TEST(UStIdNrVerifier, EightThreadsAgree) {
    // Unlike the tests above, this run passes definition data, which must not alter a result.
    EXPECT_EQ(testdaten::pruefeInAchtThreads(UStIdNrVerifier::getInstance(), ustIdNrFaelle()), 0);
    EXPECT_EQ(
        testdaten::pruefeInAchtThreads(DeutscheUStIdNrVerifier::getInstance(), deutscheFaelle()),
        0);
}

}  // namespace
}  // namespace mirtakrules_51_0
