// The base of a template's fixation class: the engine calls `fixate` once per
// block with the fixation element's parameters and the export map, and the class
// reaches the block and the variable stores through the protected helpers.
#pragma once

#include <string>

#include "host/BaseObject.h"
#include "host/DataSetServiceTARQDataImpl.h"
#include "host/FormatState.h"
#include "host/FormatStateVariables.h"
#include "host/SimplyTypedMap.h"

namespace tarq::print2 {

class FormatFixationExternalClass : public BaseObject {
public:
    virtual void fixate(FormatState& state, BaseIntrusivePtr<BaseObject> context, const SimplyTypedMap& parameters,
                        SimplyTypedMap& exports) = 0;
    virtual void fixationHook() = 0;
    // Writes prefix + the field's value under `variable`; a field the data-set
    // service does not know writes nothing and answers `optional`.
    virtual bool exportDataField(FormatState& state, const std::string& fieldPath, SimplyTypedMap& exports,
                                 const std::string& variable, bool optional, const std::string& prefix) {
        BaseIntrusivePtr<DataSetServiceTARQDataImpl> service;
        BaseIntrusivePtr<DataField> field;
        if (!getDataSetService(state, service) || !service->findDataField(fieldPath, field) || !field) {
            return optional;
        }
        exports.setStringVariable(variable, prefix + field->getWert());
        return true;
    }

protected:
    // False, and `service` left alone, when the state holds no data-set service.
    bool getDataSetService(const FormatState& state, BaseIntrusivePtr<DataSetServiceTARQDataImpl>& service) const {
        BaseIntrusivePtr<BaseObject> found = state.getService(DataSetServiceTARQDataImpl::getDataSetServiceName());
        auto* typed = dynamic_cast<DataSetServiceTARQDataImpl*>(found.get());
        if (typed == nullptr) {
            return false;
        }
        service = typed;
        return true;
    }
    bool getVariables(const FormatState& state, int scope, FormatStateVariables*& variables) const {
        return state.getVariables(scope, variables);
    }
};

}  // namespace tarq::print2
