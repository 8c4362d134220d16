/*
 * Checks five verifiers for identification numbers against tables of sample values and expected
 * error ids, where 0 means valid. Each table goes through verify on the verifier's shared
 * instance, and the case name is printed when a result differs. The error id tells which step
 * refused the value, so the tables also pin the order of the steps. Only the
 * BundesfinanzamtsnummerVerifier test passes definition data; the others pass nullptr.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestDefdaten.h"
#include "runtime/verifiers/BundesfinanzamtsnummerVerifier.h"
#include "runtime/verifiers/IdNrVerifier.h"
#include "runtime/verifiers/StrafAzVerifier.h"
#include "runtime/verifiers/WIdNrUVerifier.h"
#include "runtime/verifiers/WIdNrVerifier.h"

namespace mirtakrules_51_0 {
namespace {

struct Fall {
    const char* name;
    const char* wert;
    int erwartet;
};

// Some values break two rules and so show which step comes first. 12345678901 has ten different
// leading digits and also a wrong check digit (3 would be right), yet yields 702, not 704.
// 01234567889 is a test number with a wrong check digit and yields 704, not 705.
TEST(IdNrVerifier, StepsInOrder) {
    const std::vector<Fall> faelle{
        {"gueltig", "12345678911", 0},
        {"gueltig, eine Ziffer dreimal", "36751982446", 0},
        {"Testnummer, acht zweimal", "01234567888", 705},
        {"Testnummer, zwei dreimal nicht hintereinander", "02425136726", 705},
        {"Testnummer mit falscher Pruefziffer", "01234567889", 704},
        {"falsche Pruefziffer", "12345678912", 704},
        {"drei Zweien hintereinander", "02225136748", 702},
        {"alle zehn verschieden", "12345678901", 702},
        {"eine Ziffer viermal", "11112345678", 702},
        {"zwei Ziffern doppelt", "11223456789", 702},
        {"zehn Ziffern", "1234567891", 703},
        {"zwoelf Ziffern", "123456789111", 703},
        {"leer", "", 703},
        {"Buchstabe", "1234567890A", 701},
        {"elf Bytes mit Umlaut", "123456789\xc3\xa4", 701},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(IdNrVerifier::getInstance().verify(f.wert, nullptr), f.erwartet) << f.name;
    }
}

TEST(StrafAzVerifier, CheckDigitFromTheReducedProduct) {
    const std::vector<Fall> faelle{
        // N = 123456781234567; N * 298765432 reduced to 64 bits is
        // -8869568544200144056, r = -1, check digit 2 (the true product gives 1).
        {"Beispiel", "1234D567812345672", 0},
        {"Beispiel falsche Pruefziffer", "1234D567812345671", 1802},
        {"alles Null", "0000D000000000001", 0},
        {"kleines d", "1234d567812345672", 1801},
        {"ohne D", "12345567812345672", 1801},
        {"zu kurz", "1234D56781234567", 1801},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(StrafAzVerifier::getInstance().verify(f.wert, nullptr), f.erwartet) << f.name;
    }
}

// The form is settled before the lookup: 201 for anything but four digits, 202 for four digits the
// definition data do not contain.
TEST(BundesfinanzamtsnummerVerifier, HostDecides) {
    testdaten::Defdaten daten = testdaten::standardDefdaten();
    const std::vector<Fall> faelle{
        {"bekannt", "2801", 0},
        {"unbekannt", "2802", 202},
        {"fuenf Ziffern", "12345", 201},
        {"drei Ziffern", "123", 201},
        {"Buchstaben", "ABC", 201},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(BundesfinanzamtsnummerVerifier::getInstance().verify(f.wert, &daten), f.erwartet)
            << f.name;
    }
    // The lookup works on the numeric value: "0123" is found as 123, although "123" itself fails
    // on its form.
    daten.bundesfinanzamtsnummern.insert(123);
    EXPECT_EQ(BundesfinanzamtsnummerVerifier::getInstance().verify("0123", &daten), 0);
    // Without definition data even the form goes unchecked, so values that yield 201 above count
    // as valid here.
    for (const char* wert : {"ABC", "12345", ""}) {
        EXPECT_EQ(BundesfinanzamtsnummerVerifier::getInstance().verify(wert, nullptr), 0) << wert;
    }
}

// German VAT-id procedure (ISO 7064 MOD 11,10 over eight digits): 12345678 takes
// the check digit 8, 01234567 the check digit 9.
TEST(WIdNrVerifier, FormThenGermanProcedure) {
    const std::vector<Fall> faelle{
        {"gueltig", "DE123456788", 0},
        {"gueltig mit fuehrender Null", "DE012345679", 0},
        {"falsche Pruefziffer", "DE123456789", 1702},
        {"acht Ziffern", "DE12345678", 1701},
        {"klein de", "de123456788", 1701},
        {"mit Unterscheidungsnummer", "DE123456788-00001", 1701},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(WIdNrVerifier::getInstance().verify(f.wert, nullptr), f.erwartet) << f.name;
    }
}

// The part after the hyphen belongs to the form: 00000 has five digits and is still refused with
// 1901. DE123456789-00001 passes the form and fails with 1902, since 12345678 needs the check
// digit 8.
TEST(WIdNrUVerifier, FormThenGermanProcedure) {
    const std::vector<Fall> faelle{
        {"gueltig", "DE123456788-00001", 0},
        {"gueltig hoechste Nummer", "DE012345679-99999", 0},
        {"falsche Pruefziffer", "DE123456789-00001", 1902},
        {"Unterscheidungsnummer 00000", "DE123456788-00000", 1901},
        {"ohne Bindestrich", "DE12345678800001", 1901},
        {"vier Stellen", "DE123456788-0001", 1901},
        {"ohne Unterscheidungsnummer", "DE123456788", 1901},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(WIdNrUVerifier::getInstance().verify(f.wert, nullptr), f.erwartet) << f.name;
    }
}

}  // namespace
}  // namespace mirtakrules_51_0
