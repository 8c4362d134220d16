// Common face of every metadata entity (data type, container, field): it answers
// questions by German key with a type-erased value. Readers cast the value to the
// exact type the key carries; a wrong type or an empty value fails the cast.
#pragma once

#include <boost/any.hpp>

#include <set>
#include <string>

namespace mirtakrules_51_0 {

class IMetaEntity {
public:
    virtual ~IMetaEntity() = default;

    // The keys this entity defines; fixed when it is built.
    virtual const std::set<std::string>& getSchluessel() const = 0;
    virtual const std::string& getName() const = 0;
    // The value under a defined key (empty when it carries nothing); an undefined
    // key throws SchluesselNichtDefiniertException.
    virtual const boost::any& getWert(const std::string& schluessel) const = 0;
};

}  // namespace mirtakrules_51_0
