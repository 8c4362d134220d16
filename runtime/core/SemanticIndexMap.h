// For groups with an index field (a field whose value names the group occurrence,
// such as a person number): which occurrence holds which value, which instances had
// a rejected index field, and which index fields must take their standard value.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/RtInternalIdentifier.h"

namespace mirtakrules_51_0 {

class RtDaten;
struct IMetaDataValidierung;

class SemanticIndexMap {
public:
    using Instanz = std::vector<std::int32_t>;
    using WertZuVorkommen = std::map<std::string, std::int32_t>;

    // The metadata are not owned and must outlive the map.
    explicit SemanticIndexMap(const IMetaDataValidierung& metaDaten);

    // Records the value when the identifier names an index field; registers the
    // group occurrences in any case.
    void putValue(const RtInternalIdentifier& identifier, const std::string& wert);
    void addInstance(const RtInternalIdentifier& identifier);
    bool isRegisteredInstance(const RtInternalIdentifier& identifier) const;
    // Null when nothing is recorded for the group instance.
    const WertZuVorkommen* findValues(const std::string& gruppenPfad, const Instanz& elternInstanz) const;
    // The group occurrence whose index field holds the value; IndexNotFound else.
    std::int32_t lookupIndex(const std::string& gruppenPfad, const Instanz& elternInstanz,
                             const std::string& wert) const;
    // Index fields of single group occurrences without a value whose format has a
    // standard value; ends the use of the occurrence records. Called once.
    std::set<RtInternalIdentifier> identifiersNeedingStandardValue();

private:
    void recordValue(const RtInternalIdentifier& identifier, const std::string& wert);
    void registerOccurrences(const RtInternalIdentifier& identifier);
    const std::set<std::string>& indexFeldPfade(const std::string& gruppenPfad);
    std::string normalisiere(const std::string& uniqueName, const std::string& wert) const;

    const IMetaDataValidierung& metaDaten_;
    std::map<std::string, std::map<Instanz, WertZuVorkommen>> werte_;
    std::map<std::string, std::map<Instanz, std::set<std::int32_t>>> vorkommen_;
    std::map<std::string, std::set<std::string>> indexFeldPfade_;
    std::map<std::string, std::set<Instanz>> registrierteInstanzen_;
};

// Whether a rule may use the identifier: false when it, the field its semantic
// index refers to, or the index field that resolves it carries a formal error.
bool isFormallyValid(const RtInternalIdentifier& identifier, const RtDaten& daten, bool mitContainern);

}  // namespace mirtakrules_51_0
