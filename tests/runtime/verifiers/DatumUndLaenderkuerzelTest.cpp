/*
 * Checks the two short date formats and the state abbreviations. The date verifiers get no
 * definition data and answer any fault with 401, be it a wrong form or a day that does not exist.
 * The abbreviation verifier leaves the decision to the host's data and accepts everything tried
 * here when there is none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestDefdaten.h"
#include "runtime/verifiers/DatumMMJJVerifier.h"
#include "runtime/verifiers/DatumTTMMJJVerifier.h"
#include "runtime/verifiers/LaenderkuerzelVerifier.h"

namespace mirtakrules_51_0 {
namespace {

struct Fall {
    const char* wert;
    int erwartet;
};

TEST(DatumMMJJVerifier, MonthAndYear) {
    const std::vector<Fall> faelle{
        {"12.23", 0},   {"01.00", 0},  {"10.99", 0},    {"00.23", 401}, {"13.23", 401},
        {"19.99", 401}, {"1.23", 401}, {"12.2023", 401}, {"12-23", 401}, {"", 401},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(DatumMMJJVerifier::getInstance().verify(f.wert, nullptr), f.erwartet) << f.wert;
    }
}

TEST(DatumTTMMJJVerifier, DayMonthAndYear) {
    // Year 00 has to count as a leap year, as 2000 was and 1900 was not. "31.04.23" has the right
    // form and fails only on the length of the month.
    const std::vector<Fall> faelle{
        {"29.02.24", 0},   {"29.02.00", 0},   {"28.02.23", 0},   {"29.02.23", 401},
        {"30.02.24", 401}, {"31.04.23", 401}, {"30.04.23", 0},   {"31.05.23", 0},
        {"31.11.23", 401}, {"31.12.23", 0},   {"32.01.23", 401}, {"39.12.23", 401},
        {"00.01.23", 401}, {"15.00.23", 401}, {"15.13.23", 401}, {"31.13.23", 401},
        {"1.1.23", 401},   {"15.02.2023", 401}, {"15.02.23", 0}, {"40.01.23", 401},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(DatumTTMMJJVerifier::getInstance().verify(f.wert, nullptr), f.erwartet) << f.wert;
    }
}

TEST(LaenderkuerzelVerifier, HostDecides) {
    for (const char* wert : {"BW", "XYZ", "12", ""}) {
        EXPECT_EQ(LaenderkuerzelVerifier::getInstance().verify(wert, nullptr), 0) << wert;
    }
    testdaten::Defdaten daten = testdaten::standardDefdaten();
    EXPECT_EQ(LaenderkuerzelVerifier::getInstance().verify("BW", &daten), 0);
    // The comparison is case-sensitive: "bw" is refused although "BW" is known.
    EXPECT_EQ(LaenderkuerzelVerifier::getInstance().verify("bw", &daten), 801);
    EXPECT_EQ(LaenderkuerzelVerifier::getInstance().verify("XX", &daten), 801);
}

}  // namespace
}  // namespace mirtakrules_51_0
