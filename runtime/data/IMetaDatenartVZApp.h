// Metadata of one data type for one assessment period: the root of the entity tree.
// Besides the plain keys it answers parameterised queries for containers, fields
// and annotations through getWertParams.
#pragma once

#include "runtime/data/IMetaEntity.h"

#include <boost/any.hpp>

#include <string>
#include <vector>

namespace mirtakrules_51_0 {

class IMetaDatenartVZApp : public IMetaEntity {
public:
    // "MetaFeld", "MetaContainer", "MetaFeldEindeutig", "Annotation" and
    // "ALL_AnnotatedEntities" read their one string parameter; every other key
    // answers a copy of getWert and ignores the parameters.
    virtual boost::any getWertParams(const std::string& schluessel,
                                     const std::vector<boost::any>& parameter) const = 0;
};

}  // namespace mirtakrules_51_0
