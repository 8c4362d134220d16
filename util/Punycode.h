// Punycode (RFC 3492) for internationalised domain names: single labels, and whole
// domains or e-mail addresses, between their Unicode form and the ASCII form in
// which each non-ASCII label is written as "xn--" and its encoding.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace tarq::util::utf8str {

class PunycodeException : public std::exception {
public:
    explicit PunycodeException(std::string message) : message_(std::move(message)) {}
    ~PunycodeException() override = default;
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// The Punycode of a UTF-8 text, without "xn--"; case is kept.
std::string punycodeEncode(std::string_view text);
// The UTF-8 text of a Punycode text (without "xn--"). A decoded code point beyond
// U+FFFF, which the library's 16-bit code points cannot hold, is an error.
std::string punycodeDecode(std::string_view text);

// A label holding a non-ASCII character becomes "xn--" and the Punycode of its
// lower-cased form; other labels are returned as they are.
std::string encodeLabel(std::string_view label);
// A label starting with "xn--" (lower case) is decoded; others are returned as
// they are.
std::string decodeLabel(std::string_view label);

using LabelOperation = std::string (*)(std::string_view);
// Converts every "."-separated label of the domain; the local part of an e-mail
// address (up to the last "@") is kept as it is.
std::string convertDomain(std::string_view text, LabelOperation operation);

// True on success; on failure the output is emptied.
bool domainToAscii(std::string_view input, std::string& output);
// True on success; on failure the output is the input.
bool domainToUnicode(std::string_view input, std::string& output);

}  // namespace tarq::util::utf8str
