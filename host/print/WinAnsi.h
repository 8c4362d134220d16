// Turns UTF-8 texts into the WinAnsi code page (Windows-1252) in which the engine
// prints with the base-14 fonts.
#pragma once

#include <string>
#include <string_view>

namespace tarq::print2::engine {

// A character outside the code page, or a byte that is not UTF-8, becomes "?";
// control characters are dropped.
std::string toWinAnsi(std::string_view utf8);

}  // namespace tarq::print2::engine
