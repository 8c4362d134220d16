/*
 * Turns values into text and text into values without regard to the global locale. Writers go
 * through integerText, classicText or hexText; the floating-point ones then swap the point for a
 * comma. Readers check the whole text first and report refusal through fail, whose exception
 * orDefault turns into the caller's default. Each reader with a default therefore accepts exactly
 * the texts that its throwing form accepts.
 */
#include "util/Conversions.h"

#include <array>
#include <charconv>
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <typeinfo>

#include "util/NumberText.h"
#include "util/StringUtils.h"

namespace tarq::util {

namespace {

// boost::bad_lexical_cast derives from std::bad_cast, which is the type orDefault catches. A
// different exception here would pass through the readers that take a default.
template <typename T>
[[noreturn]] void fail() {
    throw boost::bad_lexical_cast(typeid(std::string), typeid(T));
}

// A precision of 0 keeps the stream's own default. Imbuing the classic locale keeps a global
// locale from adding group separators or another decimal sign.
template <typename T>
std::string classicText(const T& value, int precision = 0) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    if (precision > 0) {
        out.precision(precision);
    }
    out << value;
    return out.str();
}

// Decimal digits, "-" before a negative value: what the classic locale writes
// for an integer, without a stream.
template <typename T>
std::string integerText(T value) {
    // A 64-bit value needs at most 20 characters including the sign, so to_chars cannot run out of
    // room and its error code is not looked at.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return std::string(digits, end);
}

// Taking the value as unsigned long long makes an unsigned char print as a number and not as a
// character: 10 with width 2 gives "0a" or "0A".
std::string hexText(unsigned long long value, int width, bool uppercase) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << std::hex << std::setfill('0') << std::setw(width) << (uppercase ? std::uppercase : std::nouppercase)
        << value;
    return out.str();
}

// Optional sign (a "-" only when allowed), then at least one digit, nothing else;
// the magnitude may not exceed `limit` (one more for a negative value).
template <typename T>
T readInteger(std::string_view text, bool minusAllowed) {
    using Unsigned = std::make_unsigned_t<T>;
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || (minusAllowed && text.front() == '-'))) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        fail<T>();
    }
    // The negative range reaches one further: for 32 bits the limit is 2147483647, or 2147483648
    // after a minus sign.
    const Unsigned limit = static_cast<Unsigned>(std::numeric_limits<T>::max()) + (negative ? 1u : 0u);
    Unsigned magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            fail<T>();
        }
        const auto digit = static_cast<Unsigned>(c - '0');
        // Tested before multiplying, so the magnitude never overflows. With limit 2147483647 and
        // magnitude 214748364, digit 7 gives (limit - 7) / 10 = 214748364 and passes; digit 8
        // gives 214748363 and fails.
        if (magnitude > static_cast<Unsigned>((limit - digit) / 10)) {
            fail<T>();
        }
        magnitude = static_cast<Unsigned>(magnitude * 10 + digit);
    }
    // Negating in the unsigned type is defined and gives the two's complement.
    return negative ? static_cast<T>(static_cast<Unsigned>(0u - magnitude)) : static_cast<T>(magnitude);
}

// Blanks are skipped only in the search for a minus sign. " 5" gets past that search but fails in
// readInteger, where a blank is not a digit.
template <typename T>
T readUnsigned(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first != std::string_view::npos && text[first] == '-') {
        fail<T>();
    }
    return readInteger<T>(text, false);
}

// The whole text must be: optional "-", digits, optional "." and digits,
// optional exponent with its own sign and digits.
bool isFloatingSyntax(std::string_view t) {
    std::size_t i = 0;
    // Moves i past a run of digits and tells whether there was at least one.
    auto digits = [&] {
        const std::size_t start = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            ++i;
        }
        return i > start;
    };
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
        ++i;
    }
    bool mantissa = digits();
    if (i < t.size() && t[i] == '.') {
        ++i;
        // digits() has to stand on the left of ||. After "1." the mantissa is already true, and
        // the other order would skip the call and leave the fraction unread. "1." and ".5" pass,
        // "." alone does not.
        mantissa = digits() || mantissa;
    }
    if (!mantissa) {
        return false;
    }
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
            ++i;
        }
        // An exponent mark needs digits after it, so "1e" and "1e+" are refused.
        if (!digits()) {
            return false;
        }
    }
    return i == t.size();
}

template <typename T>
T readFloating(std::string_view text) {
    // Commas become points, so neither can serve as a group separator: "1.234,5" turns into
    // "1.234.5", and the syntax check refuses the second point.
    const std::string t = replaceAll(completeNumberText(text), ",", ".");
    // The stream alone would not do: it stops at the first character that does not fit and would
    // read "12abc" as 12.
    if (!isFloatingSyntax(t)) {
        fail<T>();
    }
    std::istringstream in(t);
    in.imbue(std::locale::classic());
    T value{};
    // The stream fails on a value beyond the type's range.
    if (!(in >> value)) {
        fail<T>();
    }
    return value;
}

