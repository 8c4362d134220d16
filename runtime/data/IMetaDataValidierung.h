// The narrow, typed view of the data type's metadata that the validation side of
// the run time reads: data-type properties, field and container lookups by path or
// unique name, occurrence and sub-area limits, permitted characters and formats.
#pragma once

#include <boost/date_time/posix_time/ptime.hpp>

#include <set>
#include <string>
#include <unordered_set>
#include <vector>

namespace mirtakrules_51_0 {

class IFormatDefinition;
class IMetaFeld;
class TrieNode;

// "Path" is a field or container path as in the payload; "unique name" a field's
// "UniqueName". Lookups that find nothing answer a neutral value or throw an
// invalid-argument error naming the field or container, as each query says.
struct IMetaDataValidierung {
    virtual ~IMetaDataValidierung() = default;

    virtual void setIdMenge(const std::unordered_set<int>& idMenge) = 0;
    virtual void setIndexTrie(const TrieNode& indexTrie) = 0;
    virtual const std::unordered_set<int>& getIdMenge() const = 0;
    virtual const TrieNode& getIndexTrie() const = 0;
    virtual const std::vector<std::string>& getUsbIndexFelder() const = 0;
    virtual const boost::posix_time::ptime& getVZBeginn() const = 0;
    virtual const std::string& getAnwendung() const = 0;
    virtual const std::string& getDatenart() const = 0;
    virtual bool istVZbasiert() const = 0;
    virtual const std::string& getVZ() const = 0;
    virtual const std::string& getAppVersion() const = 0;
    virtual const std::string& getVersion() const = 0;
    virtual char getDezimaltrenner() const = 0;
    // The assessment year, or 2000 when the data type is not period-based.
    virtual int getVZJahr() const = 0;
    // Path of the field with this unique name, else of the container with this path.
    virtual const std::string& getPfadName(const std::string& name) const = 0;
    // Unique name of the field with this path; a container path answers itself.
    virtual const std::string& getUniqueName(const std::string& pfad) const = 0;
    virtual bool istFeld(const std::string& pfad) const = 0;
    virtual bool istContainer(const std::string& pfad) const = 0;
    virtual const std::vector<long>& getMaxIndicesVonFeld(const IMetaFeld* feld) const = 0;
    virtual const std::vector<long>& getMaxIndices(const std::string& uniqueName) const = 0;
    virtual const std::vector<long>& getContainerMaxIndices(const std::string& pfad) const = 0;
    virtual int getValidierung(const std::string& uniqueName) const = 0;
    virtual bool istFeldEindeutig(const std::string& uniqueName) const = 0;
    virtual bool istHModell() const = 0;
    virtual const std::vector<const IMetaFeld*>* getIndexFields(const std::string& pfad) const = 0;
    virtual bool istIndexFeld(const std::string& uniqueName) const = 0;
    virtual bool hatIndexFields() const = 0;
    virtual bool istExplicitlyMandatory(const std::string& pfad) const = 0;
    virtual const IMetaFeld* getMetaFeld(const std::string& pfad) const = 0;
    virtual std::set<std::string> getKindNamen(const std::string& pfad) const = 0;
    virtual std::set<std::string> getUnterContainer(const std::string& pfad) const = 0;
    virtual std::set<std::string> getFelder(const std::string& pfad) const = 0;
    // Highest sub-area number of the name's top-level container; -2 for none.
    virtual int getMaxUSB(const std::string& name) const = 0;
    virtual const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const = 0;
    // The field record's maximum row; 0 for an unknown name.
    virtual int getUSBWert(const std::string& uniqueName) const = 0;
    // The text reported for a missing mandatory field, placeholders unfilled.
    virtual std::string getPflichtfeldFehlertext(const std::string& pfad) const = 0;
};

}  // namespace mirtakrules_51_0
