// Common face of the rule values (texts, dates, exact numbers): every value a rule
// reads, writes as a literal or derives carries flags that say how far it can be
// trusted, and comparisons turn those flags into three-valued results.
#pragma once

namespace mirtakrules_51_0 {

class WRUValue {
public:
    constexpr WRUValue() noexcept = default;
    constexpr WRUValue(const WRUValue&) noexcept = default;
    constexpr WRUValue& operator=(const WRUValue&) noexcept = default;
    constexpr virtual ~WRUValue() = default;

    // The value comes from a field that cannot exist, or from such a value.
    virtual bool isUndefined() const = 0;
    // The value held is a placeholder for one that was not stated.
    virtual bool isUnknown() const = 0;
    virtual bool hasValue() const = 0;
};

}  // namespace mirtakrules_51_0
