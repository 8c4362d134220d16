// A resource carried inside the module: its stored bytes (zlib stream or the raw
// text) with the stored and the original size.
#pragma once

#include <cstddef>

namespace tarq::util {

struct EmbeddedResource {
    const unsigned char* data;
    std::size_t storedSize;
    std::size_t originalSize;
    bool compressed;
};

}  // namespace tarq::util
