// Unpacks a zlib stream whose original size is known beforehand, as the build
// stores the embedded texts and tables; callers decide what a failure means.
#pragma once

#include <cstddef>
#include <string>

namespace tarq::util {

struct InflateResult {
    int status;        // zlib's code, Z_OK on success
    std::size_t size;  // bytes written
};

// `out` holds what zlib wrote; the stream is only complete when the status is Z_OK
// and the size equals `expectedSize`.
InflateResult inflateKnownSize(const unsigned char* data, std::size_t packedSize, std::size_t expectedSize,
                               std::string& out);

}  // namespace tarq::util