// Catches only failed conversions; other exceptions, such as std::bad_alloc, reach the caller.
template <typename T, typename Read>
T orDefault(Read read, T defaultValue) {
    try {
        return read();
    } catch (const std::bad_cast&) {
        return defaultValue;
    }
}

// Entries must be lower case, because toBool compares them with the lowered text. isTrueWord
// spells out the same words itself, so a new word has to be added in both places.
constexpr std::array<std::string_view, 5> kTrueWords = {"true", "yes", "ja", "ok", "1"};
constexpr std::array<std::string_view, 4> kFalseWords = {"false", "no", "nein", "0"};

}  // namespace

std::string toString(short value) { return integerText(value); }
std::string toString(unsigned short value) { return integerText(value); }
std::string toString(int value) { return integerText(value); }
std::string toString(unsigned int value) { return integerText(value); }
std::string toString(long value) { return integerText(value); }
std::string toString(unsigned long value) { return integerText(value); }
std::string toString(long long value) { return integerText(value); }
std::string toString(unsigned long long value) { return integerText(value); }
std::string toString(bool value) { return value ? "true" : "false"; }
// Larger values switch to an exponent: 12346 has more than four digits before the point and gives
// "1,235e+04".
std::string toString(float value) { return replaceAll(classicText(value, 4), ".", ","); }
std::string toString(double value) { return replaceAll(classicText(value, 13), ".", ","); }
std::string toString(const void* value) { return classicText(value); }

std::string toHexString(unsigned char value, bool uppercase) { return hexText(value, 2, uppercase); }
std::string toHexString(unsigned short value, bool uppercase) { return hexText(value, 4, uppercase); }
std::string toHexString(unsigned int value, bool uppercase) {
    return hexText(value, 2 * sizeof(unsigned int), uppercase);
}
std::string toHexString(unsigned long value, bool uppercase) {
    // The width follows the platform: 8 digits where unsigned long has 32 bits, 16 where it has
    // 64.
    return hexText(value, 2 * sizeof(unsigned long), uppercase);
}
std::string toHexString(unsigned long long value, bool uppercase) { return hexText(value, 16, uppercase); }

// The whole text has to equal a word; surrounding blanks are not removed, so " ja" is refused.
bool toBool(std::string_view text) {
    const std::string lower = utf8str::toLower(text);
    for (const auto word : kTrueWords) {
        if (lower == word) {
            return true;
        }
    }
    for (const auto word : kFalseWords) {
        if (lower == word) {
            return false;
        }
    }
    fail<bool>();
}

bool toBool(std::string_view text, bool defaultValue) {
    return orDefault([&] { return toBool(text); }, defaultValue);
}

std::int32_t toInt(std::string_view text) { return readInteger<std::int32_t>(text, true); }
std::int32_t toInt(std::string_view text, std::int32_t defaultValue) {
    return orDefault([&] { return toInt(text); }, defaultValue);
}
// Reads 32 bits on every platform, whatever the size of long.
std::int32_t toLong(std::string_view text) { return readInteger<std::int32_t>(text, true); }
std::int32_t toLong(std::string_view text, std::int32_t defaultValue) {
    return orDefault([&] { return toLong(text); }, defaultValue);
}
std::int64_t toLongLong(std::string_view text) { return readInteger<std::int64_t>(text, true); }
std::int64_t toLongLong(std::string_view text, std::int64_t defaultValue) {
    return orDefault([&] { return toLongLong(text); }, defaultValue);
}
std::uint32_t toUnsigned(std::string_view text) { return readUnsigned<std::uint32_t>(text); }
std::uint32_t toUnsigned(std::string_view text, std::uint32_t defaultValue) {
    return orDefault([&] { return toUnsigned(text); }, defaultValue);
}
std::uint64_t toUnsignedLongLong(std::string_view text) { return readUnsigned<std::uint64_t>(text); }
std::uint64_t toUnsignedLongLong(std::string_view text, std::uint64_t defaultValue) {
    return orDefault([&] { return toUnsignedLongLong(text); }, defaultValue);
}
double toDouble(std::string_view text) { return readFloating<double>(text); }
double toDouble(std::string_view text, double defaultValue) {
    return orDefault([&] { return toDouble(text); }, defaultValue);
}
float toFloat(std::string_view text) { return readFloating<float>(text); }
float toFloat(std::string_view text, float defaultValue) {
    return orDefault([&] { return toFloat(text); }, defaultValue);
}

// An unknown word counts as false here, while toBool throws for it.
bool isTrueWord(std::string_view text) {
    if (text == "1") {
        return true;
    }
    const std::string lower = utf8str::toLower(text);
    return lower == "true" || lower == "yes" || lower == "ja" || lower == "ok";
}

}  // namespace tarq::util
