/*
 * Converts domain names label by label between Unicode and the ASCII form marked "xn--", using
 * Punycode as in RFC 3492. convertDomain splits the domain at its dots and hands each label to
 * encodeLabel or decodeLabel, which call the Punycode functions where a label needs it. Encoder
 * and decoder must move n, bias and the running delta through the same sequence, so they share
 * adapt, threshold and the constants. Overflow and malformed digits raise PunycodeException, which
 * domainToAscii and domainToUnicode turn into false.
 */
#include "util/Punycode.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "util/StringUtils.h"
#include "util/Utf8.h"

namespace tarq::util::utf8str {

namespace {

constexpr std::uint32_t kBase = 36;
constexpr std::uint32_t kTMin = 1;
constexpr std::uint32_t kTMax = 26;
constexpr std::uint32_t kSkew = 38;
constexpr std::uint32_t kDamp = 700;
constexpr std::uint32_t kInitialBias = 72;
constexpr std::uint32_t kInitialN = 128;
constexpr char kDelimiter = '-';
constexpr std::uint32_t kMaxInt = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t kLargestCodePoint = 0xFFFF;

constexpr const char* kEncodeOverflow = "Punycode encoding: Overflow";
constexpr const char* kDecodeNonBasic = "Punycode decoding: Non-basic code points in source string";
constexpr const char* kDecodeInvalid = "Punycode decoding: Invalid source string";
constexpr const char* kDecodeOverflow = "Punycode decoding: Overflow";

// Sets the bias for the next number from the size of the last delta; the first one is divided by
// 700 instead of 2. numPoints must not be 0, which the callers ensure by counting the code point
// just handled.
std::uint32_t adapt(std::uint32_t delta, std::uint32_t numPoints, bool firstTime) {
    delta = firstTime ? delta / kDamp : delta / 2;
    delta += delta / numPoints;
    std::uint32_t k = 0;
    while (delta > ((kBase - kTMin) * kTMax) / 2) {
        delta /= kBase - kTMin;
        k += kBase;
    }
    return k + (kBase - kTMin + 1) * delta / (delta + kSkew);
}

// Limits k - bias to 1..26, comparing first because the unsigned subtraction would wrap for k
// below bias. With bias 72, k = 36 and 72 give 1, and 108 gives 26.
std::uint32_t threshold(std::uint32_t k, std::uint32_t bias) {
    if (k <= bias) {
        return kTMin;
    }
    return k >= bias + kTMax ? kTMax : k - bias;
}

char encodeDigit(std::uint32_t d) { return static_cast<char>(d < 26 ? 'a' + d : '0' + (d - 26)); }

// The value of a digit, kBase for a byte that is none.
std::uint32_t decodeDigit(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<std::uint32_t>(c - '0') + 26;
    }
    if (c >= 'A' && c <= 'Z') {
        return static_cast<std::uint32_t>(c - 'A');
    }
    if (c >= 'a' && c <= 'z') {
        return static_cast<std::uint32_t>(c - 'a');
    }
    return kBase;
}

}  // namespace

std::string punycodeEncode(std::string_view text) {
    std::vector<std::uint32_t> input;
    for (std::size_t cursor = 0; cursor < text.size();) {
        input.push_back(decodeUtf8CodePoint(cursor, text));
    }
    std::string output;
    for (const std::uint32_t c : input) {
        if (c < 0x80) {
            output.push_back(static_cast<char>(c));
        }
    }
    const auto basic = static_cast<std::uint32_t>(output.size());
    std::uint32_t handled = basic;
    // The delimiter is written only when basic code points precede it; the decoder relies on this
    // to tell them from the digits.
    if (basic > 0) {
        output.push_back(kDelimiter);
    }
    std::uint32_t n = kInitialN;
    std::uint32_t delta = 0;
    std::uint32_t bias = kInitialBias;
    while (handled < input.size()) {
        // Finds the smallest code point not yet handled. One exists because handled is still below
        // the input size.
        std::uint32_t m = kMaxInt;
        for (const std::uint32_t c : input) {
            if (c >= n && c < m) {
                m = c;
            }
        }
        // Checked before multiplying. For "bücher" n goes from 128 to 252 with 5 code points
        // handled, so delta grows by 124 * 6 = 744.
        if (m - n > (kMaxInt - delta) / (handled + 1)) {
            throw PunycodeException(kEncodeOverflow);
        }
        delta += (m - n) * (handled + 1);
        n = m;
        for (const std::uint32_t c : input) {
            // Each smaller code point is a position passed over; a sum of 0 after the increment
            // means that the counter wrapped.
            if (c < n && ++delta == 0) {
                throw PunycodeException(kEncodeOverflow);
            }
            if (c == n) {
                std::uint32_t q = delta;
                // Writes delta with the lowest digit first; a digit below its threshold ends the
                // number. In "bücher" delta is 745 at the "ü": digits 10, 21 and 0 give "kva", and
                // the result is "bcher-kva".
                for (std::uint32_t k = kBase;; k += kBase) {
                    const std::uint32_t t = threshold(k, bias);
                    if (q < t) {
                        break;
                    }
                    output.push_back(encodeDigit(t + (q - t) % (kBase - t)));
                    q = (q - t) / (kBase - t);
                }
                output.push_back(encodeDigit(q));
                bias = adapt(delta, handled + 1, handled == basic);
                delta = 0;
                ++handled;
            }
        }
        ++delta;
        ++n;
    }
    return output;
}

