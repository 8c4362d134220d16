/*
 * Turns number texts with a decimal comma into tidied texts, C++ numbers and display forms. The
 * tidying functions rest on stripSign, which drops the sign, so a function that must keep a "-"
 * looks for it in the original text and puts it back afterwards. parseDecimal and parseInteger64
 * run the predicates first and give 0 for a text that fails, so the conversion behind them meets
 * only digits, a sign and at most one comma. Nothing is kept between calls.
 */
#include "util/NumberText.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

#include "util/StringUtils.h"

namespace tarq::util {

namespace {

bool startsWithMinus(std::string_view text) { return trim(text).starts_with('-'); }

bool allDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return isDigit(static_cast<unsigned char>(c)); });
}

// A text of an optional "-" and digits, clamped to the 64-bit range.
std::int64_t clampedInteger(std::string_view text) {
    const bool negative = text.starts_with('-');
    if (negative) {
        text.remove_prefix(1);
    }
    // The 64-bit range reaches one further below zero, so the limit is 9223372036854775808 for a
    // negative text and 9223372036854775807 otherwise.
    const std::uint64_t limit =
        negative ? static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1
                 : static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tested before multiplying, so the unsigned value cannot wrap. With the positive limit
        // and magnitude 922337203685477580, a next digit 7 still fits, while 8 gives (limit - 8) /
        // 10 = 922337203685477579 and clamps.
        if (magnitude > (limit - digit) / 10) {
            magnitude = limit;
            break;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (!negative) {
        return static_cast<std::int64_t>(magnitude);
    }
    // The negative limit does not fit into a positive int64, so the minimum is returned directly
    // instead of by casting and negating.
    return magnitude == limit ? std::numeric_limits<std::int64_t>::min()
                              : -static_cast<std::int64_t>(magnitude);
}

}  // namespace

std::string stripSign(std::string_view text) {
    std::string t = trim(text);
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        return trim(std::string_view(t).substr(1));
    }
    return t;
}

std::string unsignedNumberText(std::string_view text) {
    std::string t = stripSign(trim(text));
    return t.empty() ? "0" : t;
}

std::string signedNumberText(std::string_view text) {
    return (startsWithMinus(text) ? "-" : "") + unsignedNumberText(text);
}

std::string completeNumberText(std::string_view text) {
    const std::string t = trim(text);
    if (t.empty()) {
        return t;
    }
    std::string rest = stripSign(t);
    // A lone "-" becomes "-0" and "," becomes "0,", so parseDecimal finds a digit to read even for
    // these. A leading "+" is dropped.
    if (rest.empty() || !isDigit(static_cast<unsigned char>(rest.front()))) {
        rest.insert(0, "0");
    }
    return (t.front() == '-' ? "-" : "") + rest;
}

std::string normalizeNumber(std::string_view text) {
    const bool negative = startsWithMinus(text);
    std::string n = unsignedNumberText(text);
    // front() is allowed because unsignedNumberText never returns an empty text. For zeros only,
    // the search gives npos and erase removes everything, hence the "0" put back: "000" gives "0",
    // "00,5" gives "0,5".
    if (n.front() == '0') {
        n.erase(0, n.find_first_not_of('0'));
        if (n.empty() || n.front() == ',') {
            n.insert(0, "0");
        }
    }
    return (negative ? "-" : "") + n;
}

std::string zeroPad(std::string_view text, std::size_t width) {
    return utf8str::pad(unsignedNumberText(text), width, '0');
}

std::string zeroPadSigned(std::string_view text, std::size_t width) {
    return (startsWithMinus(text) ? "-" : "") + zeroPad(text, width);
}

bool isWholeNumber(std::string_view text) {
    const std::string s = stripSign(text);
    return !s.empty() && allDigits(s);
}

