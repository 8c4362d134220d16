// The engine's messages go to the stand-in host's logger, when there is one.
#pragma once

#include <cstdint>
#include <string>

namespace tarq::print2::engine::detail {

void engineLog(std::int32_t level, const std::string& text);

}  // namespace tarq::print2::engine::detail
