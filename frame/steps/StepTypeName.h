// The fixed type name by which `isNamed` finds a step class in a step tree, and the
// base that gives every leaf step (one without children) its `isNamed`.
#pragma once

#include <string>
#include <typeinfo>

namespace tarq::wru2 {

// "class " followed by the fully qualified class name, as "class tarq::wru2::CheckStNr".
std::string stepTypeName(const std::type_info& type);

// A step without children: it counts 1 when the text is its own type name.
template <class Interface>
class LeafStep : public Interface {
public:
    unsigned isNamed(const std::string& name) const override {
        return name == stepTypeName(typeid(*this)) ? 1U : 0U;
    }
};

}  // namespace tarq::wru2
