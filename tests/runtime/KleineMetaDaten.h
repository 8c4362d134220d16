// A hand-made small metadata view for run-time tests: a few fields by unique name
// with their paths, formats and flags, and containers with index fields. Only what
// the data store, the semantic-index map and the iteration ask is answered.
#pragma once

#include <boost/any.hpp>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include "runtime/data/FormatDefinitionString.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/IFormatDefinition.h"
#include "runtime/data/IMetaDataValidierung.h"
#include "runtime/data/IMetaFeld.h"
#include "runtime/data/TrieNode.h"

namespace mirtakrules_51_0::testmeta {

// Type code 0 is a number format, 1 a string or enumeration format.
class TestFormat : public IFormatDefinition {
public:
    // An empty argument leaves standard_ as an empty boost::any, so a caller can tell "no standard
    // value" from a value. With "1" the any holds a std::string, and an any_cast has to name
    // exactly that type.
    TestFormat(int typ, std::string standardWert) : typ_(typ) {
        if (!standardWert.empty()) {
            standard_ = std::move(standardWert);
        }
    }
    int validate(FeldPruefKontext&, const IMetaDataValidierung*) const override { return 0; }
    // Answers by reference to a member, so the result lives as long as the format. Keys other than
    // "SValue" give leer_ instead of an exception, unlike TestFeld::getWert.
    const boost::any& getMetaInfo(const std::string& schluessel) const override {
        if (schluessel == "SValue") {
            return standard_;
        }
        return leer_;
    }
    std::string getText(const IMetaDataValidierung*, const DarstellungsInformation*) const override { return ""; }
    int getTyp() const override { return typ_; }
    // Compares as text for both type codes: "10" sorts before "9" even in a number format.
    int vergleiche(const std::string& a, const std::string& b) const override { return a.compare(b); }

private:
    int typ_;
    boost::any standard_;
};

// An index field as the iteration sees it. Name and unique name are the same string here, and
// values pass through unconverted.
class TestFeld : public IMetaFeld {
public:
    TestFeld(std::string uniqueName, std::string pfad) : name_(uniqueName), uniqueName_(uniqueName), pfad_(pfad) {}
    const std::set<std::string>& getSchluessel() const override { return schluessel_; }
    const std::string& getName() const override { return name_; }
    // Answers just the two keys listed in schluessel_. Any other key throws, so run-time code that
    // starts asking for more fails visibly in the test instead of working on an empty value.
    const boost::any& getWert(const std::string& schluessel) const override {
        if (schluessel == "UniqueName") {
            return uniqueName_;
        }
        if (schluessel == "PfadName") {
            return pfad_;
        }
        throw std::invalid_argument("TestFeld: " + schluessel);
    }
    const std::string& getSbKzZusatz(const std::vector<long>&, const std::string&) const override { return name_; }
    // The parameters are ignored; the result is a copy of what getWert gives, and an unknown key
    // throws here too.
    boost::any getWertParams(const std::string& schluessel, const std::vector<boost::any>&) const override {
        return getWert(schluessel);
    }
    const std::string& getSbKz(const std::vector<long>&, const std::string&) const override { return name_; }
    std::string konvertiereWert(const std::string& wert, const DarstellungsInformation*, bool,
                                const IDefdatenSteuernummer*) const override {
        return wert;
    }

private:
    // Has to match the branches in getWert, so that walking getSchluessel and asking for each key
    // does not throw.
    std::set<std::string> schluessel_{"UniqueName", "PfadName"};
    std::string name_;
    boost::any uniqueName_;
    boost::any pfad_;
};

// Filled by position in Pemoartig, so a new member belongs at the end; in the middle it would
// shift the flags. The format is not owned and must outlive the metadata. The default -2 for
// maxUsb is also what getMaxUSB answers for an unknown field.
struct FeldDaten {
    std::string pfad;
    const IFormatDefinition* format = nullptr;
    bool indexFeld = false;
    bool pflicht = false;
    int maxUsb = -2;
};

// Three maps carry the view: fields by unique name, unique names by path, and containers by path.
// feld() keeps them in step. The getters read them or answer fixed values, and many return
// references into this object, so it must outlive its users.
class KleineMetaDaten : public IMetaDataValidierung {
public:
    // Fields by unique name; a field's containers are the prefixes of its path.
    void feld(const std::string& uniqueName, FeldDaten daten) {
        // The search starts at 1 to step over the leading slash, so the root gets no container.
        // "/A/B/C" registers "/A" and "/A/B", but not the full path. try_emplace leaves a known
        // container's maxima and index fields alone.
        for (auto slash = daten.pfad.find('/', 1); slash != std::string::npos; slash = daten.pfad.find('/', slash + 1)) {
            container_.try_emplace(daten.pfad.substr(0, slash));
        }
        // An index field belongs to the innermost container: "/Anmeldungssteuern/Person/Nr" goes
        // to "/Anmeldungssteuern/Person". Several index fields of one container keep the order of
        // the feld() calls. The objects sit behind unique_ptr, so the raw pointers stay valid when
        // the vector grows.
        if (daten.indexFeld) {
            indexFeldObjekte_.push_back(std::make_unique<TestFeld>(uniqueName, daten.pfad));
            const std::string gruppe = daten.pfad.substr(0, daten.pfad.rfind('/'));
            container_[gruppe].indexFelder.push_back(indexFeldObjekte_.back().get());
        }
        // The path is read here before daten is moved from in the next statement; the order
        // matters.
        pfadZuName_[daten.pfad] = uniqueName;
        felder_[uniqueName] = std::move(daten);
    }
    // Creates the container if no field has named it yet, and replaces maxima set earlier.
    void containerMaxIndices(const std::string& pfad, std::vector<long> maxima) {
        container_[pfad].maxIndices = std::move(maxima);
    }
    // Filled directly by a test; feld() adds nothing to it.
    std::vector<std::string> usbIndexFelder;

