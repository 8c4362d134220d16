// The print exception that a print class throws when the block cannot be printed
// as asked (a field that the print needs is missing or not unique); the print
// road turns it into its failure code like any other print exception.
#pragma once

#include <string>
#include <utility>

#include "host/PrintException.h"

namespace tarq::pemo {

class AbortPrintException : public print2::PrintException {
public:
    AbortPrintException(std::string message, std::string sourceFile, int line)
        : PrintException(std::move(message), std::move(sourceFile), line) {}
};

}  // namespace tarq::pemo
