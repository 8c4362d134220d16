// The fluent builder through which every generated rule makes its field
// references: field, relative flag, sub-area range, one range per index level, and
// optionally attribute, semantic index template, filter and parent-state flag.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/FeldReferenz.h"

namespace mirtakrules_51_0 {

class FeldReferenzBuilder {
public:
    FeldReferenzBuilder();

    FeldReferenzBuilder& setFeld(std::string feld);
    // 1: a field id relative to the rule's context; 0: an absolute path.
    FeldReferenzBuilder& setRelativ(std::int32_t relativ);
    FeldReferenzBuilder& setUsb(std::int32_t usb);
    FeldReferenzBuilder& setUsb(std::int32_t start, std::int32_t end);
    FeldReferenzBuilder& addIndex(std::int32_t index);
    FeldReferenzBuilder& addIndex(std::int32_t start, std::int32_t end);
    FeldReferenzBuilder& setAttribut(std::string attribut);
    FeldReferenzBuilder& setSemanticIndexTemplate(const SemanticIndexTemplate& vorlage);
    FeldReferenzBuilder& setSemanticIndexTemplate(const std::string& literal);
    FeldReferenzBuilder& setSemanticIndexTemplate(const FeldReferenz& referenz);
    // Not owned; must outlive every reference built.
    FeldReferenzBuilder& setKontext(const IIterationsFilter* kontext);
    // Only the low byte is kept.
    FeldReferenzBuilder& setFlag(std::int32_t flag);
    // Path, ranges, relative flag, attribute and flag of the reference; the
    // semantic part and the filter stay.
    FeldReferenzBuilder& setFeldReferenz(const FeldReferenz& referenz);
    // Every index range whose start is "e" becomes (n, n).
    FeldReferenzBuilder& ersetzeOffeneIndizes(std::int32_t n);

    // Leaves the builder unchanged, so it can build again.
    FeldReferenz build() const;

private:
    std::string feld_;
    LayerSpec usbBereich_;
    std::vector<LayerSpec> indexBereiche_;
    SemanticIndexTemplate semantic_;
    std::int32_t relativ_;
    std::string attribut_;
    const IIterationsFilter* kontext_;
    std::uint8_t flag_;
};

}  // namespace mirtakrules_51_0
