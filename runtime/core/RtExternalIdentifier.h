// The run time's field address toward the outside: the full element path from the
// data type's root, one occurrence index per path level and the sub-area number.
// The data and result interfaces receive it; the data store keys ordered maps by it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/IndexCodes.h"
#include "runtime/data/IIdentifier.h"

namespace mirtakrules_51_0 {

class RtExternalIdentifier : public IIdentifier {
public:
    RtExternalIdentifier(std::string path, std::vector<std::int32_t> indices, std::int32_t usb);
    // Reads path, indices and sub-area number through the interface and copies them.
    explicit RtExternalIdentifier(const IIdentifier& other);
    RtExternalIdentifier(const RtExternalIdentifier&) = default;
    RtExternalIdentifier(RtExternalIdentifier&&) noexcept = default;
    RtExternalIdentifier& operator=(const RtExternalIdentifier&) = default;
    RtExternalIdentifier& operator=(RtExternalIdentifier&&) noexcept = default;
    ~RtExternalIdentifier() override = default;

    const std::string& getPfad() const override { return path_; }
    const std::vector<std::int32_t>& getIndizes() const override { return indices_; }
    std::int32_t getUsb() const override { return usb_; }
    RtExternalIdentifier* clone() const override;
    virtual void setUsb(std::int32_t usb) { usb_ = usb; }

private:
    std::int32_t usb_;
    std::vector<std::int32_t> indices_;
    std::string path_;
};

// Path bytes (unsigned, a proper prefix first), then sub-area number, then the
// indices element by element (a proper prefix first).
bool operator<(const RtExternalIdentifier& a, const RtExternalIdentifier& b);

}  // namespace mirtakrules_51_0