    // Both setters drop their argument, so getIdMenge and getIndexTrie keep answering
    // default-constructed objects.
    void setIdMenge(const std::unordered_set<int>&) override {}
    void setIndexTrie(const TrieNode&) override {}
    const std::unordered_set<int>& getIdMenge() const override { return idMenge_; }
    const TrieNode& getIndexTrie() const override { return trie_; }
    const std::vector<std::string>& getUsbIndexFelder() const override { return usbIndexFelder; }
    // Never assigned, so this is boost's not_a_date_time.
    const boost::posix_time::ptime& getVZBeginn() const override { return vzBeginn_; }
    const std::string& getAnwendung() const override { return text_; }
    const std::string& getDatenart() const override { return text_; }
    bool istVZbasiert() const override { return false; }
    const std::string& getVZ() const override { return text_; }
    const std::string& getAppVersion() const override { return text_; }
    const std::string& getVersion() const override { return text_; }
    char getDezimaltrenner() const override { return ','; }
    int getVZJahr() const override { return 2023; }
    // An unknown name comes back as it was passed, by reference to the caller's own string. A
    // caller that passes a temporary has to copy the result within the same expression.
    const std::string& getPfadName(const std::string& name) const override {
        const auto it = felder_.find(name);
        return it == felder_.end() ? name : it->second.pfad;
    }
    // The reverse of getPfadName, with the same fallback and the same lifetime rule. The path must
    // match exactly as given to feld().
    const std::string& getUniqueName(const std::string& pfad) const override {
        const auto it = pfadZuName_.find(pfad);
        return it == pfadZuName_.end() ? pfad : it->second;
    }
    // Takes a path, while istFeldEindeutig and istIndexFeld take the unique name.
    bool istFeld(const std::string& pfad) const override { return pfadZuName_.count(pfad) > 0; }
    bool istContainer(const std::string& pfad) const override { return container_.count(pfad) > 0; }
    // This and getMaxIndices stay empty even where maxima were set; those are reached through
    // getContainerMaxIndices alone.
    const std::vector<long>& getMaxIndicesVonFeld(const IMetaFeld*) const override { return keineMaxima_; }
    const std::vector<long>& getMaxIndices(const std::string&) const override { return keineMaxima_; }
    // An unknown container and one without maxima both give an empty vector.
    const std::vector<long>& getContainerMaxIndices(const std::string& pfad) const override {
        const auto it = container_.find(pfad);
        return it == container_.end() ? keineMaxima_ : it->second.maxIndices;
    }
    int getValidierung(const std::string&) const override { return 0; }
    bool istFeldEindeutig(const std::string& uniqueName) const override { return felder_.count(uniqueName) > 0; }
    bool istHModell() const override { return false; }
    // Null means no such container; a container without index fields gives a pointer to an empty
    // vector. The pointer survives later feld() calls, because map nodes do not move, but the list
    // behind it may grow.
    const std::vector<const IMetaFeld*>* getIndexFields(const std::string& pfad) const override {
        const auto it = container_.find(pfad);
        return it == container_.end() ? nullptr : &it->second.indexFelder;
    }
    bool istIndexFeld(const std::string& uniqueName) const override {
        const auto it = felder_.find(uniqueName);
        return it != felder_.end() && it->second.indexFeld;
    }
    bool hatIndexFields() const override { return !indexFeldObjekte_.empty(); }
    bool istExplicitlyMandatory(const std::string& name) const override {
        const auto it = felder_.find(name);
        return it != felder_.end() && it->second.pflicht;
    }
    // Null even for index fields, whose objects are handed out by getIndexFields.
    const IMetaFeld* getMetaFeld(const std::string&) const override { return nullptr; }
    std::set<std::string> getKindNamen(const std::string&) const override { return {}; }
    std::set<std::string> getUnterContainer(const std::string&) const override { return {}; }
    std::set<std::string> getFelder(const std::string&) const override { return {}; }
    int getMaxUSB(const std::string& name) const override {
        const auto it = felder_.find(name);
        return it == felder_.end() ? -2 : it->second.maxUsb;
    }
    // Null for an unknown field and for one registered without a format.
    const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override {
        const auto it = felder_.find(uniqueName);
        return it == felder_.end() ? nullptr : it->second.format;
    }
    int getUSBWert(const std::string&) const override { return 0; }
    std::string getPflichtfeldFehlertext(const std::string&) const override { return ""; }

private:
    struct Container {
        std::vector<const IMetaFeld*> indexFelder;
        std::vector<long> maxIndices;
    };
    std::map<std::string, FeldDaten> felder_;
    std::map<std::string, std::string> pfadZuName_;
    std::map<std::string, Container> container_;
    // Owns the objects that the containers' indexFelder point to.
    std::vector<std::unique_ptr<TestFeld>> indexFeldObjekte_;
    std::unordered_set<int> idMenge_;
    TrieNode trie_;
    boost::posix_time::ptime vzBeginn_;
    std::string text_;
    std::vector<long> keineMaxima_;
};

// The run-time tests' data type: amounts in the return, a repeated person group
// with a numeric index field that has a standard value, a name in it, and an
// enumeration with a value table.
struct Pemoartig {
    // The formats are declared before meta, which keeps raw pointers to them, so they are
    // destroyed after it.
    TestFormat betrag{0, ""};
    TestFormat nummer{0, "1"};
    TestFormat text{1, ""};
    // Values and texts stand in the same order, "01" with "Januar" and "19" with "Kalenderjahr";
    // each list ends with a null pointer.
    static constexpr const char* kArtWerte[] = {"01", "19", nullptr};
    static constexpr const char* kArtKategorien[] = {"Text", nullptr};
    static constexpr const char* kArtTexte[] = {"Januar", "Kalenderjahr", nullptr};
    FormatDefinitionString art{EnumerationFormatParameter{"", kArtWerte, nullptr, kArtKategorien, kArtTexte, ""}};
    KleineMetaDaten meta;

    Pemoartig() {
        // Registering the fields also creates their containers: "/Anmeldungssteuern" and, below
        // it, Steuerfall, Steuerfall/Pemo, Person and Blatt.
        meta.feld("Kz42", {"/Anmeldungssteuern/Steuerfall/Pemo/Kz42", &betrag});
        meta.feld("Kz43", {"/Anmeldungssteuern/Steuerfall/Pemo/Kz43", &betrag});
        meta.feld("Art", {"/Anmeldungssteuern/Steuerfall/Pemo/Art", &art});
        meta.feld("PersonNr", {"/Anmeldungssteuern/Person/Nr", &nummer, true});
        meta.feld("PersonName", {"/Anmeldungssteuern/Person/Name", &text});
        // The positional values are indexFeld, pflicht and maxUsb, so this is the one field whose
        // getMaxUSB differs from -2.
        meta.feld("BlattWert", {"/Anmeldungssteuern/Blatt/Wert", &betrag, false, false, 9});
        // Two maxima for a path of two parts. The other containers keep an empty list.
        meta.containerMaxIndices("/Anmeldungssteuern/Person", {1, 5});
    }
};

}  // namespace mirtakrules_51_0::testmeta
