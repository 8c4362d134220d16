// Metadata of one container of the payload, built from its generated container
// record: name and path, child containers and fields, occurrence limits, the
// sub-area index field and the index fields. Owned by the data-type metadata.
#pragma once

#include "runtime/data/IMetaContainer.h"
#include "runtime/data/MetaEntity.h"

#include <map>
#include <string>
#include <vector>

namespace mirtakrules_51_0 {

class IMetaFeld;
struct ContainerSatz;

class MetaContainer : public IMetaContainer {
public:
    inline static const std::string KEY_Name = "Name";
    inline static const std::string KEY_PfadName = "PfadName";
    inline static const std::string KEY_ContainerListe = "ContainerListe";
    inline static const std::string KEY_FelderListe = "FelderListe";
    inline static const std::string KEY_MaxIndices = "MaxIndices";
    inline static const std::string KEY_MaxIndex = "MaxIndex";
    inline static const std::string KEY_MaxUSB = "MaxUSB";
    inline static const std::string KEY_USBIndexFeld = "USBIndexFeld";
    inline static const std::string KEY_IndexFields = "IndexFields";
    inline static const std::string KEY_Annotation = "Annotation";

    MetaContainer(const ContainerSatz& satz, const std::map<std::string, std::string>& annotationen);
    MetaContainer(const MetaContainer&) = delete;
    MetaContainer& operator=(const MetaContainer&) = delete;

    const std::set<std::string>& getSchluessel() const override { return entity_.getSchluessel(); }
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override {
        return entity_.getWert(schluessel);
    }
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override;

    // Building, in this order: children, limits, fields, then setzeListen.
    void setWert(const std::string& schluessel, const boost::any& wert) {
        entity_.setWert(schluessel, wert);
    }
    void addUnterContainer(MetaContainer* container) { unterContainer_.push_back(container); }
    void addFeld(const IMetaFeld* feld);
    // The parent's "MaxIndices" (parent first) followed by maxIndex, also when 0.
    void setMaxIndices(const MetaContainer* eltern, long maxIndex);
    void setUsbIndexFeldPfad(const std::string& pfad) { usbIndexFeldPfad_ = pfad; }
    std::string getUsbIndexFeldPfad() const { return usbIndexFeldPfad_; }
    // Publishes "ContainerListe" and "FelderListe"; later additions stay unseen there.
    void setzeListen();

private:
    MetaEntity entity_;
    std::vector<MetaContainer*> unterContainer_;
    std::vector<const IMetaFeld*> felder_;
    std::vector<const IMetaFeld*> indexFelder_;
    std::vector<std::string> indexFeldNamen_;
    std::string usbIndexFeldPfad_;
};

}  // namespace mirtakrules_51_0
