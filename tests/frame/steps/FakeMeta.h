// Small meta data for the step tests: fields with an inserted-flag and
// annotations, containers with annotations, and the data type's annotations.
#pragma once

#include <boost/any.hpp>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/data/IMetaContainer.h"
#include "runtime/data/IMetaDatenartVZApp.h"
#include "runtime/data/IMetaFeld.h"

namespace tarq::wru2::testing {

// What the fakes share: values by key and annotations by key.
template <class Interface>
class FakeEntity : public Interface {
public:
    // Tests fill both maps directly. Plain values are read through getWert, annotations only
    // through the "Annotation" key of getWertParams.
    std::map<std::string, boost::any> werte;
    std::map<std::string, std::string> annotationen;

    // Stays empty even when werte has entries, so code under test cannot list the keys.
    const std::set<std::string>& getSchluessel() const override {
        static const std::set<std::string> keine;
        return keine;
    }
    const std::string& getName() const override { return name_; }
    // An unknown key gives an empty any, not an exception. It is static because the method returns
    // a reference that must outlive the call.
    const boost::any& getWert(const std::string& schluessel) const override {
        static const boost::any leer;
        const auto it = werte.find(schluessel);
        return it == werte.end() ? leer : it->second;
    }

protected:
    // The first parameter must hold a std::string: an any made from a string literal holds a const
    // char* and makes any_cast throw. A missing annotation gives an empty any.
    boost::any annotation(const std::vector<boost::any>& parameter) const {
        const auto it = annotationen.find(boost::any_cast<std::string>(parameter.at(0)));
        return it == annotationen.end() ? boost::any() : boost::any(it->second);
    }

private:
    // Nothing assigns this member, so getName returns an empty text.
    std::string name_;
};

class FakeMetaFeld : public FakeEntity<mirtakrules_51_0::IMetaFeld> {
public:
    const std::string& getSbKzZusatz(const std::vector<long>&, const std::string&) const override { return leer(); }
    boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const override {
        return schluessel == "Annotation" ? annotation(parameter) : getWert(schluessel);
    }
    const std::string& getSbKz(const std::vector<long>&, const std::string&) const override { return leer(); }
    // Hands the value back unchanged, so tests see field values exactly as they entered them.
    std::string konvertiereWert(const std::string& wert, const mirtakrules_51_0::DarstellungsInformation*, bool,
                                const mirtakrules_51_0::IDefdatenSteuernummer*) const override {
        return wert;
    }

private:
    static const std::string& leer() {
        static const std::string text;
        return text;
    }
};

class FakeMetaContainer : public FakeEntity<mirtakrules_51_0::IMetaContainer> {
public:
    boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const override {
        return schluessel == "Annotation" ? annotation(parameter) : getWert(schluessel);
    }
};

class FakeMeta : public FakeEntity<mirtakrules_51_0::IMetaDatenartVZApp> {
public:
    // Lookups hand out pointers into these maps. Adding entries to a std::map does not move
    // existing ones, so such pointers last until the entry or this object goes.
    std::map<std::string, FakeMetaFeld> felder;          // by path
    std::map<std::string, FakeMetaContainer> container;  // by path
    // A path whose field lookup throws, as broken meta data would.
    std::string defekterPfad;

    boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>& parameter) const override {
        // The first parameter is read before the key is looked at, so each call needs a string
        // there, even one that ends in getWert.
        const std::string pfad = boost::any_cast<std::string>(parameter.at(0));
        if (schluessel == "MetaFeld") {
            // Only the field lookup fails for this path; a container lookup with the same path
            // still works.
            if (pfad == defekterPfad) throw std::runtime_error("kaputt");
            const auto it = felder.find(pfad);
            // The cast fixes the type stored in the any, since any_cast finds a pointer only under
            // its exact type, here the interface pointer. An unknown path gives an any holding a
            // null pointer, which is not an empty any.
            return static_cast<const mirtakrules_51_0::IMetaFeld*>(it == felder.end() ? nullptr : &it->second);
        }
        if (schluessel == "MetaContainer") {
            const auto it = container.find(pfad);
            return static_cast<const mirtakrules_51_0::IMetaContainer*>(it == container.end() ? nullptr
                                                                                              : &it->second);
        }
        if (schluessel == "Annotation") return annotation(parameter);
        return getWert(schluessel);
    }
};

}  // namespace tarq::wru2::testing
