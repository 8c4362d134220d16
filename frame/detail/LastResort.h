// The last-resort boundary of every export and service operation: no exception
// leaves toward the host; it is logged at level 4 and the operation's failure
// value is returned instead.
#pragma once

#include <exception>
#include <utility>

#include "frame/Logging.h"

namespace tarq::wru2::detail {

inline void logEscapedException(const char* operation) noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        logMessage(log::kError, "Unerwartete Ausnahme in ", operation, ": ", e.what());
    } catch (...) {
        logMessage(log::kError, "Unerwartete Ausnahme in ", operation);
    }
}

template <class Result, class Body>
Result lastResort(const char* operation, Result failure, Body&& body) noexcept {
    try {
        return std::forward<Body>(body)();
    } catch (...) {
        logEscapedException(operation);
        return failure;
    }
}

template <class Body>
void lastResortVoid(const char* operation, Body&& body) noexcept {
    try {
        std::forward<Body>(body)();
    } catch (...) {
        logEscapedException(operation);
    }
}

}  // namespace tarq::wru2::detail
