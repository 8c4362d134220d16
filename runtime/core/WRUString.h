// Text rule value: the bytes of a field (UTF-8) with the unknown and undefined flags.
// Sets of texts order and compare by the text alone.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "runtime/core/WRUValue.h"

namespace mirtakrules_51_0 {

class WRUString : public WRUValue {
public:
    constexpr WRUString(std::string text, bool unknown, bool undefined)
        : text(std::move(text)), unknown(unknown), undefined(undefined) {}
    // For literals; also lets the shared constants be built before any dynamic
    // initialisation.
    constexpr WRUString(const char* text, bool unknown, bool undefined)
        : text(text), unknown(unknown), undefined(undefined) {}

    bool isUndefined() const override { return undefined; }
    bool isUnknown() const override { return unknown; }
    bool hasValue() const override { return !text.empty(); }

    const std::string& getText() const noexcept { return text; }

    bool operator<(const WRUString& other) const noexcept { return text < other.text; }
    bool operator==(const WRUString& other) const noexcept { return text == other.text; }

    // Unknown only when both parts are unknown; undefined when either is.
    WRUString operator+(const WRUString& other) const;
    // A stated text makes the result known.
    WRUString append(std::string_view plain) const;

private:
    std::string text;
    bool unknown;
    bool undefined;
};

// Value of an addressable field without text.
extern const WRUString UNKNOWN_STRING;
// Value of a field that cannot exist.
extern const WRUString UNDEFINED_STRING;

}  // namespace mirtakrules_51_0
