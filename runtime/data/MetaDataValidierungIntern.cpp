#include "runtime/data/MetaDataValidierungIntern.h"

#include "runtime/data/IMetaContainer.h"
#include "runtime/data/IMetaFeld.h"
#include "runtime/data/MetaDatenartVZApp.h"
#include "runtime/data/detail/KatalogTexte.h"

#include <stdexcept>

namespace mirtakrules_51_0 {

namespace {

template <class T>
const T& wert(const IMetaEntity& entity, const std::string& schluessel) {
    return boost::any_cast<const T&>(entity.getWert(schluessel));
}

}  // namespace

MetaDataValidierungIntern::MetaDataValidierungIntern(const MetaDatenartVZApp* metadaten, char dezimaltrenner,
                                                     const std::vector<std::string>& usbIndexFelder, int vzJahr,
                                                     const boost::posix_time::ptime& vzBeginn,
                                                     const std::map<std::string, int>& maxUsbTabelle,
                                                     const std::map<std::string, int>& maxZeileTabelle)
    : metadaten_(metadaten),
      dezimaltrenner_(dezimaltrenner),
      usbIndexFelder_(&usbIndexFelder),
      vzJahr_(vzJahr),
      vzBeginn_(&vzBeginn),
      maxUsbTabelle_(&maxUsbTabelle),
      maxZeileTabelle_(&maxZeileTabelle) {}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
    return wert<std::string>(*metadaten_, MetaDatenartVZApp::KEY_Anwendung);
}
const std::string& MetaDataValidierungIntern::getDatenart() const {
    return wert<std::string>(*metadaten_, MetaDatenartVZApp::KEY_Datenart);
}
bool MetaDataValidierungIntern::istVZbasiert() const {
    return wert<bool>(*metadaten_, MetaDatenartVZApp::KEY_VZbasiert);
}
const std::string& MetaDataValidierungIntern::getVZ() const {
    return wert<std::string>(*metadaten_, MetaDatenartVZApp::KEY_VZ);
}
const std::string& MetaDataValidierungIntern::getAppVersion() const {
    return wert<std::string>(*metadaten_, MetaDatenartVZApp::KEY_AppVersion);
}
const std::string& MetaDataValidierungIntern::getVersion() const {
    return wert<std::string>(*metadaten_, MetaDatenartVZApp::KEY_Version);
}
int MetaDataValidierungIntern::getVZJahr() const { return istVZbasiert() ? vzJahr_ : 2000; }

const IMetaFeld* MetaDataValidierungIntern::feldNachPfad(const std::string& pfad) const {
    return boost::any_cast<const IMetaFeld*>(metadaten_->getWertParams(MetaDatenartVZApp::KEY_MetaFeld, {pfad}));
}

const IMetaContainer* MetaDataValidierungIntern::containerNachPfad(const std::string& pfad) const {
    return boost::any_cast<const IMetaContainer*>(
        metadaten_->getWertParams(MetaDatenartVZApp::KEY_MetaContainer, {pfad}));
}

const IMetaFeld* MetaDataValidierungIntern::findeFeld(const std::string& uniqueName) const {
    return boost::any_cast<const IMetaFeld*>(
        metadaten_->getWertParams(MetaDatenartVZApp::KEY_MetaFeldUnique, {uniqueName}));
}

const IMetaFeld* MetaDataValidierungIntern::findeFeldOderWirf(const std::string& uniqueName) const {
    const IMetaFeld* feld = findeFeld(uniqueName);
    if (feld == nullptr) {
        throw std::invalid_argument("Feld <" + uniqueName + "> in Regelmenge nicht definiert");
    }
    return feld;
}

const IMetaContainer* MetaDataValidierungIntern::findeContainerOderWirf(const std::string& pfad) const {
    const IMetaContainer* container = containerNachPfad(pfad);
    if (container == nullptr) {
        throw std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
    }
    return container;
}

const std::string& MetaDataValidierungIntern::getPfadName(const std::string& name) const {
    if (const IMetaFeld* feld = findeFeld(name)) {
        return wert<std::string>(*feld, "PfadName");
    }
    return wert<std::string>(*findeContainerOderWirf(name), "PfadName");
}

const std::string& MetaDataValidierungIntern::getUniqueName(const std::string& pfad) const {
    if (const IMetaFeld* feld = feldNachPfad(pfad)) {
        return wert<std::string>(*feld, "UniqueName");
    }
    if (istContainer(pfad)) {
        return pfad;
    }
    throw std::invalid_argument("Feld <" + pfad + "> in Regelmenge nicht definiert");
}

