// Number texts written the German way (decimal comma, optional sign, "." between
// digit groups for display): tidying, testing, reading, writing with a fixed
// number of decimals, and digit grouping.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarq::util {

// Tidying; "trimmed" always means trimmed at both ends by the white-space set.
// The trimmed text without one leading "+" or "-", trimmed again.
std::string stripSign(std::string_view text);
// stripSign of the text; "0" when that is empty.
std::string unsignedNumberText(std::string_view text);
// "-" when the trimmed text starts with "-", then unsignedNumberText.
std::string signedNumberText(std::string_view text);
// The sign kept, "0" put in front of a text that does not start with a digit
// (",5" gives "0,5"); the empty text stays empty.
std::string completeNumberText(std::string_view text);
// Without sign noise and leading zeros: "  -0012,50 " gives "-12,50".
std::string normalizeNumber(std::string_view text);
// The unsigned number text padded with "0" to `width` code points.
std::string zeroPad(std::string_view text, std::size_t width);
// As zeroPad, with a "-" in front for a negative text; the sign is not counted.
std::string zeroPadSigned(std::string_view text, std::size_t width);

// Digits only after stripSign, at least one.
bool isWholeNumber(std::string_view text);
// Digits and at most one "," after stripSign; a lone sign or "," counts.
bool isDecimalNumber(std::string_view text);
// A decimal number whose trimmed text has "," as its third-last byte.
bool hasTwoDecimals(std::string_view text);
// The trimmed text is not empty and holds decimal digits only (no sign).
bool isNumeric(std::string_view text);

// Reading; 0 when the text is not a number. Numbers are read in the classic
// locale, whatever the process locale is.
double parseDecimal(std::string_view text);
// parseDecimal narrowed to float; beyond the float range infinite.
float parseDecimalFloat(std::string_view text);
// The integer part of a whole or decimal number ("-12,9" gives -12), clamped to
// the 64-bit range.
std::int64_t parseInteger64(std::string_view text);
// atoi and atol: leading blanks, a sign, digits as far as they go; clamped to the
// type's range instead of overflowing.
int atoiOf(const std::string& text);
long atolOf(const std::string& text);

// Fixed notation with `decimals` digits after the decimal comma.
std::string formatFixed(double value, int decimals);
// The decimal point of the process's global locale, as a one-character text.
std::string decimalPoint();
// "." between groups of three digits of the integer part: "1234567,89" gives
// "1.234.567,89".
std::string groupDigits(std::string_view text);
// The sum of the values of all decimal digits of the text.
unsigned long long digitSum(std::string_view text);

}  // namespace tarq::util
