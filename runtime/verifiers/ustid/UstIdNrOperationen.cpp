/*
 * Reads digits, numbers and dates out of text for the country procedures and reports unsuitable
 * input through the result: an empty list, no value or false. The number readers share one
 * template, and the date test builds on toDigits and on the current year. That year is the one
 * piece of shared state, an atomic that overrides the clock while it is not 0.
 */
#include "runtime/verifiers/ustid/UstIdNrOperationen.h"

#include <atomic>

#include "runtime/core/DatePatterns.h"
#include "runtime/core/GermanClock.h"
#include "runtime/verifiers/ustid/IUstIdNrValidator.h"

namespace mirtakrules_51_0 {

namespace {

// 0 means the system clock.
std::atomic<std::int32_t> festesJahr{0};

template <class T>
std::optional<T> readSigned(std::string_view piece) {
    bool negative = false;
    if (!piece.empty() && (piece.front() == '+' || piece.front() == '-')) {
        negative = piece.front() == '-';
        piece.remove_prefix(1);
    }
    // Reached after a sign was removed as well, so a lone "-" is no number, and in "+-5" the
    // second sign fails as a non-digit.
    if (piece.empty()) {
        return std::nullopt;
    }
    // Accumulated towards the sign so that the type's minimum is reachable.
    T value = 0;
    for (const char c : piece) {
        if (!UstIdNrValidatorBase::isDigit(c)) {
            return std::nullopt;
        }
        const T digit = c - '0';
        // For 32 bits "-2147483648" is read, while "2147483648" overflows in the last addition and
        // gives nothing.
        if (__builtin_mul_overflow(value, T{10}, &value) ||
            (negative ? __builtin_sub_overflow(value, digit, &value)
                      : __builtin_add_overflow(value, digit, &value))) {
            return std::nullopt;
        }
    }
    return value;
}

}  // namespace

std::vector<int> toDigits(std::string_view text) {
    std::vector<int> digits;
    digits.reserve(text.size());
    for (const char c : text) {
        if (!UstIdNrValidatorBase::isDigit(c)) {
            // Digits already collected are dropped, so an empty result stands for empty text as
            // well as for a foreign character.
            return {};
        }
        digits.push_back(c - '0');
    }
    return digits;
}

int luhnDigitSum(int digit) {
    // For a digit from 0 to 9: 7 gives 14 % 10 + 7 / 5 = 4 + 1 = 5, the digit sum of 14.
    return (2 * digit) % 10 + digit / 5;
}

int digitTextModulo(std::string_view digits, int modulus) {
    int r = 0;
    for (const char c : digits) {
        // "123" modulo 7 runs through 1, 5 and 4. As r stays below the modulus, 10 * r + 9 must
        // fit an int, which bounds the modulus; empty text gives 0.
        r = (10 * r + (c - '0')) % modulus;
    }
    return r;
}

std::optional<std::int32_t> readNumber(std::string_view piece) {
    return readSigned<std::int32_t>(piece);
}

std::optional<std::int64_t> readNumber64(std::string_view piece) {
    return readSigned<std::int64_t>(piece);
}

bool isValidUstIdNrDate(const std::string& text, const std::string& pattern) {
    const std::size_t yearAt = pattern.find("yy");
    // Equal lengths make the two reads at yearAt valid. A pattern with "yyy" is refused because
    // only two characters are replaced below.
    if (text.size() != pattern.size() || yearAt == std::string::npos ||
        pattern.find("yyy") != std::string::npos || toDigits(text).size() != text.size()) {
        return false;
    }
    // The run time's fixed-position test with the year written out in full, so that
    // the year placed here (and the clock behind it) decides 29 February.
    const int twoDigits = (text[yearAt] - '0') * 10 + (text[yearAt + 1] - '0');
    const std::string year =
        std::to_string(expandTwoDigitYear(twoDigits, ustIdNrAktuellesJahr()));
    // A year set through setUstIdNrAktuellesJahr can lead to one without four digits, which would
    // not fit the "yyyy" placed below.
    if (year.size() != 4) {
        return false;
    }
    std::string fullText = text;
    fullText.replace(yearAt, 2, year);
    std::string fullPattern = pattern;
    fullPattern.replace(yearAt, 2, "yyyy");
    return isValidDateForPattern(fullText, fullPattern);
}

std::int32_t ustIdNrAktuellesJahr() {
    // Loaded once, so that the comparison and the result use the same value even if another thread
    // changes the year.
    const std::int32_t fixed = festesJahr.load();
    return fixed != 0 ? fixed : currentYear();
}

void setUstIdNrAktuellesJahr(std::int32_t year) {
    festesJahr.store(year);
}

}  // namespace mirtakrules_51_0
