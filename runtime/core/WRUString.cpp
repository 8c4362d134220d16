/*
 * Joins rule texts byte by byte and derives the flags of the result from those of the parts.
 */
#include "runtime/core/WRUString.h"

namespace mirtakrules_51_0 {

WRUString WRUString::operator+(const WRUString& other) const {
    return WRUString(text + other.text, unknown && other.unknown, undefined || other.undefined);
}

WRUString WRUString::append(std::string_view plain) const {
    std::string joined = text;
    joined.append(plain);
    // Appending an empty text leaves an unknown value unknown.
    return WRUString(std::move(joined), unknown && plain.empty(), undefined);
}

}  // namespace mirtakrules_51_0
