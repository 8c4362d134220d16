// Metadata of one data type for one assessment period, built from the generated
// tables: owns every container and field, the payload reader and writer and the
// validation view, and answers the data-type keys and the lookups by path and name.
#pragma once

#include "runtime/data/IMetaDatenartVZApp.h"
#include "runtime/data/MetaEntity.h"

#include <boost/date_time/posix_time/ptime.hpp>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace mirtakrules_51_0 {

class IFormatDefinition;
class IMetaContainer;
class IMetaFeld;
class ITableCache;
class IXMLReader;
class IXMLWriter;
class MetaContainer;
class MetaDataValidierungIntern;
class MetaFeld;
struct ContainerSatz;
struct DatenartDeskriptor;
struct FeldSatz;
struct IMetaDataValidierung;

class MetaDatenartVZApp : public IMetaDatenartVZApp {
public:
    inline static const std::string KEY_Datenart = "Datenart";
    inline static const std::string KEY_VZ = "VZ";
    inline static const std::string KEY_AppVersion = "AppVersion";
    inline static const std::string KEY_Anwendung = "Anwendung";
    inline static const std::string KEY_Version = "Version";
    inline static const std::string KEY_BranchUrsprung = "BranchUrsprung";
    inline static const std::string KEY_Dezimaltrenner = "Dezimaltrenner";
    inline static const std::string KEY_VZbasiert = "VZbasiert";
    inline static const std::string KEY_MetaContainer = "MetaContainer";
    inline static const std::string KEY_ContainerListe = "ContainerListe";
    inline static const std::string KEY_MetaFeld = "MetaFeld";
    inline static const std::string KEY_MetaFeldUnique = "MetaFeldEindeutig";
    inline static const std::string KEY_XMLReader = "XMLReader";
    inline static const std::string KEY_XMLWriter = "XMLWriter";
    inline static const std::string KEY_IndexFields = "IndexFields";
    inline static const std::string KEY_qXMLRootGroupLevelAsRoot = "qXMLRootGroupLevelAsRoot";
    inline static const std::string KEY_qXMLRootElementName = "qXMLRootElementName";
    inline static const std::string KEY_qXMLSchemaSpecificationVersion = "qXMLSchemaSpecificationVersion";
    inline static const std::string KEY_DVLNamespace = "DVLNamespace";
    inline static const std::string KEY_AnhaengeVersion = "AnhaengeVersion";
    inline static const std::string KEY_AnhaengeNamespace = "AnhaengeNamespace";
    inline static const std::string KEY_A12DV = "A12DV";
    inline static const std::string KEY_Annotation = "Annotation";
    inline static const std::string KEY_ALL_AnnotatedEntities = "ALL_AnnotatedEntities";

    // felder: null-terminated array of field groups; container: ended by a null
    // path; tableCache may be null. Tables that break the table rules (a missing
    // parent or top-level container) make the constructor throw std::invalid_argument.
    MetaDatenartVZApp(const DatenartDeskriptor& deskriptor, const FeldSatz* const* felder,
                      const ContainerSatz* container, ITableCache* tableCache);
    ~MetaDatenartVZApp() override;
    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;

    const std::set<std::string>& getSchluessel() const override { return entity_.getSchluessel(); }
    const std::string& getName() const override { return name_; }
    const boost::any& getWert(const std::string& schluessel) const override;
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override;

    // Take ownership; stored under "XMLReader" / "XMLWriter".
    void setXMLReader(IXMLReader* reader);
    void setXMLWriter(IXMLWriter* writer);

    ITableCache* getTableCache() const;
    const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const;
    IMetaDataValidierung* getMetaDataValidierung() const;

    // Null when absent.
    const IMetaContainer* findeContainer(const std::string& pfad) const;
    const IMetaFeld* findeFeldNachPfad(const std::string& pfad) const;
    const IMetaFeld* findeFeldNachUniqueName(const std::string& uniqueName) const;
    const IMetaFeld* findeFeldNachNummer(int validierung) const;
    // Every text that one of the lookups by path or name above can resolve (field
    // paths, unique names, container paths), for tables built over them.
    std::vector<std::string> getNachschlageNamen() const;

private:
    using Annotationen = std::map<std::string, std::string>;

    void registriereAnnotationen(const std::string& pfad, const Annotationen& annotationen);
    MetaContainer* topContainerVon(const std::string& pfad) const;
    void baueContainer(const ContainerSatz* container);
    void baueFelder(const FeldSatz* const* felder);
    void setzeDatenartSchluessel(const DatenartDeskriptor& deskriptor);

    std::string name_;
    MetaEntity entity_;
    // The lookups by path or name run for every payload value and rule access, so
    // they are hashed; nothing walks them in order.
    std::unordered_map<std::string, const IFormatDefinition*> formatDefinitionen_;
    // Every container and field is owned here once; the maps below only point, so
    // a repeated path in the tables can neither leak nor leave a dangling entry.
    std::vector<std::unique_ptr<MetaContainer>> alleContainer_;
    std::vector<std::unique_ptr<MetaFeld>> alleFelder_;
    std::unordered_map<std::string, MetaContainer*> containerNachPfad_;
    std::vector<MetaContainer*> topContainer_;
    std::map<std::string, MetaContainer*> topContainerNachName_;
    bool hatIndexFelder_ = false;
    std::vector<std::string> usbIndexFeldNamen_;
    std::map<int, MetaFeld*> feldNachNummer_;
    std::unordered_map<std::string, MetaFeld*> feldNachPfad_;
    std::unordered_map<std::string, MetaFeld*> feldNachUniqueName_;
    std::unordered_map<std::string, std::string> pfadNachUniqueName_;
    std::unique_ptr<MetaDataValidierungIntern> metaDataValidierung_;
    boost::posix_time::ptime vzBeginn_;
    std::map<std::string, int> maxUsbTabelle_;
    std::map<std::string, int> maxZeileTabelle_;
    ITableCache* tableCache_;
    std::map<std::string, std::map<std::string, std::string>> annotierteEntitaeten_;
    bool a12dv_;
    std::unique_ptr<IXMLReader> reader_;
    std::unique_ptr<IXMLWriter> writer_;
};

}  // namespace mirtakrules_51_0
