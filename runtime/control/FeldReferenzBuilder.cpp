/*
 * Collects the parts of a field reference through setters that return the builder, so that calls
 * can be chained, and hands them all to the FeldReferenz constructor in build(). Index ranges
 * accumulate in call order, whereas the other setters overwrite what was set before.
 */
#include "runtime/control/FeldReferenzBuilder.h"

#include <utility>

namespace mirtakrules_51_0 {

FeldReferenzBuilder::FeldReferenzBuilder()
    : usbBereich_{0, 0}, relativ_(0), kontext_(nullptr), flag_(0) {}

FeldReferenzBuilder& FeldReferenzBuilder::setFeld(std::string feld) {
    feld_ = std::move(feld);
    return *this;
}

FeldReferenzBuilder& FeldReferenzBuilder::setRelativ(std::int32_t relativ) {
    relativ_ = relativ;
    return *this;
}

FeldReferenzBuilder& FeldReferenzBuilder::setUsb(std::int32_t usb) {
    return setUsb(usb, usb);
}

FeldReferenzBuilder& FeldReferenzBuilder::setUsb(std::int32_t start, std::int32_t end) {
    usbBereich_ = LayerSpec{start, end};
    return *this;
}

FeldReferenzBuilder& FeldReferenzBuilder::addIndex(std::int32_t index) {
    return addIndex(index, index);
}

// One call adds one level: addIndex(2) followed by addIndex(1, 5) gives the ranges (2, 2) and (1,
// 5), in that order.
FeldReferenzBuilder& FeldReferenzBuilder::addIndex(std::int32_t start, std::int32_t end) {
    indexBereiche_.push_back(LayerSpec{start, end});
    return *this;
}

FeldReferenzBuilder& FeldReferenzBuilder::setAttribut(std::string attribut) {
    attribut_ = std::move(attribut);
    return *this;
}

FeldReferenzBuilder& FeldReferenzBuilder::setSemanticIndexTemplate(const SemanticIndexTemplate& vorlage) {
    semantic_ = vorlage;
    return *this;
}

FeldReferenzBuilder& FeldReferenzBuilder::setSemanticIndexTemplate(const std::string& literal) {
    return setSemanticIndexTemplate(SemanticIndexTemplate(literal));
}

FeldReferenzBuilder& FeldReferenzBuilder::setSemanticIndexTemplate(const FeldReferenz& referenz) {
    return setSemanticIndexTemplate(SemanticIndexTemplate(referenz));
}

FeldReferenzBuilder& FeldReferenzBuilder::setKontext(const IIterationsFilter* kontext) {
    kontext_ = kontext;
    return *this;
}

FeldReferenzBuilder& FeldReferenzBuilder::setFlag(std::int32_t flag) {
    flag_ = static_cast<std::uint8_t>(flag & 0xFF);
    return *this;
}

FeldReferenzBuilder& FeldReferenzBuilder::setFeldReferenz(const FeldReferenz& referenz) {
    feld_ = referenz.getPfad();
    usbBereich_ = referenz.getUsbBereich();
    // Replaces the levels collected so far, so an addIndex() after this call appends behind those
    // of the reference.
    indexBereiche_ = referenz.getIndexBereiche();
    // Stored as 1 or 0 because build() compares with 1; any other number counts as absolute.
    relativ_ = referenz.isRelativ() ? 1 : 0;
    attribut_ = referenz.getAttribut();
    flag_ = referenz.getFlag() ? 1 : 0;
    return *this;
}

FeldReferenzBuilder& FeldReferenzBuilder::ersetzeOffeneIndizes(std::int32_t n) {
    for (LayerSpec& bereich : indexBereiche_) {
        // Only the start decides, and the old end is dropped: with n = 3, a range from
        // IndexFromState to 7 becomes (3, 3).
        if (bereich.start == IndexFromState) {
            bereich = LayerSpec{n, n};
        }
    }
    return *this;
}

FeldReferenz FeldReferenzBuilder::build() const {
    return FeldReferenz(feld_, usbBereich_, indexBereiche_, semantic_, relativ_ == 1, attribut_, kontext_, flag_);
}

}  // namespace mirtakrules_51_0
