/*
 * Checks that the exception types carry their three context strings and message through copying,
 * and that they can be caught as std::runtime_error without losing their own type.
 */
#include "runtime/control/MirtakRulesException.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "runtime/control/ValidatorException.h"
#include "runtime/control/XMLException.h"

namespace mirtakrules_51_0 {
namespace {

TEST(MirtakRulesException, KeepsContextsAndMessageThroughCopies) {
    const ValidatorException original("Anwendung", "1.0", "Pemo", "Applikationsbedingung fehlt");
    const ValidatorException kopie(original);
    EXPECT_EQ(kopie.getKontext1(), "Anwendung");
    EXPECT_EQ(kopie.getKontext2(), "1.0");
    EXPECT_EQ(kopie.getKontext3(), "Pemo");
    EXPECT_STREQ(kopie.what(), "Applikationsbedingung fehlt");
    EXPECT_EQ(kopie.toString(), "Applikationsbedingung fehlt");
}

TEST(MirtakRulesException, XmlExceptionIsCaughtAsRuntimeError) {
    try {
        // Caught by reference to the base, the object stays whole, so the casts below can tell its
        // real type: it shares MirtakRulesException with ValidatorException but is not one.
        throw XMLException("", "", "", "Fehler beim Parsen des qXMLs: kaputt");
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Fehler beim Parsen des qXMLs: kaputt");
        EXPECT_NE(dynamic_cast<const MirtakRulesException*>(&e), nullptr);
        EXPECT_EQ(dynamic_cast<const ValidatorException*>(&e), nullptr);
    }
}

}  // namespace
}  // namespace mirtakrules_51_0
