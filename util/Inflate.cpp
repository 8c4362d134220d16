#include "util/Inflate.h"

#include <zlib.h>

namespace tarq::util {

InflateResult inflateKnownSize(const unsigned char* data, std::size_t packedSize, std::size_t expectedSize,
                               std::string& out) {
    // At least one byte, so zlib gets a valid buffer for an empty text too.
    out.assign(expectedSize == 0 ? 1 : expectedSize, '\0');
    uLongf length = static_cast<uLongf>(expectedSize);
    const int status =
        ::uncompress(reinterpret_cast<Bytef*>(out.data()), &length, data, static_cast<uLong>(packedSize));
    out.resize(static_cast<std::size_t>(length));
    return {status, static_cast<std::size_t>(length)};
}

}  // namespace tarq::util
