// The state of one print that the engine hands to every hook, condition and
// formatter: the variable stores of the global and the current local scope and
// the services registered by name (among them the data-set service of the block).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "host/BaseObject.h"
#include "host/FormatStateVariables.h"

namespace tarq::print2 {

class FormatState {
public:
    // Starts with the global store and a first local context.
    FormatState() : global_(std::make_unique<FormatStateVariables>(kScopeGlobal, 0)) { openLocalContext(); }
    FormatState(const FormatState&) = delete;
    FormatState& operator=(const FormatState&) = delete;
    virtual ~FormatState() = default;

    // The store of a scope (kScopeGlobal, kScopeLocal); false, and `variables`
    // left alone, for another scope or one that is not available.
    virtual bool getVariables(int scope, FormatStateVariables*& variables) const {
        FormatStateVariables* store = storeOf(scope);
        if (store == nullptr) {
            return false;
        }
        variables = store;
        return true;
    }
    // The store that the current context writes its own state to; the engine
    // keeps it for the rest of the context, which here is the same store.
    virtual bool getVariablesForUpdate(int scope, FormatStateVariables*& variables) const {
        return getVariables(scope, variables);
    }
    // Null when no service has the name.
    virtual BaseIntrusivePtr<BaseObject> getService(const std::string& name) const {
        const auto it = services_.find(name);
        return it == services_.end() ? nullptr : it->second;
    }

    // Engine side: a fresh local context (a new id; earlier local values gone).
    void openLocalContext() {
        local_ = std::make_unique<FormatStateVariables>(kScopeLocal, ++lastContextId_, global_.get());
    }
    void registerService(const std::string& name, BaseIntrusivePtr<BaseObject> service) {
        services_[name] = std::move(service);
    }
    // Lets a test or an engine without such a scope withdraw it.
    void setScopeAvailable(int scope, bool available) {
        if (scope == kScopeGlobal) {
            globalAvailable_ = available;
        } else if (scope == kScopeLocal) {
            localAvailable_ = available;
        }
    }
    FormatStateVariables& global() { return *global_; }
    FormatStateVariables& local() { return *local_; }

private:
    FormatStateVariables* storeOf(int scope) const {
        if (scope == kScopeGlobal && globalAvailable_) {
            return global_.get();
        }
        if (scope == kScopeLocal && localAvailable_) {
            return local_.get();
        }
        return nullptr;
    }

    std::unique_ptr<FormatStateVariables> global_;
    std::unique_ptr<FormatStateVariables> local_;
    std::uint32_t lastContextId_ = 0;
    bool globalAvailable_ = true;
    bool localAvailable_ = true;
    std::map<std::string, BaseIntrusivePtr<BaseObject>> services_;
};

}  // namespace tarq::print2
