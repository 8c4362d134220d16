// Small building blocks of the countries' check procedures: digit lists of a fixed
// length, weighted sums, the alternating Luhn sum and ISO 7064 MOD 11,10. They keep
// each procedure a short list of weights.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/verifiers/ustid/UstIdNrOperationen.h"

namespace mirtakrules_51_0::detail {

// The digits of `text` when it has exactly `length` characters, all digits; else empty.
inline std::vector<int> ziffernGenau(std::string_view text, std::size_t length) {
    return text.size() == length ? toDigits(text) : std::vector<int>{};
}

// Σ weights[i] · digits[from + i]; the caller has checked the length.
inline int gewichteteSumme(const std::vector<int>& digits, std::initializer_list<int> weights,
                           std::size_t from = 0) {
    int sum = 0;
    std::size_t i = from;
    for (const int w : weights) {
        sum += w * digits[i++];
    }
    return sum;
}

// The first `count` digits, every second one replaced by its Luhn digit sum: the
// first, third, ... when `doubleFirst`, else the second, fourth, ...
inline int luhnSumme(const std::vector<int>& digits, std::size_t count, bool doubleFirst,
                     std::size_t from = 0) {
    int sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const int d = digits[from + i];
        sum += ((i % 2 == 0) == doubleFirst) ? luhnDigitSum(d) : d;
    }
    return sum;
}

// The digit that completes `sum` to a multiple of ten.
inline int zehnerKomplement(int sum) {
    return (10 - sum % 10) % 10;
}

// The ISO 7064 MOD 11,10 check digit of the first `count` digits.
inline int iso7064Mod11_10(const std::vector<int>& digits, std::size_t count) {
    int product = 10;
    for (std::size_t i = 0; i < count; ++i) {
        int s = (digits[i] + product) % 10;
        if (s == 0) {
            s = 10;
        }
        product = (2 * s) % 11;
    }
    return product == 1 ? 0 : 11 - product;
}

// The non-negative remainder.
inline long long modulo(long long value, long long modulus) {
    const long long r = value % modulus;
    return r < 0 ? r + modulus : r;
}

// Reads characters [from, from + count) of `text`; nothing when they are not there.
inline std::optional<std::int32_t> zahlAus(const std::string& text, std::size_t from,
                                           std::size_t count) {
    if (from + count > text.size()) {
        return std::nullopt;
    }
    return readNumber(std::string_view(text).substr(from, count));
}

}  // namespace mirtakrules_51_0::detail
