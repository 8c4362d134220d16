/*
 * Checks that the factory turns the name of a predefined field type into the matching verifier.
 * One table pairs the names with the verifiers' single instances, and addresses are compared, so a
 * second object of the right class would fail too. Names that are not known must raise an error,
 * and eight threads asking at once must get the same instances as a single caller.
 */
#include "runtime/verifiers/FeldtypVordefiniertFactory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Parallel.h"
#include "runtime/verifiers/BICVerifier.h"
#include "runtime/verifiers/BundesfinanzamtsnummerVerifier.h"
#include "runtime/verifiers/BundessteuernummerVerifier.h"
#include "runtime/verifiers/DatumMMJJVerifier.h"
#include "runtime/verifiers/DatumTTMMJJVerifier.h"
#include "runtime/verifiers/DeutscheUStIdNrVerifier.h"
#include "runtime/verifiers/EMailVerifier.h"
#include "runtime/verifiers/EWAzVerifier.h"
#include "runtime/verifiers/IBANVerifier.h"
#include "runtime/verifiers/IBANinternationalVerifier.h"
#include "runtime/verifiers/IdNrVerifier.h"
#include "runtime/verifiers/LaenderkuerzelVerifier.h"
#include "runtime/verifiers/SteuernummerVerifier.h"
#include "runtime/verifiers/StrafAzVerifier.h"
#include "runtime/verifiers/UStIdNrVerifier.h"
#include "runtime/verifiers/WIdNrUVerifier.h"
#include "runtime/verifiers/WIdNrVerifier.h"

namespace mirtakrules_51_0 {
namespace {

// The pointer does not own the verifier; it refers to the instance that the class itself provides.
struct Zuordnung {
    std::string typName;
    const IFeldtypVordefiniert* verifier;
};

// The addresses are converted to the interface pointer, the type they are compared in later. The
// list is kept by hand, so a new type is tested only after it gets a row here. Names must be
// copied exactly: "IDNr" belongs to IdNrVerifier and "deutscheUStIdNr" begins in lower case.
std::vector<Zuordnung> alleTypen() {
    return {
        {"BIC", &BICVerifier::getInstance()},
        {"Bundesfinanzamtsnummer", &BundesfinanzamtsnummerVerifier::getInstance()},
        {"Bundessteuernummer", &BundessteuernummerVerifier::getInstance()},
        {"DATUM_MMJJ", &DatumMMJJVerifier::getInstance()},
        {"DATUM_TTMMJJ", &DatumTTMMJJVerifier::getInstance()},
        {"deutscheUStIdNr", &DeutscheUStIdNrVerifier::getInstance()},
        {"EMail", &EMailVerifier::getInstance()},
        {"EinheitswertAktenzeichen", &EWAzVerifier::getInstance()},
        {"IBAN", &IBANVerifier::getInstance()},
        {"IBANinternational", &IBANinternationalVerifier::getInstance()},
        {"IDNr", &IdNrVerifier::getInstance()},
        {"Laenderkuerzel", &LaenderkuerzelVerifier::getInstance()},
        {"Steuernummer", &SteuernummerVerifier::getInstance()},
        {"StrafAktenzeichen", &StrafAzVerifier::getInstance()},
        {"UStIdNr", &UStIdNrVerifier::getInstance()},
        {"WirtschaftsIdentifikationsnummer", &WIdNrVerifier::getInstance()},
        {"WirtschaftsIdentifikationsnummerU", &WIdNrUVerifier::getInstance()},
    };
}

TEST(FeldtypVordefiniertFactory, EachNameGivesTheOneInstanceOfItsClass) {
    const FeldtypVordefiniertFactory& factory = FeldtypVordefiniertFactory::getInstance();
    EXPECT_EQ(&factory, &FeldtypVordefiniertFactory::getInstance());
    for (const Zuordnung& z : alleTypen()) {
        EXPECT_EQ(&factory.getVerifier(z.typName), z.verifier) << z.typName;
    }
}

TEST(FeldtypVordefiniertFactory, OtherNamesAreRefused) {
    // These are near misses in case or spacing, an unknown name and the empty one. "EMail " with
    // its blank shows that names are not trimmed, and "UStIDNr" differs from a known name in one
    // letter's case.
    for (const std::string name : {"email", "Email", "EMail ", "", "iban", "DATUM_JJJJ", "UStIDNr"}) {
        try {
            FeldtypVordefiniertFactory::getInstance().getVerifier(name);
            // ADD_FAILURE notes the fault and lets the loop go on to the remaining names, where
            // FAIL would leave the test.
            ADD_FAILURE() << "no error for '" << name << "'";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Ungueltiger Vordefinierter Typ") << name;
        }
    }
}

TEST(FeldtypVordefiniertFactory, ThreadsShareTheInstances) {
    // Built before the threads start, so that they only read it.
    const std::vector<Zuordnung> erwartet = alleTypen();
    const int falsch = testdaten::inAchtThreads([&] {
        int f = 0;
        for (const Zuordnung& z : erwartet) {
            // The comparison counts as 0 or 1, so f is the number of wrong instances this thread
            // has seen, and the check itself stays in the main thread.
            f += &FeldtypVordefiniertFactory::getInstance().getVerifier(z.typName) != z.verifier;
        }
        return f;
    });
    EXPECT_EQ(falsch, 0);
}

}  // namespace
}  // namespace mirtakrules_51_0
