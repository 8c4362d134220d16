// Metadata of one field, built from its generated field record: the 34 field keys
// (record values, format properties and values worked out once on first request),
// the key-figure table per occurrence and the field's format, which it owns.
#pragma once

#include "runtime/data/IMetaFeld.h"
#include "runtime/data/MetaEntity.h"

#include <mutex>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace mirtakrules_51_0 {

class DarstellungsKonfiguration;
class IFormatDefinition;
class RtExternalIdentifier;
class MetaDatenartVZApp;
struct FeldSatz;
struct SbKzSatz;

class MetaFeld : public IMetaFeld {
public:
    inline static const std::string KEY_Name = "Name";
    inline static const std::string KEY_PfadName = "PfadName";
    inline static const std::string KEY_MaxZeile = "MaxZeile";
    inline static const std::string KEY_MaxLaenge = "MaxLaenge";
    inline static const std::string KEY_MinLaenge = "MinLaenge";
    inline static const std::string KEY_Feldtyp = "Feldtyp";
    inline static const std::string KEY_Fehlertext = "Fehlertext";
    inline static const std::string KEY_Nachkommastellen = "Nachkommastellen";
    inline static const std::string KEY_Format = "Format";
    inline static const std::string KEY_WertWahr = "WertWahr";
    inline static const std::string KEY_WertFalsch = "WertFalsch";
    inline static const std::string KEY_EnumerationWerte = "EnumerationWerte";
    inline static const std::string KEY_DezimalTrenner = "DezimalTrenner";
    inline static const std::string KEY_FormatKennzeichen = "FormatKennzeichen";
    inline static const std::string KEY_UniqueName = "UniqueName";
    inline static const std::string KEY_Sonderdruck = "Sonderdruck";
    inline static const std::string KEY_EingefuegtKennzeichen = "EingefuegtKennzeichen";
    inline static const std::string KEY_EnumerationFreitextBezeichnung = "EnumerationFreitextBezeichnung";
    inline static const std::string KEY_VordruckZeilennummer = "VordruckZeilennummer";
    inline static const std::string KEY_MaxIndices = "MaxIndices";
    inline static const std::string KEY_EnumerationOberflaechenwerte = "EnumerationOberflaechenwerte";
    inline static const std::string KEY_SValue = "SValue";
    inline static const std::string KEY_ExplicitlyMandatory = "ExplicitlyMandatory";
    inline static const std::string KEY_EnumerationCategoryValues = "EnumerationCategoryValues";
    inline static const std::string KEY_InterneNr = "InterneNr";
    inline static const std::string KEY_Validierung = "Validierung";
    inline static const std::string KEY_TransientField = "TransientField";
    inline static const std::string KEY_SbKzRepetition1 = "SbKzRepetition1";
    inline static const std::string KEY_SbKz = "SbKz";
    inline static const std::string KEY_IndexFieldRequired4SbKzQuery = "IndexFieldRequired4SbKzQuery";
    inline static const std::string KEY_IndexField = "IndexField";
    inline static const std::string KEY_HierarchyLevel4UsbMapping = "HierarchyLevel4UsbMapping";
    inline static const std::string KEY_CustomErrorMessageForRequired = "CustomErrorMessageForRequired";
    inline static const std::string KEY_Annotation = "Annotation";

    // Value of "SbKz": per index vector the key-figure text and its addition.
    using SbKzTabelle = std::map<std::vector<long>, std::pair<std::string, std::string>>;
    // Value of "EnumerationCategoryValues": code to (category to value).
    using KategorieWerte = std::map<std::string, std::map<std::string, std::string>>;

    MetaFeld(MetaDatenartVZApp* metadaten, const FeldSatz& satz,
             const std::map<std::string, std::string>& annotationen);
    ~MetaFeld() override;
    MetaFeld(const MetaFeld&) = delete;
    MetaFeld& operator=(const MetaFeld&) = delete;

