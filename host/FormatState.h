// The state of one print that the engine hands to every hook, condition and
// formatter: the variable stores of the global and the current local scope and
// the services registered by name (among them the data-set service of the block).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
    // keeps it for the rest of the context: inside a block the block's store, which
    // outlives the contexts of its fields, else the local store itself.
    virtual bool getVariablesForUpdate(int scope, FormatStateVariables*& variables) const {
        if (scope == kScopeLocal && localAvailable_ && !blocks_.empty()) {
            variables = blocks_.back().get();
            return true;
        }
        return getVariables(scope, variables);
    }
    // Null when no service has the name.
    virtual BaseIntrusivePtr<BaseObject> getService(const std::string& name) const {
        const auto it = services_.find(name);
        return it == services_.end() ? nullptr : it->second;
    }

    // Engine side: a fresh local context (a new id; earlier local values gone).
    // Inside a block it reads through to the block's store.
    void openLocalContext() {
        const FormatStateVariables* enclosing = blocks_.empty() ? global_.get() : blocks_.back().get();
        ownLocal_ = std::make_unique<FormatStateVariables>(kScopeLocal, ++lastContextId_, enclosing);
        local_ = ownLocal_.get();
    }
    // Engine side: a block begins. Its store reads through to the enclosing block's
    // and is the local store until the first context inside the block opens.
    void openBlockContext() {
        const FormatStateVariables* enclosing = blocks_.empty() ? global_.get() : blocks_.back().get();
        blocks_.push_back(std::make_unique<FormatStateVariables>(kScopeLocal, ++lastContextId_, enclosing));
        ownLocal_.reset();
        local_ = blocks_.back().get();
    }
    // Engine side: the innermost block ends; its store becomes the local one again
    // (or a fresh context outside every block).
    void closeBlockContext() {
        if (blocks_.empty()) {
            return;
        }
        blocks_.pop_back();
        if (blocks_.empty()) {
            openLocalContext();
        } else {
            ownLocal_.reset();
            local_ = blocks_.back().get();
        }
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
            return local_;
        }
        return nullptr;
    }

    std::unique_ptr<FormatStateVariables> global_;
    std::vector<std::unique_ptr<FormatStateVariables>> blocks_;
    std::unique_ptr<FormatStateVariables> ownLocal_;
    FormatStateVariables* local_ = nullptr;
    std::uint32_t lastContextId_ = 0;
    bool globalAvailable_ = true;
    bool localAvailable_ = true;
    std::map<std::string, BaseIntrusivePtr<BaseObject>> services_;
};

}  // namespace tarq::print2