bool MetaDataValidierungIntern::istFeld(const std::string& pfad) const { return feldNachPfad(pfad) != nullptr; }

bool MetaDataValidierungIntern::istContainer(const std::string& pfad) const {
    return containerNachPfad(pfad) != nullptr;
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndicesVonFeld(const IMetaFeld* feld) const {
    return wert<std::vector<long>>(*feld, "MaxIndices");
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndices(const std::string& uniqueName) const {
    return getMaxIndicesVonFeld(findeFeldOderWirf(uniqueName));
}

const std::vector<long>& MetaDataValidierungIntern::getContainerMaxIndices(const std::string& pfad) const {
    return wert<std::vector<long>>(*findeContainerOderWirf(pfad), "MaxIndices");
}

int MetaDataValidierungIntern::getValidierung(const std::string& uniqueName) const {
    return wert<int>(*findeFeldOderWirf(uniqueName), "Validierung");
}

bool MetaDataValidierungIntern::istFeldEindeutig(const std::string& uniqueName) const {
    return findeFeld(uniqueName) != nullptr;
}

bool MetaDataValidierungIntern::istHModell() const { return !wert<bool>(*metadaten_, MetaDatenartVZApp::KEY_A12DV); }

const std::vector<const IMetaFeld*>* MetaDataValidierungIntern::getIndexFields(const std::string& pfad) const {
    return wert<std::vector<const IMetaFeld*>*>(*findeContainerOderWirf(pfad), "IndexFields");
}

bool MetaDataValidierungIntern::istIndexFeld(const std::string& uniqueName) const {
    const IMetaFeld* feld = findeFeld(uniqueName);
    return feld != nullptr && wert<bool>(*feld, "IndexField");
}

bool MetaDataValidierungIntern::hatIndexFields() const {
    return wert<bool>(*metadaten_, MetaDatenartVZApp::KEY_IndexFields);
}

bool MetaDataValidierungIntern::istExplicitlyMandatory(const std::string& pfad) const {
    return wert<bool>(*getMetaFeld(pfad), "ExplicitlyMandatory");
}

const IMetaFeld* MetaDataValidierungIntern::getMetaFeld(const std::string& pfad) const {
    const IMetaFeld* feld = feldNachPfad(pfad);
    if (feld == nullptr) {
        throw std::invalid_argument("The set of fields does not contain <" + pfad + ">.");
    }
    return feld;
}

std::set<std::string> MetaDataValidierungIntern::getKindNamen(const std::string& pfad) const {
    std::set<std::string> namen = getFelder(pfad);
    namen.merge(getUnterContainer(pfad));
    return namen;
}

std::set<std::string> MetaDataValidierungIntern::getUnterContainer(const std::string& pfad) const {
    std::set<std::string> namen;
    if (const IMetaContainer* container = containerNachPfad(pfad)) {
        for (const IMetaContainer* kind : wert<std::vector<const IMetaContainer*>>(*container, "ContainerListe")) {
            namen.insert(wert<std::string>(*kind, "PfadName"));
        }
    }
    return namen;
}

std::set<std::string> MetaDataValidierungIntern::getFelder(const std::string& pfad) const {
    std::set<std::string> namen;
    if (const IMetaContainer* container = containerNachPfad(pfad)) {
        for (const IMetaFeld* feld : wert<std::vector<const IMetaFeld*>>(*container, "FelderListe")) {
            namen.insert(wert<std::string>(*feld, "UniqueName"));
        }
    }
    return namen;
}

int MetaDataValidierungIntern::getMaxUSB(const std::string& name) const {
    auto it = maxUsbTabelle_->find(name);
    return it == maxUsbTabelle_->end() ? -2 : it->second;
}

const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(const std::string& uniqueName) const {
    return metadaten_->getFormatDefinition(uniqueName);
}

int MetaDataValidierungIntern::getUSBWert(const std::string& uniqueName) const {
    auto it = maxZeileTabelle_->find(uniqueName);
    return it == maxZeileTabelle_->end() ? 0 : it->second;
}

std::string MetaDataValidierungIntern::getPflichtfeldFehlertext(const std::string& pfad) const {
    const IMetaFeld* feld = getMetaFeld(pfad);
    if (wert<bool>(*feld, "IndexField") && !wert<bool>(*feld, "ExplicitlyMandatory")) {
        return detail::katalogText(detail::KATALOG_PFLICHTFELD);
    }
    return wert<std::string>(*feld, "CustomErrorMessageForRequired");
}

}  // namespace mirtakrules_51_0
