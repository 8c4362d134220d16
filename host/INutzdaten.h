// The host's view of a request's payload: the plug-in's own block list, owned by
// the request once handed over and deleted through this interface. The host reads
// the blocks through it without knowing the plug-in's classes.
#pragma once

#include <cstddef>

namespace tarq::plugin2::iface {

class INutzdatenblock;

class INutzdaten {
public:
    virtual ~INutzdaten() = default;
    // Writes the list to the host log.
    virtual void dump() const = 0;
    // The blocks in envelope order, counted from 0; an index not below the count
    // throws std::out_of_range.
    virtual std::size_t getAnzahlBloecke() const = 0;
    virtual const INutzdatenblock& getNutzdatenblock(std::size_t index) const = 0;
};

}  // namespace tarq::plugin2::iface
