/*
 * Builds, copies, orders and compares field addresses made of a path and its occurrence indices.
 * Copying from another address type reads it through the IIdentifier getters, and a sub-area
 * number it may have does not survive the copy.
 */
#include "runtime/data/QXMLIdentifierImpl.h"

#include <algorithm>
#include <utility>

namespace mirtakrules_51_0 {

QXMLIdentifierImpl::QXMLIdentifierImpl(std::string pfad, std::vector<std::int32_t> indizes)
    : pfad_(std::move(pfad)), indizes_(std::move(indizes)) {}

QXMLIdentifierImpl::QXMLIdentifierImpl(const IIdentifier& other)
    : pfad_(other.getPfad()), indizes_(other.getIndizes()) {}

// The caller owns the returned object and must delete it; Entity::addChild in the writer puts such
// a copy into a unique_ptr at once.
IIdentifier* QXMLIdentifierImpl::clone() const { return new QXMLIdentifierImpl(*this); }

void QXMLIdentifierImpl::setze(const std::string& pfad, const std::vector<std::int32_t>& indizes) {
    pfad_.assign(pfad);
    indizes_.assign(indizes.begin(), indizes.end());
}

bool QXMLIdentifierImpl::operator==(const QXMLIdentifierImpl& other) const {
    return pfad_ == other.pfad_ && indizes_ == other.indizes_ && getUsb() == other.getUsb();
}

bool QXMLIdentifierImpl::operator<(const QXMLIdentifierImpl& other) const {
    if (pfad_ != other.pfad_) return pfad_ < other.pfad_;
    const std::size_t n = std::min(indizes_.size(), other.indizes_.size());
    for (std::size_t k = 0; k < n; ++k) {
        if (indizes_[k] != other.indizes_[k]) return indizes_[k] < other.indizes_[k];
    }
    return getUsb() < other.getUsb();
}

}  // namespace mirtakrules_51_0
