// The arithmetic that the countries' VAT-id procedures share: digit lists, the Luhn
// digit sum, remainders of long digit texts, strict number reading and the date test
// whose two-digit years follow a current year that tests can set.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirtakrules_51_0 {

// One decimal value per character; empty as soon as one character is no digit.
std::vector<int> toDigits(std::string_view text);

// The digit sum of 2·d: (2·d mod 10) + (d div 5).
int luhnDigitSum(int digit);

// The remainder of the decimal number in `digits` modulo `modulus`, digit by digit,
// so that texts of any length work. `digits` must hold only '0' to '9'.
int digitTextModulo(std::string_view digits, int modulus);

// An optional single '+' or '-' and one or more digits, nothing else, within the
// target's range; otherwise nothing.
std::optional<std::int32_t> readNumber(std::string_view piece);
std::optional<std::int64_t> readNumber64(std::string_view piece);

// Whether the six digits of `text` form a real date in "yyMMdd" or "ddMMyy"; the
// two-digit year lies in the hundred years that end with ustIdNrAktuellesJahr().
bool isValidUstIdNrDate(const std::string& text, const std::string& pattern);

// The current year of the date-dependent procedures: the German calendar year of
// the system clock unless a test has fixed one.
std::int32_t ustIdNrAktuellesJahr();
// Fixes the year for tests; 0 returns to the system clock.
void setUstIdNrAktuellesJahr(std::int32_t year);

}  // namespace mirtakrules_51_0