bool isDecimalNumber(std::string_view text) {
    if (trim(text).empty()) {
        return false;
    }
    const std::string s = stripSign(text);
    std::string_view digits = s;
    const std::size_t comma = digits.find(',');
    // all_of is true for an empty range, so ",5" and "5," both pass. A second comma lands in the
    // part after the first and fails as a non-digit.
    if (comma != std::string_view::npos) {
        return allDigits(digits.substr(0, comma)) && allDigits(digits.substr(comma + 1));
    }
    return allDigits(digits);
}

bool hasTwoDecimals(std::string_view text) {
    const std::string t = trim(text);
    return isDecimalNumber(text) && t.size() >= 3 && t[t.size() - 3] == ',';
}

bool isNumeric(std::string_view text) {
    const std::string t = trim(text);
    return !t.empty() && allDigits(t);
}

double parseDecimal(std::string_view text) {
    if (!isDecimalNumber(text) && !isWholeNumber(text)) {
        return 0;
    }
    // Read in the classic locale: the comma becomes the classic ".", so the
    // result does not depend on the process locale.
    std::istringstream in(replaceAll(completeNumberText(text), ",", "."));
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    return value;
}

float parseDecimalFloat(std::string_view text) {
    const double value = parseDecimal(text);
    // Converting a finite double beyond the float range is undefined in C++, so infinity is chosen
    // before the cast.
    if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
        return value < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

std::int64_t parseInteger64(std::string_view text) {
    if (isWholeNumber(text)) {
        // signedNumberText removes a "+" and blanks after the sign ("- 12" gives "-12"), which
        // clampedInteger would otherwise take for digits.
        return clampedInteger(signedNumberText(text));
    }
    if (isDecimalNumber(text)) {
        return clampedInteger(signedNumberText(substringBefore(text, ",")));
    }
    return 0;
}

long atolOf(const std::string& text) {
    // strtol clamps to the range of long where atol's result would be undefined.
    return std::strtol(text.c_str(), nullptr, 10);
}

int atoiOf(const std::string& text) {
    // Where long has 64 bits this clamp does the work; where it has 32, strtol has already limited
    // the value.
    return static_cast<int>(std::clamp<long>(atolOf(text), INT_MIN, INT_MAX));
}

std::string formatFixed(double value, int decimals) {
    std::ostringstream out;
    // The classic locale writes "." and no digit grouping, so the replacement below touches
    // nothing but the decimal point.
    out.imbue(std::locale::classic());
    out.setf(std::ios::fixed, std::ios::floatfield);
    out.precision(std::max(decimals, 0));
    out << value;
    return replaceAll(out.str(), ".", ",");
}

std::string decimalPoint() {
    return std::string(1, std::use_facet<std::numpunct<char>>(std::locale()).decimal_point());
}

std::string groupDigits(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    const std::size_t comma = text.rfind(',');
    const std::string_view integerPart = comma == std::string_view::npos ? text : text.substr(0, comma);
    const std::string_view decimalPart = comma == std::string_view::npos ? std::string_view() : text.substr(comma);
    std::string reversed;
    std::size_t inGroup = 0;
    for (auto it = integerPart.rbegin(); it != integerPart.rend(); ++it) {
        // The sign is tested before the group count; otherwise "-123" would become "-.123". The
        // text is built back to front: "-1234567" yields "765.432.1-", which is reversed at the
        // end.
        if (*it == '+' || *it == '-') {
            reversed.push_back(*it);
            break;
        }
        if (inGroup == 3) {
            reversed.push_back('.');
            inGroup = 0;
        }
        reversed.push_back(*it);
        ++inGroup;
    }
    return std::string(reversed.rbegin(), reversed.rend()) + std::string(decimalPart);
}

unsigned long long digitSum(std::string_view text) {
    unsigned long long sum = 0;
    for (const char c : text) {
        if (isDigit(static_cast<unsigned char>(c))) {
            sum += static_cast<unsigned long long>(c - '0');
        }
    }
    return sum;
}

}  // namespace tarq::util