std::string punycodeDecode(std::string_view text) {
    std::vector<std::uint32_t> output;
    // The last "-" is the delimiter, since basic code points may contain "-" themselves but the
    // digits never do.
    const std::size_t delimiter = text.rfind(kDelimiter);
    std::size_t in = 0;
    if (delimiter != std::string_view::npos) {
        for (std::size_t j = 0; j < delimiter; ++j) {
            const auto b = static_cast<unsigned char>(text[j]);
            if (b >= 0x80) {
                throw PunycodeException(kDecodeNonBasic);
            }
            output.push_back(b);
        }
        in = delimiter + 1;
    }
    std::uint32_t n = kInitialN;
    std::uint32_t i = 0;
    std::uint32_t bias = kInitialBias;
    while (in < text.size()) {
        const std::uint32_t oldI = i;
        std::uint32_t w = 1;
        for (std::uint32_t k = kBase;; k += kBase) {
            if (in >= text.size()) {
                throw PunycodeException(kDecodeInvalid);
            }
            const std::uint32_t digit = decodeDigit(text[in++]);
            if (digit >= kBase) {
                throw PunycodeException(kDecodeInvalid);
            }
            // Both this test and the one on w come before the arithmetic they guard, because
            // unsigned overflow would pass unnoticed.
            if (digit > (kMaxInt - i) / w) {
                throw PunycodeException(kDecodeOverflow);
            }
            i += digit * w;
            const std::uint32_t t = threshold(k, bias);
            if (digit < t) {
                break;
            }
            if (w > kMaxInt / (kBase - t)) {
                throw PunycodeException(kDecodeOverflow);
            }
            w *= kBase - t;
        }
        const auto count = static_cast<std::uint32_t>(output.size() + 1);
        bias = adapt(i - oldI, count, oldI == 0);
        if (i / count > kMaxInt - n) {
            throw PunycodeException(kDecodeOverflow);
        }
        // i holds code point and position in one number. For "kva" it is 10 + 21 * 35 = 745; with
        // count 6 the quotient 124 raises n to 252 ("ü") and the remainder 1 is the place in
        // "bcher".
        n += i / count;
        i %= count;
        // The library's code points have 16 bits; cutting a larger one would
        // silently change the name.
        if (n > kLargestCodePoint) {
            throw PunycodeException(kDecodeOverflow);
        }
        // The remainder is below count, so i is at most the current size and the insertion point
        // is valid. The increment then starts the next number behind the new code point.
        output.insert(output.begin() + i, n);
        ++i;
    }
    std::string utf8;
    for (const std::uint32_t c : output) {
        appendUtf8(utf8, static_cast<CodePoint>(c));
    }
    return utf8;
}

std::string encodeLabel(std::string_view label) {
    const bool ascii = std::all_of(label.begin(), label.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // An ASCII label is returned as it is, capitals included; lowering applies only to labels that
    // get encoded.
    if (ascii) {
        return std::string(label);
    }
    return "xn--" + punycodeEncode(toLower(label));
}

std::string decodeLabel(std::string_view label) {
    if (label.starts_with("xn--")) {
        return punycodeDecode(label.substr(4));
    }
    return std::string(label);
}

std::string convertDomain(std::string_view text, LabelOperation operation) {
    std::string result;
    const std::size_t at = text.rfind('@');
    std::string_view domain = text;
    // Everything up to and including the last "@" is copied unchanged, so the local part of a mail
    // address is not encoded.
    if (at != std::string_view::npos) {
        result.append(text.substr(0, at + 1));
        domain = text.substr(at + 1);
    }
    const std::vector<std::string> labels = util::split(domain, ".");
    for (std::size_t k = 0; k < labels.size(); ++k) {
        if (k > 0) {
            result.push_back('.');
        }
        result += operation(labels[k]);
    }
    return result;
}

bool domainToAscii(std::string_view input, std::string& output) {
    if (!isValid(input)) {
        output.clear();
        return false;
    }
    try {
        output = convertDomain(input, encodeLabel);
        return true;
    } catch (const PunycodeException&) {
        output.clear();
        return false;
    }
}

bool domainToUnicode(std::string_view input, std::string& output) {
    try {
        std::string converted = convertDomain(input, decodeLabel);
        if (isValid(converted)) {
            output = std::move(converted);
            return true;
        }
    } catch (const PunycodeException&) {
    }
    // Reached both after an exception and when isValid refuses the converted text. The caller then
    // gets the input back, whereas domainToAscii leaves an empty output on failure.
    output = std::string(input);
    return false;
}

}  // namespace tarq::util::utf8str
