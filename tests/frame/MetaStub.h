// A hand-made meta data tree for the frame's tests: named containers and fields
// whose values are set by key, looked up by path like the data type's own.
#pragma once

#include <boost/any.hpp>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "runtime/data/IMetaContainer.h"
#include "runtime/data/IMetaDatenartVZApp.h"
#include "runtime/data/IMetaFeld.h"

namespace tarq::wru2::testing {

// Implements the value access that the stub's fields, containers and root share. Tests fill the
// public members directly, and getWert() reads them by key.
template <class Interface>
class StubEntity : public Interface {
public:
    std::string name;
    std::map<std::string, boost::any> werte;

    // Reports no keys even when werte has entries, so code that enumerates keys sees nothing of a
    // stub's values.
    const std::set<std::string>& getSchluessel() const override {
        static const std::set<std::string> keine;
        return keine;
    }
    const std::string& getName() const override { return name; }
    const boost::any& getWert(const std::string& key) const override {
        // The result is a reference, so the empty value for an absent key must outlive the call.
        static const boost::any leer;
        const auto it = werte.find(key);
        return it == werte.end() ? leer : it->second;
    }
    // The parameters are ignored here; MetaStub overrides this to answer queries by path.
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>&) const override {
        return getWert(key);
    }
};

// A field that adds nothing to its values: both SbKz queries give an empty text, and conversion
// returns the input unchanged.
class StubFeld : public StubEntity<mirtakrules_51_0::IMetaFeld> {
public:
    const std::string& getSbKzZusatz(const std::vector<long>&, const std::string&) const override { return leer_; }
    const std::string& getSbKz(const std::vector<long>&, const std::string&) const override { return leer_; }
    std::string konvertiereWert(const std::string& wert, const mirtakrules_51_0::DarstellungsInformation*, bool,
                                const mirtakrules_51_0::IDefdatenSteuernummer*) const override {
        return wert;
    }

private:
    std::string leer_;
};

using StubContainer = StubEntity<mirtakrules_51_0::IMetaContainer>;

// The root of the tree. feld() and container() create entities and register them by full path, but
// do not link them; a parent lists its children only after the add methods were called.
class MetaStub : public StubEntity<mirtakrules_51_0::IMetaDatenartVZApp> {
public:
    // Entities live in deques so that the pointers in the lists stay valid.
    StubFeld& feld(const std::string& pfad, const std::string& feldtyp = "") {
        StubFeld& f = felder_.emplace_back();
        // "/A/Feld" gives "Feld". Without a slash rfind returns npos, and npos + 1 is 0, so the
        // whole path becomes the name.
        f.name = pfad.substr(pfad.rfind('/') + 1);
        f.werte["PfadName"] = pfad;
        f.werte["Name"] = f.name;
        // Without a type the key stays absent, which a reader can tell from an empty text.
        if (!feldtyp.empty()) f.werte["Feldtyp"] = feldtyp;
        // Registering a path again redirects the lookup to the new field; the earlier one stays
        // alive, and lists that point to it keep it.
        feldNachPfad_[pfad] = &f;
        return f;
    }
    StubContainer& container(const std::string& pfad) {
        StubContainer& c = container_.emplace_back();
        c.name = pfad.substr(pfad.rfind('/') + 1);
        c.werte["PfadName"] = pfad;
        containerNachPfad_[pfad] = &c;
        return c;
    }
    // The list stores the address, so the field must outlive its use through the container. The
    // same holds for the other add methods.
    static void addFeld(StubContainer& c, const StubFeld& f) { liste<mirtakrules_51_0::IMetaFeld>(c, "FelderListe").push_back(&f); }
    static void addIndexFeld(StubContainer& c, const StubFeld& f) {
        liste<mirtakrules_51_0::IMetaFeld>(c, "IndexFields").push_back(&f);
    }
    static void addContainer(StubContainer& eltern, const StubContainer& kind) {
        liste<mirtakrules_51_0::IMetaContainer>(eltern, "ContainerListe").push_back(&kind);
    }
    void addTopContainer(const StubContainer& c) { liste<mirtakrules_51_0::IMetaContainer>(*this, "ContainerListe").push_back(&c); }

    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& parameter) const override {
        // Read before the key is looked at, so any key needs a std::string as its first parameter:
        // an empty list throws std::out_of_range, another type boost::bad_any_cast.
        const std::string pfad = boost::any_cast<std::string>(parameter.at(0));
        if (key == "MetaFeld") {
            const auto it = feldNachPfad_.find(pfad);
            // any_cast matches the exact stored type, so the stub pointer is converted to the
            // interface pointer first. An unknown path gives a null pointer of that type, not an
            // empty value.
            return static_cast<const mirtakrules_51_0::IMetaFeld*>(it == feldNachPfad_.end() ? nullptr : it->second);
        }
        if (key == "MetaContainer") {
            const auto it = containerNachPfad_.find(pfad);
            return static_cast<const mirtakrules_51_0::IMetaContainer*>(it == containerNachPfad_.end() ? nullptr
                                                                                                       : it->second);
        }
        return getWert(key);
    }

private:
    // Returns the list held inside the owner's value and creates it at the first use, so that
    // callers can append in place. The key must be unused or already hold a list of the same
    // Entity; the pointer form of any_cast gives null for other types.
    template <class Entity, class Owner>
    static std::vector<const Entity*>& liste(Owner& owner, const std::string& key) {
        boost::any& wert = owner.werte[key];
        if (wert.empty()) wert = std::vector<const Entity*>();
        return *boost::any_cast<std::vector<const Entity*>>(&wert);
    }

    std::deque<StubFeld> felder_;
    std::deque<StubContainer> container_;
    std::map<std::string, const StubFeld*> feldNachPfad_;
    std::map<std::string, const StubContainer*> containerNachPfad_;
};

}  // namespace tarq::wru2::testing
