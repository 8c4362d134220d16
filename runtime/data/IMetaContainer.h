// Metadata of one container (group element) of the payload: its path, child
// containers and fields, occurrence limits, sub-area index field and index fields.
#pragma once

#include "runtime/data/IMetaEntity.h"

#include <boost/any.hpp>

#include <string>
#include <vector>

namespace mirtakrules_51_0 {

class IMetaContainer : public IMetaEntity {
public:
    // "Annotation" reads its one string parameter; every other key answers a copy
    // of getWert and ignores the parameters.
    virtual boost::any getWertParams(const std::string& schluessel,
                                     const std::vector<boost::any>& parameter) const = 0;
};

}  // namespace mirtakrules_51_0
