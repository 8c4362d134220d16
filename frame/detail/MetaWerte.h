// Typed reads of the data type's meta values for the frame's services and steps:
// a value that is absent or of another type reads as "nothing", so callers decide
// what a missing value means instead of catching bad casts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <boost/any.hpp>

namespace mirtakrules_51_0 {
class IMetaContainer;
class IMetaDatenartVZApp;
class IMetaEntity;
class IMetaFeld;
}  // namespace mirtakrules_51_0

namespace tarq::wru2::detail {

// The value under `key`, or null when the entity does not define the key.
const boost::any* metaWert(const mirtakrules_51_0::IMetaEntity& entity, const std::string& key);

std::optional<std::string> metaText(const mirtakrules_51_0::IMetaEntity& entity, const std::string& key);
// Absent or of another type: false.
bool metaWahr(const mirtakrules_51_0::IMetaEntity& entity, const std::string& key);

// A list of entity pointers, given as the list itself or as a pointer to it.
template <class Entity>
std::vector<const Entity*> metaListe(const mirtakrules_51_0::IMetaEntity& entity, const std::string& key) {
    const boost::any* wert = metaWert(entity, key);
    if (wert == nullptr) return {};
    if (const auto* liste = boost::any_cast<std::vector<const Entity*>>(wert)) return *liste;
    if (const auto* zeiger = boost::any_cast<const std::vector<const Entity*>*>(wert)) {
        return *zeiger != nullptr ? **zeiger : std::vector<const Entity*>{};
    }
    if (const auto* zeiger = boost::any_cast<std::vector<const Entity*>*>(wert)) {
        return *zeiger != nullptr ? **zeiger : std::vector<const Entity*>{};
    }
    return {};
}

// The field or container that the meta data hold under the path; null for none.
// Errors of the meta data themselves (std::runtime_error) reach the caller.
const mirtakrules_51_0::IMetaFeld* findeMetaFeld(const mirtakrules_51_0::IMetaDatenartVZApp& meta,
                                                const std::string& pfad);
const mirtakrules_51_0::IMetaContainer* findeMetaContainer(const mirtakrules_51_0::IMetaDatenartVZApp& meta,
                                                          const std::string& pfad);

}  // namespace tarq::wru2::detail
