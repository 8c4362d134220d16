// The field address under which the payload reader stores a value: the element
// path and one occurrence index per path element; the reader never gives a
// sub-area, so the number is always -2.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/data/IIdentifier.h"

namespace mirtakrules_51_0 {

class QXMLIdentifierImpl : public IIdentifier {
public:
    QXMLIdentifierImpl(std::string pfad, std::vector<std::int32_t> indizes);
    QXMLIdentifierImpl(const QXMLIdentifierImpl&) = default;
    // Copies path and indices; the sub-area number of `other` is not kept.
    explicit QXMLIdentifierImpl(const IIdentifier& other);

    const std::string& getPfad() const override { return pfad_; }
    const std::vector<std::int32_t>& getIndizes() const override { return indizes_; }
    std::int32_t getUsb() const override { return kKeinUsb; }
    IIdentifier* clone() const override;
    // Takes another path and index list, keeping the storage it has.
    void setze(const std::string& pfad, const std::vector<std::int32_t>& indizes);

    bool operator==(const QXMLIdentifierImpl& other) const;
    // By path bytes, then the indices over the shorter vector, then the sub-area number.
    bool operator<(const QXMLIdentifierImpl& other) const;

    static constexpr std::int32_t kKeinUsb = -2;

private:
    std::string pfad_;
    std::vector<std::int32_t> indizes_;
};

}  // namespace mirtakrules_51_0
