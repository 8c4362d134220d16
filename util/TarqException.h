// The utility library's exception: a code from the host's range of result codes
// and a German message. Thrown by value by the file and path operations.
#pragma once

#include <cstdint>
#include <exception>
#include <string>

namespace tarq::exception {

// The codes the library throws with.
inline constexpr std::int32_t kUnspecifiedError = 610001001;  // also the code of a message alone
inline constexpr std::int32_t kPathError = 610001014;         // directories and path encodings
inline constexpr std::int32_t kFileAccessError = 610001053;   // canonical paths and file attributes

class TarqException : public std::exception {
public:
    explicit TarqException(const std::string& message) : message_(message) {}
    explicit TarqException(const char* message) : message_(message == nullptr ? "" : message) {}
    TarqException(std::int32_t code, const std::string& message) : code_(code), message_(message) {}
    TarqException(std::int32_t code, const char* message) : code_(code), message_(message == nullptr ? "" : message) {}
    TarqException(const TarqException&) = default;
    TarqException& operator=(const TarqException&) = default;
    ~TarqException() override = default;

    const char* what() const noexcept override { return message_.c_str(); }
    std::int32_t getCode() const { return code_; }
    const std::string& getMessage() const { return message_; }

private:
    std::int32_t code_ = kUnspecifiedError;
    std::string message_;
};

}  // namespace tarq::exception

namespace tarq::util {
using exception::TarqException;
}  // namespace tarq::util
