// The print engine's view of a field address of a payload block. The host never
// deletes through it, so it has no destructor slot. Path and indices are returned
// as the run time's IIdentifier returns them, so that one address implements both.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarq::plugin2::iface {

class IPrintIdentifier {
public:
    virtual const std::string& getPfad() const = 0;
    virtual const std::vector<std::int32_t>& getIndizes() const = 0;
    virtual std::int32_t getUsb() const = 0;
    virtual std::string getKennung() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

}  // namespace tarq::plugin2::iface
