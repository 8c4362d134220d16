// The metadata of a data type with substituted names as code around the validator
// sees it: names, unique names and path names come out with ":" and ".", and field
// and container lookups accept them. Wraps the whole container tree once.
#pragma once

#include "runtime/data/IMetaContainer.h"
#include "runtime/data/IMetaDatenartVZApp.h"
#include "runtime/data/IMetaFeld.h"

#include <boost/any.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace mirtakrules_51_0 {

class EBilanzMetaDatenartVZApp;

namespace detail {
// One restored text of a wrapped entity, worked out on first request.
class WiederhergestellterText {
public:
    const boost::any& wert(const IMetaEntity& entity, const std::string& schluessel) const;

private:
    mutable std::once_flag flag_;
    mutable boost::any wert_;
};
}  // namespace detail

class EBilanzMetaFeld : public IMetaFeld {
public:
    EBilanzMetaFeld(const IMetaFeld& feld, const EBilanzMetaDatenartVZApp& metadaten)
        : feld_(feld), metadaten_(metadaten) {}
    EBilanzMetaFeld(const EBilanzMetaFeld&) = delete;
    EBilanzMetaFeld& operator=(const EBilanzMetaFeld&) = delete;

    const std::set<std::string>& getSchluessel() const override { return feld_.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    const std::string& getSbKzZusatz(const std::vector<long>& indizes,
                                     const std::string& indexFeldWert) const override {
        return feld_.getSbKzZusatz(indizes, indexFeldWert);
    }
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override {
        return feld_.getWertParams(schluessel, parameter);
    }
    const std::string& getSbKz(const std::vector<long>& indizes, const std::string& indexFeldWert) const override {
        return feld_.getSbKz(indizes, indexFeldWert);
    }
    std::string konvertiereWert(const std::string& wert, const DarstellungsInformation* darstellung,
                                bool zurDarstellung,
                                const IDefdatenSteuernummer* steuernummerDefinition) const override {
        return feld_.konvertiereWert(wert, darstellung, zurDarstellung, steuernummerDefinition);
    }

private:
    const IMetaFeld& feld_;
    // The owner whose caches hold this wrapper; no lookup of the wrapper reads it.
    [[maybe_unused]] const EBilanzMetaDatenartVZApp& metadaten_;
    detail::WiederhergestellterText name_;
    detail::WiederhergestellterText uniqueName_;
    detail::WiederhergestellterText pfadName_;
};

class EBilanzMetaContainer : public IMetaContainer {
public:
    // Wraps the children through the owner's caches first.
    EBilanzMetaContainer(const IMetaContainer& container, const EBilanzMetaDatenartVZApp& metadaten);
    EBilanzMetaContainer(const EBilanzMetaContainer&) = delete;
    EBilanzMetaContainer& operator=(const EBilanzMetaContainer&) = delete;

    const std::set<std::string>& getSchluessel() const override { return container_.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override {
        return container_.getWertParams(schluessel, parameter);
    }

private:
    const IMetaContainer& container_;
    // The owner whose caches hold this wrapper; no lookup of the wrapper reads it.
    [[maybe_unused]] const EBilanzMetaDatenartVZApp& metadaten_;
    boost::any containerListe_;
    boost::any felderListe_;
    boost::any indexFields_;
    std::vector<const IMetaFeld*> indexFeldListe_;
    detail::WiederhergestellterText name_;
    detail::WiederhergestellterText pfadName_;
};

class EBilanzMetaDatenartVZApp : public IMetaDatenartVZApp {
public:
    // Borrows the metadata; a "ContainerListe" of another type leaves the list empty.
    explicit EBilanzMetaDatenartVZApp(const IMetaDatenartVZApp& metadaten);
    EBilanzMetaDatenartVZApp(const EBilanzMetaDatenartVZApp&) = delete;
    EBilanzMetaDatenartVZApp& operator=(const EBilanzMetaDatenartVZApp&) = delete;

    const std::set<std::string>& getSchluessel() const override { return metadaten_.getSchluessel(); }
    const std::string& getName() const override { return metadaten_.getName(); }
    const boost::any& getWert(const std::string& schluessel) const override;
    // "MetaFeld", "MetaFeldEindeutig" and "MetaContainer" take exactly one text,
    // substitute it and answer the wrapper; every other key forwards.
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override;

    // The one wrapper of a wrapped entity; null for null.
    const EBilanzMetaContainer* wrapper(const IMetaContainer* container) const;
    const EBilanzMetaFeld* wrapper(const IMetaFeld* feld) const;

private:
    const IMetaDatenartVZApp& metadaten_;
    // Filled by the constructor; later requests for entities outside the tree add
    // to them under the lock.
    mutable std::recursive_mutex lock_;
    mutable std::map<const IMetaContainer*, std::unique_ptr<EBilanzMetaContainer>> containerCache_;
    mutable std::map<const IMetaFeld*, std::unique_ptr<EBilanzMetaFeld>> feldCache_;
    boost::any containerListe_;
};

}  // namespace mirtakrules_51_0
