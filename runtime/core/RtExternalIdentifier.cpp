/*
 * Builds the external field address from its parts or from another IIdentifier, and orders such
 * addresses for use as map keys.
 */
#include "runtime/core/RtExternalIdentifier.h"

#include <utility>

namespace mirtakrules_51_0 {

RtExternalIdentifier::RtExternalIdentifier(std::string path, std::vector<std::int32_t> indices,
                                           std::int32_t usb)
    : usb_(usb), indices_(std::move(indices)), path_(std::move(path)) {}

RtExternalIdentifier::RtExternalIdentifier(const IIdentifier& other)
    : usb_(other.getUsb()), indices_(other.getIndizes()), path_(other.getPfad()) {}

// The caller owns the returned object.
RtExternalIdentifier* RtExternalIdentifier::clone() const {
    return new RtExternalIdentifier(*this);
}

// Compares path, then sub-area number, then indices: with equal paths, sub-area 1 with indices [9]
// comes before sub-area 2 with [1].
bool operator<(const RtExternalIdentifier& a, const RtExternalIdentifier& b) {
    // std::string compares through char_traits<char>, which orders bytes as unsigned.
    if (const int byPath = a.getPfad().compare(b.getPfad()); byPath != 0) {
        return byPath < 0;
    }
    if (a.getUsb() != b.getUsb()) {
        return a.getUsb() < b.getUsb();
    }
    return a.getIndizes() < b.getIndizes();
}

}  // namespace mirtakrules_51_0
