// Typed reads of the data type's meta values for the frame's services and steps,
// and the one way they ask for the field or container under a path: a value that
// is absent or of another type reads as "nothing", so callers decide what a
// missing value means instead of catching bad casts.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "runtime/data/IMetaContainer.h"
#include "runtime/data/IMetaFeld.h"

namespace mirtakrules_51_0 {
class IMetaDatenartVZApp;
class IMetaEntity;
}  // namespace mirtakrules_51_0

namespace tarq::wru2::detail {

// The value under `key`, or null when the entity does not define the key.
const boost::any* metaWert(const mirtakrules_51_0::IMetaEntity& entity, const std::string& key);

std::optional<std::string> metaText(const mirtakrules_51_0::IMetaEntity& entity, const std::string& key);
// The entity's own text under `key`, or the empty text when there is none.
const std::string& metaTextOderLeer(const mirtakrules_51_0::IMetaEntity& entity, const std::string& key);
// Absent or of another type: false.
bool metaWahr(const mirtakrules_51_0::IMetaEntity& entity, const std::string& key);

// The list of entity pointers under `key`, given as the list itself or as a
// pointer to it; a view of the entity's own list, so asking copies nothing.
// Empty when there is none.
template <class Entity>
std::span<const Entity* const> metaListe(const mirtakrules_51_0::IMetaEntity& entity, const std::string& key) {
    using Liste = std::vector<const Entity*>;
    const boost::any* wert = metaWert(entity, key);
    const Liste* liste = nullptr;
    if (wert == nullptr) {
        return {};
    } else if (const auto* selbst = boost::any_cast<Liste>(wert)) {
        liste = selbst;
    } else if (const auto* zeiger = boost::any_cast<const Liste*>(wert)) {
        liste = *zeiger;
    } else if (const auto* veraenderbar = boost::any_cast<Liste*>(wert)) {
        liste = *veraenderbar;
    }
    if (liste == nullptr) return {};
    return *liste;
}

// Asks the meta data for the field or the container under path after path, as
// the steps do for every field of a block; the one-element parameter list is kept
// and refilled, so a question copies no path into new storage. Errors of the meta
// data themselves (std::runtime_error) reach the caller.
class MetaAbfrage {
public:
    // The meta data must outlive the query.
    explicit MetaAbfrage(const mirtakrules_51_0::IMetaDatenartVZApp& meta);
    // The query points into its own parameter list, so it stays where it is made.
    MetaAbfrage(const MetaAbfrage&) = delete;
    MetaAbfrage& operator=(const MetaAbfrage&) = delete;

    // Null when the meta data hold none under the path, or answer with anything
    // else than a field or container.
    const mirtakrules_51_0::IMetaFeld* feld(const std::string& pfad) {
        return alsEntity<mirtakrules_51_0::IMetaFeld>(frageFeld(pfad));
    }
    const mirtakrules_51_0::IMetaContainer* container(const std::string& pfad) {
        return alsEntity<mirtakrules_51_0::IMetaContainer>(frageContainer(pfad));
    }
    // As feld, but an answer of another kind throws boost::bad_any_cast: for callers
    // that count it as a fault of the meta data, not as an unknown field.
    const mirtakrules_51_0::IMetaFeld* feldStreng(const std::string& pfad) {
        const boost::any antwort = frageFeld(pfad);
        return antwort.empty() ? nullptr : boost::any_cast<const mirtakrules_51_0::IMetaFeld*>(antwort);
    }

private:
    // A question is asked for every field of a block: the casts stay inline and the
    // text to fill is found once.
    template <class Entity>
    static const Entity* alsEntity(const boost::any& antwort) {
        const auto* zeiger = boost::any_cast<const Entity*>(&antwort);
        return zeiger != nullptr ? *zeiger : nullptr;
    }
    const std::vector<boost::any>& mitPfad(const std::string& pfad) {
        // Assigning to the text keeps its storage.
        *pfad_ = pfad;
        return parameter_;
    }
    boost::any frageFeld(const std::string& pfad);
    boost::any frageContainer(const std::string& pfad);

    const mirtakrules_51_0::IMetaDatenartVZApp& meta_;
    std::vector<boost::any> parameter_;
    std::string* pfad_;  // the text that parameter_ holds
};

}  // namespace tarq::wru2::detail
