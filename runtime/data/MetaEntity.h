// The key store that every metadata entity embeds: a fixed set of defined keys and
// the values set so far. Containers, fields and the data type forward to it.
#pragma once

#include "runtime/data/IMetaEntity.h"

#include <boost/any.hpp>

#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace mirtakrules_51_0 {

class MetaEntity : public IMetaEntity {
public:
    // The keys, a list of texts ended by a null pointer; duplicates collapse.
    explicit MetaEntity(const char* const* schluessel);

    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override;
    // A defined key without a stored value answers the shared empty value.
    const boost::any& getWert(const std::string& schluessel) const override;

    void setWert(const std::string& schluessel, const boost::any& wert);
    // Throws SchluesselNichtDefiniertException unless the key is defined.
    void pruefeSchluessel(const std::string& schluessel) const;

    // getWertParams for "Annotation": the annotation under the one string parameter,
    // or an empty value when the entity has none or not that one.
    boost::any getAnnotation(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const;

    // The process-wide empty value; references to it stay valid.
    static const boost::any& leererWert();

private:
    std::set<std::string> schluessel_;
    // Read for every key a rule, check or print asks, so hashed; references to the
    // values stay valid as others are added.
    std::unordered_map<std::string, boost::any> werte_;
};

}  // namespace mirtakrules_51_0
