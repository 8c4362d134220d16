// Conversions between values and their texts in one fixed way, independent of the
// process locale: decimal text (the floating-point forms with a decimal comma),
// fixed-width hexadecimal text, and readers that throw or return a default.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tarq::util {

// Decimal text in the classic locale: no grouping, "-" before negative values.
std::string toString(short value);
std::string toString(unsigned short value);
std::string toString(int value);
std::string toString(unsigned int value);
std::string toString(long value);
std::string toString(unsigned long value);
std::string toString(long long value);
std::string toString(unsigned long long value);
// "true" or "false".
std::string toString(bool value);
// General notation with 4 (float) or 13 (double) significant digits, "," as the
// decimal separator: 1234.5 gives "1234,5".
std::string toString(float value);
std::string toString(double value);
// The address in hexadecimal, as a stream writes a pointer.
std::string toString(const void* value);
// A character pointer would silently print its address.
std::string toString(const char* value) = delete;

// Hexadecimal digits padded with "0" to twice the value's size in bytes.
std::string toHexString(unsigned char value, bool uppercase);
std::string toHexString(unsigned short value, bool uppercase);
std::string toHexString(unsigned int value, bool uppercase);
std::string toHexString(unsigned long value, bool uppercase);
std::string toHexString(unsigned long long value, bool uppercase);

// Readers: the first form throws boost::bad_lexical_cast for text it does not
// accept, the second returns the default instead.
// "true", "yes", "ja", "ok", "1" and "false", "no", "nein", "0", in any case.
bool toBool(std::string_view text);
bool toBool(std::string_view text, bool defaultValue);
// Optional sign and decimal digits, nothing else, within the type's range.
std::int32_t toInt(std::string_view text);
std::int32_t toInt(std::string_view text, std::int32_t defaultValue);
std::int32_t toLong(std::string_view text);
std::int32_t toLong(std::string_view text, std::int32_t defaultValue);
std::int64_t toLongLong(std::string_view text);
std::int64_t toLongLong(std::string_view text, std::int64_t defaultValue);
// Optional "+" and decimal digits; a minus sign is rejected, not wrapped round.
std::uint32_t toUnsigned(std::string_view text);
std::uint32_t toUnsigned(std::string_view text, std::uint32_t defaultValue);
std::uint64_t toUnsignedLongLong(std::string_view text);
std::uint64_t toUnsignedLongLong(std::string_view text, std::uint64_t defaultValue);
// A decimal number with "," or "." as the separator and an optional exponent;
// blanks around it and a leading "0" may be left out (" ,5 " gives 0.5).
double toDouble(std::string_view text);
double toDouble(std::string_view text, double defaultValue);
float toFloat(std::string_view text);
float toFloat(std::string_view text, float defaultValue);

// Whether the text is a word for yes ("true", "yes", "ja", "ok" in any case, or
// "1"). Never throws.
bool isTrueWord(std::string_view text);

}  // namespace tarq::util
