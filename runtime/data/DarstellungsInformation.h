// Display settings: texts by key and namespace that tell in which form a caller
// writes and reads values (decimal separator, yes/no texts, date form, conversions).
// A missing setting reads as the text "null", which therefore means "not given".
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace mirtakrules_51_0 {

class DarstellungsInformation {
public:
    // (key, namespace); ordered by key, then namespace, byte by byte.
    using Schluessel = std::pair<std::string, std::string>;
    using Eintraege = std::map<Schluessel, std::string>;

    DarstellungsInformation() = default;

    // Replaces the value the pair had; an empty key throws std::runtime_error and
    // leaves the settings unchanged.
    void setWert(const std::string& schluessel, const std::string& nameSpace,
                 const std::string& wert);
    void set(const std::string& schluessel, const std::string& wert);

    // The stored value, or a process-wide "null" when the pair has none.
    const std::string& getWert(const std::string& schluessel,
                               const std::string& nameSpace) const;
    const std::string& getWert(const std::string& schluessel) const;

    // Whether an entry exists, whatever its value (a stored "null" counts).
    bool hatWert(const std::string& schluessel, const std::string& nameSpace = {}) const;
    bool istLeer() const { return eintraege_.empty(); }
    const Eintraege& getEintraege() const { return eintraege_; }

private:
    // Carried over by copies; nothing reads it.
    std::int32_t reserviert_ = 0;
    Eintraege eintraege_;
};

}  // namespace mirtakrules_51_0