    const std::set<std::string>& getSchluessel() const override { return entity_.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    const std::string& getSbKzZusatz(const std::vector<long>& indizes,
                                     const std::string& indexFeldWert) const override;
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override;
    const std::string& getSbKz(const std::vector<long>& indizes,
                               const std::string& indexFeldWert) const override;
    std::string konvertiereWert(const std::string& wert, const DarstellungsInformation* darstellung,
                                bool zurDarstellung,
                                const IDefdatenSteuernummer* steuernummerDefinition) const override;

    // Checks the value in isolation against the field's format and returns the text
    // of the first finding when the format rejects it as an error, else "".
    std::string pruefeWertIsoliert(const std::string& wert, const DarstellungsKonfiguration* darstellung,
                                   const IDefdatenSteuernummer* steuernummerDefinition) const;

    // The field's format; null when the factory made none for the type code.
    IFormatDefinition* getFormatDefinition() const { return format_.get(); }
    // Sets "MaxIndices" and "SbKz" once the field's containers are linked.
    void berechneMaxIndices(const MetaDatenartVZApp& metadaten);

private:
    using SbKzPaar = std::pair<std::string, std::string>;

    static bool istFormatSchluessel(const std::string& schluessel);
    const boost::any& formatWert(const std::string& schluessel) const;
    std::string feldtyp() const;
    const SbKzPaar& findeSbKz(const std::vector<long>& indizes, const std::string& indexFeldWert) const;
    bool pruefeIndices(const std::vector<long>& indizes, const std::string& indexFeldWert,
                       const IMetaFeld* indexFeld) const;
    std::vector<long> bildeSbKzSchluessel(const std::vector<long>& indizes,
                                          const std::string& indexFeldWert,
                                          const IMetaFeld* indexFeld) const;
    std::vector<long> ermittleMaxIndices(const MetaDatenartVZApp& metadaten) const;
    SbKzTabelle baueSbKzTabelle(const std::vector<long>& maxIndices) const;

    // Kept apart so that single-value checks and display-dependent answers can be
    // built on the formats and display settings without touching the rest.
    boost::any validierungMitParametern(const std::vector<boost::any>& parameter) const;
    int laengeFuerDarstellung(const DarstellungsInformation& darstellung,
                              const std::string& schluessel) const;
    // A new configuration owned by the caller; null settings count as empty ones.
    DarstellungsKonfiguration* erzeugeDarstellungsKonfiguration(const DarstellungsInformation* darstellung) const;
    // The data type's "VZ" as a number; 2000 when it has none.
    int getVZJahr() const;
    // 0, 1 or 2 as IFormatDefinition::validate answers; the first finding's text
    // goes to `ersterText` when one is reported.
    int pruefeMitFormat(const std::string& wert, const RtExternalIdentifier& adresse,
                        const DarstellungsKonfiguration* darstellung,
                        const IDefdatenSteuernummer* steuernummerDefinition, std::string* ersterText) const;

    mutable std::once_flag enumLaengenFlag_;
    mutable boost::any enumMaxLaenge_;
    mutable boost::any enumMinLaenge_;
    mutable std::once_flag enumFehlertextFlag_;
    mutable boost::any enumFehlertext_;
    mutable std::once_flag stringMinLaengeFlag_;
    mutable boost::any stringMinLaenge_;
    mutable std::once_flag stringMaxLaengeFlag_;
    mutable boost::any stringMaxLaenge_;
    mutable std::once_flag nameFlag_;
    mutable boost::any name_;
    mutable std::once_flag kategorienFlag_;
    mutable boost::any kategorien_;
    mutable std::once_flag indexFeldFlag_;
    mutable boost::any indexFeld_;

    MetaDatenartVZApp* metadaten_;
    std::unique_ptr<IFormatDefinition> format_;
    std::int32_t formatTyp_;
    const void* formatDaten_;
    MetaEntity entity_;
    std::uint64_t sbKzAnzahl_;
    const SbKzSatz* sbKzSaetze_;
};

}  // namespace mirtakrules_51_0
