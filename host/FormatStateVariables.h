// The engine's variable store of one scope: 1 holds the global variables of a
// print, 2 the local ones of the current template context. A local store reads
// through to the global one for names it does not hold itself, and writes only
// to itself, so a context can shadow a template variable without changing it.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <variant>

namespace tarq::print2 {

inline constexpr int kScopeGlobal = 1;
inline constexpr int kScopeLocal = 2;

class FormatStateVariables {
public:
    // `enclosing` (not owned) is asked for names this store does not hold.
    FormatStateVariables(int scope, std::uint32_t contextId, const FormatStateVariables* enclosing = nullptr)
        : scope_(scope), contextId_(contextId), enclosing_(enclosing) {}
    FormatStateVariables(const FormatStateVariables&) = delete;
    FormatStateVariables& operator=(const FormatStateVariables&) = delete;
    virtual ~FormatStateVariables() = default;

    // Each getter answers false, and leaves the target as it was, for a name that
    // is not defined or holds a value of another kind; an unsigned value reads as
    // an int when it fits, and a non-negative int as an unsigned.
    virtual bool getStringVariable(const std::string& name, std::string& value) const {
        const Value* found = find(name);
        if (found == nullptr || !std::holds_alternative<std::string>(*found)) {
            return false;
        }
        value = std::get<std::string>(*found);
        return true;
    }
    virtual bool getIntVariable(const std::string& name, int& value) const {
        const Value* found = find(name);
        if (found == nullptr) {
            return false;
        }
        if (const auto* i = std::get_if<int>(found)) {
            value = *i;
            return true;
        }
        if (const auto* u = std::get_if<std::uint32_t>(found);
            u != nullptr && *u <= static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
            value = static_cast<int>(*u);
            return true;
        }
        return false;
    }
    virtual bool getUnsignedVariable(const std::string& name, std::uint32_t& value) const {
        const Value* found = find(name);
        if (found == nullptr) {
            return false;
        }
        if (const auto* u = std::get_if<std::uint32_t>(found)) {
            value = *u;
            return true;
        }
        if (const auto* i = std::get_if<int>(found); i != nullptr && *i >= 0) {
            value = static_cast<std::uint32_t>(*i);
            return true;
        }
        return false;
    }
    // Each setter replaces the value and kind the name had in this store.
    virtual void setStringVariable(const std::string& name, const std::string& value) { values_[name] = value; }
    virtual void setIntVariable(const std::string& name, int value) { values_[name] = value; }
    virtual void setUnsignedVariable(const std::string& name, std::uint32_t value) { values_[name] = value; }
    // Defined here or in an enclosing store, whatever its kind.
    virtual bool isVariableDefined(const std::string& name) const { return find(name) != nullptr; }
    virtual std::uint32_t getContextId() const { return contextId_; }

    int getScope() const { return scope_; }
    void removeVariable(const std::string& name) { values_.erase(name); }
    // Engine side: whether this store itself holds the name, and the store it reads
    // through to (null for the global one), so that the engine can search its
    // scopes in its own order.
    bool holdsVariable(const std::string& name) const { return values_.count(name) != 0; }
    const FormatStateVariables* getEnclosing() const { return enclosing_; }

private:
    using Value = std::variant<std::string, int, std::uint32_t>;

    const Value* find(const std::string& name) const {
        const auto it = values_.find(name);
        if (it != values_.end()) {
            return &it->second;
        }
        return enclosing_ != nullptr ? enclosing_->find(name) : nullptr;
    }

    int scope_;
    std::uint32_t contextId_;
    const FormatStateVariables* enclosing_;
    std::map<std::string, Value> values_;
};

}  // namespace tarq::print2
