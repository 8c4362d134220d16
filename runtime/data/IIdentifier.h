// A field address of a payload as the run time sees it: the element path from the
// data type's root, one occurrence index per path element (counted from 1) and the
// sub-area number (-2 for none).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mirtakrules_51_0 {

class IIdentifier {
public:
    virtual ~IIdentifier() = default;

    virtual const std::string& getPfad() const = 0;
    virtual const std::vector<std::int32_t>& getIndizes() const = 0;
    virtual std::int32_t getUsb() const = 0;
    // A copy that outlives this address; the caller owns it.
    virtual IIdentifier* clone() const = 0;
};

}  // namespace mirtakrules_51_0
