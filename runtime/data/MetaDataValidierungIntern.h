// The validation view over a data type's metadata: answers the typed queries of
// IMetaDataValidierung from the data type's keys, its containers and fields and the
// tables the data-type metadata built. Owned by that metadata.
#pragma once

#include "runtime/data/IMetaDataValidierung.h"
#include "runtime/data/TrieNode.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace mirtakrules_51_0 {

class IMetaContainer;
class IMetaEntity;
class MetaDatenartVZApp;

class MetaDataValidierungIntern : public IMetaDataValidierung {
public:
    // The tables are the metadata's own and must outlive this view.
    MetaDataValidierungIntern(const MetaDatenartVZApp* metadaten, char dezimaltrenner,
                              const std::vector<std::string>& usbIndexFelder, int vzJahr,
                              const boost::posix_time::ptime& vzBeginn,
                              const std::map<std::string, int>& maxUsbTabelle,
                              const std::map<std::string, int>& maxZeileTabelle);

    void setIdMenge(const std::unordered_set<int>& idMenge) override { idMenge_ = idMenge; }
    void setIndexTrie(const TrieNode& indexTrie) override { indexTrie_ = indexTrie; }
    const std::unordered_set<int>& getIdMenge() const override { return idMenge_; }
    const TrieNode& getIndexTrie() const override { return indexTrie_; }
    const std::vector<std::string>& getUsbIndexFelder() const override { return *usbIndexFelder_; }
    const boost::posix_time::ptime& getVZBeginn() const override { return *vzBeginn_; }
    const std::string& getAnwendung() const override;
    const std::string& getDatenart() const override;
    bool istVZbasiert() const override;
    const std::string& getVZ() const override;
    const std::string& getAppVersion() const override;
    const std::string& getVersion() const override;
    char getDezimaltrenner() const override { return dezimaltrenner_; }
    int getVZJahr() const override;
    const std::string& getPfadName(const std::string& name) const override;
    const std::string& getUniqueName(const std::string& pfad) const override;
    bool istFeld(const std::string& pfad) const override;
    bool istContainer(const std::string& pfad) const override;
    const std::vector<long>& getMaxIndicesVonFeld(const IMetaFeld* feld) const override;
    const std::vector<long>& getMaxIndices(const std::string& uniqueName) const override;
    const std::vector<long>& getContainerMaxIndices(const std::string& pfad) const override;
    int getValidierung(const std::string& uniqueName) const override;
    bool istFeldEindeutig(const std::string& uniqueName) const override;
    bool istHModell() const override;
    const std::vector<const IMetaFeld*>* getIndexFields(const std::string& pfad) const override;
    bool istIndexFeld(const std::string& uniqueName) const override;
    bool hatIndexFields() const override;
    bool istExplicitlyMandatory(const std::string& pfad) const override;
    const IMetaFeld* getMetaFeld(const std::string& pfad) const override;
    std::set<std::string> getKindNamen(const std::string& pfad) const override;
    std::set<std::string> getUnterContainer(const std::string& pfad) const override;
    std::set<std::string> getFelder(const std::string& pfad) const override;
    int getMaxUSB(const std::string& name) const override;
    const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const override;
    int getUSBWert(const std::string& uniqueName) const override;
    std::string getPflichtfeldFehlertext(const std::string& pfad) const override;

    // Null when no field has the unique name.
    const IMetaFeld* findeFeld(const std::string& uniqueName) const;
    // Throw std::invalid_argument naming the field or container.
    const IMetaFeld* findeFeldOderWirf(const std::string& uniqueName) const;
    const IMetaContainer* findeContainerOderWirf(const std::string& pfad) const;

private:
    // What the queries read of one field or container, taken once from its keys;
    // a null pointer means the key gave no value of that type, and the query then
    // reads the key itself and fails as the key does.
    struct FeldAngaben {
        const IMetaFeld* feld = nullptr;
        const std::string* pfadName = nullptr;
        const std::string* uniqueName = nullptr;
        const std::vector<long>* maxIndices = nullptr;
        const int* validierung = nullptr;
        const bool* indexField = nullptr;
        const bool* explicitlyMandatory = nullptr;
    };
    struct ContainerAngaben {
        const IMetaContainer* container = nullptr;
        const std::string* pfadName = nullptr;
        const std::vector<long>* maxIndices = nullptr;
        const std::vector<const IMetaFeld*>* const* indexFields = nullptr;
    };
    // The answers of every lookup for one text, so that a query hashes its
    // argument once instead of wrapping it for the metadata's parameterised keys.
    struct NamensEintrag {
        const FeldAngaben* feldNachPfad = nullptr;   // "MetaFeld"
        const FeldAngaben* feldEindeutig = nullptr;  // "MetaFeldEindeutig"
        const ContainerAngaben* container = nullptr;  // "MetaContainer"
        const IFormatDefinition* format = nullptr;
        int maxUsb = -2;
        int usbWert = 0;
    };

    void baueNamenstabelle();
    const FeldAngaben* feldAngaben(const IMetaFeld* feld);
    const ContainerAngaben* containerAngaben(const IMetaContainer* container);
    const NamensEintrag* eintrag(const std::string& name) const;
    const FeldAngaben* feldNachPfad(const std::string& pfad) const;
    const ContainerAngaben* containerNachPfad(const std::string& pfad) const;
    const FeldAngaben& feldEindeutigOderWirf(const std::string& uniqueName) const;
    const ContainerAngaben& containerOderWirf(const std::string& pfad) const;

    const MetaDatenartVZApp* metadaten_;
    char dezimaltrenner_;
    std::unordered_set<int> idMenge_;
    TrieNode indexTrie_;
    const std::vector<std::string>* usbIndexFelder_;
    int vzJahr_;
    const boost::posix_time::ptime* vzBeginn_;
    const std::map<std::string, int>* maxUsbTabelle_;
    const std::map<std::string, int>* maxZeileTabelle_;
    // Built with the view and only read afterwards; the pointers lead into the
    // metadata's entities, which no longer change once the view exists.
    std::unordered_map<const IMetaFeld*, FeldAngaben> felder_;
    std::unordered_map<const IMetaContainer*, ContainerAngaben> container_;
    std::unordered_map<std::string, NamensEintrag> namen_;
    std::optional<bool> a12dv_;
    std::optional<bool> vzBasiert_;
};

}  // namespace mirtakrules_51_0
