// The print framework's exception: a message with the source file and line that
// raised it. Print classes throw it when they cannot work at all; the engine, or
// the print road around it, catches it as a standard exception.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace tarq::print2 {

class PrintException : public std::exception {
public:
    PrintException(std::string message, std::string sourceFile, int line)
        : message_(std::move(message)), sourceFile_(std::move(sourceFile)), line_(line) {
        composeStack();
    }
    PrintException(const PrintException&) = default;
    PrintException& operator=(const PrintException&) = default;
    ~PrintException() override = default;

    // The message alone, as the print road logs it.
    const char* what() const noexcept override { return message_.c_str(); }
    virtual const std::string& getMessage() const { return message_; }
    // The message with where it was raised: "message [file:line]".
    virtual const std::string& getExceptionStack() const { return stack_; }

    const std::string& getSourceFile() const { return sourceFile_; }
    int getLine() const { return line_; }

protected:
    // Replaces the message and builds the stack text anew.
    virtual void initMessage(const std::string& message) {
        message_ = message;
        composeStack();
    }

private:
    void composeStack() { stack_ = message_ + " [" + sourceFile_ + ":" + std::to_string(line_) + "]"; }

    std::string message_;
    std::string sourceFile_;
    int line_;
    std::string stack_;
};

}  // namespace tarq::print2
