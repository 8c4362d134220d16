/*
 * Presents metadata whose names are stored substituted under the payload's names. Containers and
 * fields are wrapped on demand by the two wrapper() methods, which keep one wrapper per wrapped
 * object, so the same object yields the same pointer. Values that hold names or child lists are
 * answered by the wrappers, and other keys go through to the wrapped object. Lookups by name
 * substitute the name first and wrap the answer.
 */
#include "runtime/data/EBilanzMetaDatenartVZApp.h"

#include "runtime/data/EBilanzIdentifier.h"

#include <stdexcept>

namespace mirtakrules_51_0 {

namespace {

const std::string kName = "Name";
const std::string kUniqueName = "UniqueName";
const std::string kPfadName = "PfadName";
const std::string kContainerListe = "ContainerListe";
const std::string kFelderListe = "FelderListe";
const std::string kIndexFields = "IndexFields";

using ContainerListe = std::vector<const IMetaContainer*>;
using FelderListe = std::vector<const IMetaFeld*>;

// The wrappers of a wrapped list; empty when the value is not such a list.
template <typename Liste>
boost::any wrappeListe(const boost::any& wert, const EBilanzMetaDatenartVZApp& metadaten) {
    // The pointer form of any_cast gives null on another type instead of throwing, so a missing or
    // different value turns into an empty result.
    const auto* liste = boost::any_cast<Liste>(&wert);
    if (liste == nullptr) {
        return {};
    }
    Liste wrapper;
    for (const auto* eintrag : *liste) {
        wrapper.push_back(metadaten.wrapper(eintrag));
    }
    return wrapper;
}

const std::string& einText(const std::vector<boost::any>& parameter) {
    if (parameter.size() != 1) {
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    }
    // Throws boost::bad_any_cast when the single parameter is not a std::string.
    return boost::any_cast<const std::string&>(parameter.front());
}

}  // namespace

namespace detail {
const boost::any& WiederhergestellterText::wert(const IMetaEntity& entity, const std::string& schluessel) const {
    // Restores the text once, even with several threads asking, and later calls return the stored
    // value without looking at the key. One object must therefore serve a single entity and key.
    // If reading the text throws, the flag stays unset and the next call tries again.
    std::call_once(flag_, [&] {
        wert_ = stelleSonderzeichenHer(boost::any_cast<const std::string&>(entity.getWert(schluessel)));
    });
    return wert_;
}
}  // namespace detail

const std::string& EBilanzMetaFeld::getName() const {
    return boost::any_cast<const std::string&>(getWert(kName));
}

const boost::any& EBilanzMetaFeld::getWert(const std::string& schluessel) const {
    if (schluessel == kName) {
        return name_.wert(feld_, schluessel);
    }
    if (schluessel == kUniqueName) {
        return uniqueName_.wert(feld_, schluessel);
    }
    if (schluessel == kPfadName) {
        return pfadName_.wert(feld_, schluessel);
    }
    // Keys that hold no name need no translation and come straight from the wrapped field.
    return feld_.getWert(schluessel);
}

EBilanzMetaContainer::EBilanzMetaContainer(const IMetaContainer& container,
                                           const EBilanzMetaDatenartVZApp& metadaten)
    : container_(container), metadaten_(metadaten) {
    // Wrapping the child containers constructs their wrappers in turn, so building one container
    // builds the whole tree below it.
    containerListe_ = wrappeListe<ContainerListe>(container.getWert(kContainerListe), metadaten);
    felderListe_ = wrappeListe<FelderListe>(container.getWert(kFelderListe), metadaten);
    const auto& indexWert = container.getWert(kIndexFields);
    const FelderListe* indexFelder = nullptr;
    // The index fields come as a pointer to a list, not as a list. any_cast matches the type
    // exactly, so the const and the non-const pointer have to be tried separately.
    if (const auto* p = boost::any_cast<FelderListe*>(&indexWert)) {
        indexFelder = *p;
    } else if (const auto* q = boost::any_cast<const FelderListe*>(&indexWert)) {
        indexFelder = *q;
    }
    if (indexFelder != nullptr) {
        for (const auto* feld : *indexFelder) {
            // Goes through the field cache, so an index field that is also in the field list has
            // the same wrapper in both.
            indexFeldListe_.push_back(metadaten.wrapper(feld));
        }
        // Points into this object, so the wrapper has to stay at its address; the cache holds it
        // by unique_ptr. Without an index list the member is left as it was initialised.
        indexFields_ = &indexFeldListe_;
    }
}

const std::string& EBilanzMetaContainer::getName() const {
    return boost::any_cast<const std::string&>(getWert(kName));
}

const boost::any& EBilanzMetaContainer::getWert(const std::string& schluessel) const {
    if (schluessel == kContainerListe) {
        return containerListe_;
    }
    if (schluessel == kFelderListe) {
        return felderListe_;
    }
    if (schluessel == kIndexFields) {
        return indexFields_;
    }
    if (schluessel == kName) {
        return name_.wert(container_, schluessel);
    }
    if (schluessel == kPfadName) {
        return pfadName_.wert(container_, schluessel);
    }
    // Unlike a field, a container passes "UniqueName" through unrestored.
    return container_.getWert(schluessel);
}

EBilanzMetaDatenartVZApp::EBilanzMetaDatenartVZApp(const IMetaDatenartVZApp& metadaten) : metadaten_(metadaten) {
    try {
        // Hands out this object before its constructor has finished; wrapper() works here because
        // the members are already initialised when the body runs.
        containerListe_ = wrappeListe<ContainerListe>(metadaten.getWert(kContainerListe), *this);
    } catch (const boost::bad_any_cast&) {
        containerListe_ = boost::any();
    }
}

const boost::any& EBilanzMetaDatenartVZApp::getWert(const std::string& schluessel) const {
    return schluessel == kContainerListe ? containerListe_ : metadaten_.getWert(schluessel);
}

boost::any EBilanzMetaDatenartVZApp::getWertParams(const std::string& schluessel,
                                                   const std::vector<boost::any>& parameter) const {
    const bool feld = schluessel == "MetaFeld" || schluessel == "MetaFeldEindeutig";
    if (!feld && schluessel != "MetaContainer") {
        return metadaten_.getWertParams(schluessel, parameter);
    }
    // Callers ask with the payload's name, while the wrapped metadata knows the substituted one:
    // "a:b" is looked up as "a__cob".
    const auto antwort = metadaten_.getWertParams(schluessel, {ersetzeSonderzeichen(einText(parameter))});
    // A miss stays a null pointer of the type a hit has, so callers cast alike.
    if (feld) {
        return static_cast<const IMetaFeld*>(wrapper(boost::any_cast<const IMetaFeld*>(antwort)));
    }
    // any_cast on the caller's side needs the exact type, so the result is stored as the interface
    // pointer and not as the wrapper's own type.
    return static_cast<const IMetaContainer*>(wrapper(boost::any_cast<const IMetaContainer*>(antwort)));
}

const EBilanzMetaContainer* EBilanzMetaDatenartVZApp::wrapper(const IMetaContainer* container) const {
    if (container == nullptr) {
        return nullptr;
    }
    // The mutex must be recursive: the constructor called below comes back into wrapper() for its
    // children on the same thread.
    const std::lock_guard<std::recursive_mutex> sperre(lock_);
    auto it = containerCache_.find(container);
    if (it == containerCache_.end()) {
        // The children are wrapped first, through this same cache.
        auto neu = std::make_unique<EBilanzMetaContainer>(*container, *this);
        // Stored only once fully built, so a constructor that throws leaves no half-made entry.
        // The iterator from the search is replaced here, since wrapping the children may have
        // added entries meanwhile.
        it = containerCache_.emplace(container, std::move(neu)).first;
    }
    return it->second.get();
}

const EBilanzMetaFeld* EBilanzMetaDatenartVZApp::wrapper(const IMetaFeld* feld) const {
    if (feld == nullptr) {
        return nullptr;
    }
    const std::lock_guard<std::recursive_mutex> sperre(lock_);
    auto it = feldCache_.find(feld);
    if (it == feldCache_.end()) {
        it = feldCache_.emplace(feld, std::make_unique<EBilanzMetaFeld>(*feld, *this)).first;
    }
    // The pointer stays owned by the cache and is valid as long as this object lives; callers must
    // not delete it.
    return it->second.get();
}

}  // namespace mirtakrules_51_0
