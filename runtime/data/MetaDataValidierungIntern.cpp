/*
 * Answers validation queries about a data type from a table computed in advance. While the view is
 * being built, every name the metadata offers for lookup, plus the names in the two limit tables,
 * is resolved to its field, container, format and limits. Queries then do one hash lookup and
 * follow pointers to values that live in the metadata's entities. Where a value could not be
 * cached, the query reads the key again, so the failure surfaces at the query and not during
 * construction. Lookups come in two kinds: some return null, false or a default for an unknown
 * name, others throw.
 */
#include "runtime/data/MetaDataValidierungIntern.h"

#include "runtime/data/IMetaContainer.h"
#include "runtime/data/IMetaFeld.h"
#include "runtime/data/MetaDatenartVZApp.h"
#include "runtime/data/detail/KatalogTexte.h"

#include <stdexcept>

namespace mirtakrules_51_0 {

namespace {

// Returns a reference into the entity's own storage, so it lives only as long as that value is not
// replaced. The cast needs the exact stored type: a long read as int throws boost::bad_any_cast.
template <class T>
const T& wert(const IMetaEntity& entity, const std::string& schluessel) {
    return boost::any_cast<const T&>(entity.getWert(schluessel));
}

// The key's value when it holds a T, else null (also for a key the entity does
// not define).
template <class T>
const T* wertOderNull(const IMetaEntity& entity, const std::string& schluessel) {
    try {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing; the
        // catch handles what getWert itself throws.
        return boost::any_cast<T>(&entity.getWert(schluessel));
    } catch (const std::exception&) {
        return nullptr;
    }
}

// Copies the value, unlike the pointer variant, so the flag is held in the view itself.
template <class T>
std::optional<T> kopieOderNichts(const IMetaEntity& entity, const std::string& schluessel) {
    const T* wert = wertOderNull<T>(entity, schluessel);
    return wert == nullptr ? std::nullopt : std::optional<T>(*wert);
}

// A cached value, or the key's own answer (and failure) when none was cached.
template <class T>
const T& gelesen(const T* gecacht, const IMetaEntity& entity, const char* schluessel) {
    return gecacht != nullptr ? *gecacht : wert<T>(entity, schluessel);
}

}  // namespace

// The vector, the start time and both tables are kept by address, not copied. The metadata must
// already be able to answer its parameterised lookups here, because the name table is filled
// before the constructor returns.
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
      maxZeileTabelle_(&maxZeileTabelle),
      a12dv_(kopieOderNichts<bool>(*metadaten, MetaDatenartVZApp::KEY_A12DV)),
      vzBasiert_(kopieOderNichts<bool>(*metadaten, MetaDatenartVZApp::KEY_VZbasiert)) {
    baueNamenstabelle();
}

void MetaDataValidierungIntern::baueNamenstabelle() {
    // Each text is resolved once through the metadata's own parameterised keys, so
    // the table answers exactly as they do.
    auto feldZu = [this](const std::string& schluessel, const std::string& name) {
        // A lookup that finds nothing has to return a null pointer of this type; an empty value
        // would make the cast throw and abort construction.
        return feldAngaben(boost::any_cast<const IMetaFeld*>(metadaten_->getWertParams(schluessel, {name})));
    };
    // The keys of both limit tables are added so that a name appearing only there still gets an
    // entry, and with it its limit.
    std::vector<std::string> namen = metadaten_->getNachschlageNamen();
    for (const auto& [name, wert] : *maxUsbTabelle_) {
        namen.push_back(name);
    }
    for (const auto& [name, wert] : *maxZeileTabelle_) {
        namen.push_back(name);
    }
    for (const std::string& name : namen) {
        // The three sources may overlap; a repeated name is resolved just once.
        if (namen_.count(name) != 0) {
            continue;
        }
        NamensEintrag neu;
        // The same text is looked up as a path and as a unique name, and the results may differ or
        // be null independently. An entry can therefore exist although the text names no field at
        // all.
        neu.feldNachPfad = feldZu(MetaDatenartVZApp::KEY_MetaFeld, name);
        neu.feldEindeutig = feldZu(MetaDatenartVZApp::KEY_MetaFeldUnique, name);
        neu.container = containerAngaben(boost::any_cast<const IMetaContainer*>(
            metadaten_->getWertParams(MetaDatenartVZApp::KEY_MetaContainer, {name})));
        neu.format = metadaten_->getFormatDefinition(name);
        const auto maxUsb = maxUsbTabelle_->find(name);
        // Absent names get -2 here and 0 for usbWert. A name listed with 5 in maxUsbTabelle_ but
        // missing from maxZeileTabelle_ ends up with maxUsb 5 and usbWert 0.
        neu.maxUsb = maxUsb == maxUsbTabelle_->end() ? -2 : maxUsb->second;
        const auto maxZeile = maxZeileTabelle_->find(name);
        neu.usbWert = maxZeile == maxZeileTabelle_->end() ? 0 : maxZeile->second;
        namen_.emplace(name, neu);
    }
}

const MetaDataValidierungIntern::FeldAngaben* MetaDataValidierungIntern::feldAngaben(const IMetaFeld* feld) {
    if (feld == nullptr) {
        return nullptr;
    }
    // A field reached by several names shares one record. Handing out its address is sound because
    // unordered_map keeps elements in place when it rehashes; a container that moves its elements
    // would break the pointers in the name table.
    auto [it, neu] = felder_.try_emplace(feld);
    if (neu) {
        FeldAngaben& angaben = it->second;
        angaben.feld = feld;
        angaben.pfadName = wertOderNull<std::string>(*feld, "PfadName");
        angaben.uniqueName = wertOderNull<std::string>(*feld, "UniqueName");
        angaben.maxIndices = wertOderNull<std::vector<long>>(*feld, "MaxIndices");
        angaben.validierung = wertOderNull<int>(*feld, "Validierung");
        angaben.indexField = wertOderNull<bool>(*feld, "IndexField");
        angaben.explicitlyMandatory = wertOderNull<bool>(*feld, "ExplicitlyMandatory");
    }
    return &it->second;
}

const MetaDataValidierungIntern::ContainerAngaben* MetaDataValidierungIntern::containerAngaben(
    const IMetaContainer* container) {
    if (container == nullptr) {
        return nullptr;
    }
    auto [it, neu] = container_.try_emplace(container);
    if (neu) {
        ContainerAngaben& angaben = it->second;
        angaben.container = container;
        angaben.pfadName = wertOderNull<std::string>(*container, "PfadName");
        angaben.maxIndices = wertOderNull<std::vector<long>>(*container, "MaxIndices");
        // The key holds a pointer to a vector, so the cached value is a pointer to that pointer,
        // and the cast must name the non-const vector type that MetaContainer stored.
        angaben.indexFields = wertOderNull<std::vector<const IMetaFeld*>*>(*container, "IndexFields");
    }
    return &it->second;
}

// Null means the text was not among the names collected at construction; nothing is resolved on
// demand later.
const MetaDataValidierungIntern::NamensEintrag* MetaDataValidierungIntern::eintrag(const std::string& name) const {
    const auto it = namen_.find(name);
    return it == namen_.end() ? nullptr : &it->second;
}

const std::string& MetaDataValidierungIntern::getAnwendung() const {
    return wert<std::string>(*metadaten_, MetaDatenartVZApp::KEY_Anwendung);
}
const std::string& MetaDataValidierungIntern::getDatenart() const {
    return wert<std::string>(*metadaten_, MetaDatenartVZApp::KEY_Datenart);
}
bool MetaDataValidierungIntern::istVZbasiert() const {
    // Without a cached flag the key is read again and throws if it still holds no bool.
    return vzBasiert_ ? *vzBasiert_ : wert<bool>(*metadaten_, MetaDatenartVZApp::KEY_VZbasiert);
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
// A data type that is not VZ-based reports the fixed year 2000, whatever year was passed to the
// constructor.
int MetaDataValidierungIntern::getVZJahr() const { return istVZbasiert() ? vzJahr_ : 2000; }

const MetaDataValidierungIntern::FeldAngaben* MetaDataValidierungIntern::feldNachPfad(const std::string& pfad) const {
    const NamensEintrag* e = eintrag(pfad);
    return e == nullptr ? nullptr : e->feldNachPfad;
}

const MetaDataValidierungIntern::ContainerAngaben* MetaDataValidierungIntern::containerNachPfad(
    const std::string& pfad) const {
    const NamensEintrag* e = eintrag(pfad);
    return e == nullptr ? nullptr : e->container;
}

const MetaDataValidierungIntern::FeldAngaben& MetaDataValidierungIntern::feldEindeutigOderWirf(
    const std::string& uniqueName) const {
    const NamensEintrag* e = eintrag(uniqueName);
    // A text that is known only as a path or a container also counts as undefined here.
    if (e == nullptr || e->feldEindeutig == nullptr) {
        throw std::invalid_argument("Feld <" + uniqueName + "> in Regelmenge nicht definiert");
    }
    return *e->feldEindeutig;
}

const MetaDataValidierungIntern::ContainerAngaben& MetaDataValidierungIntern::containerOderWirf(
    const std::string& pfad) const {
    const ContainerAngaben* container = containerNachPfad(pfad);
    if (container == nullptr) {
        throw std::invalid_argument("Container <" + pfad + "> in Regelmenge nicht definiert");
    }
    return *container;
}

const IMetaFeld* MetaDataValidierungIntern::findeFeld(const std::string& uniqueName) const {
    const NamensEintrag* e = eintrag(uniqueName);
    return e == nullptr || e->feldEindeutig == nullptr ? nullptr : e->feldEindeutig->feld;
}

const IMetaFeld* MetaDataValidierungIntern::findeFeldOderWirf(const std::string& uniqueName) const {
    return feldEindeutigOderWirf(uniqueName).feld;
}

const IMetaContainer* MetaDataValidierungIntern::findeContainerOderWirf(const std::string& pfad) const {
    return containerOderWirf(pfad).container;
}

const std::string& MetaDataValidierungIntern::getPfadName(const std::string& name) const {
    const NamensEintrag* e = eintrag(name);
    // A field's unique name takes precedence over a container path with the same text. If neither
    // matches, the exception speaks of a container, even when the caller meant a field.
    if (e != nullptr && e->feldEindeutig != nullptr) {
        return gelesen(e->feldEindeutig->pfadName, *e->feldEindeutig->feld, "PfadName");
    }
    const ContainerAngaben& container = containerOderWirf(name);
    return gelesen(container.pfadName, *container.container, "PfadName");
}

const std::string& MetaDataValidierungIntern::getUniqueName(const std::string& pfad) const {
    const NamensEintrag* e = eintrag(pfad);
    if (e != nullptr && e->feldNachPfad != nullptr) {
        return gelesen(e->feldNachPfad->uniqueName, *e->feldNachPfad->feld, "UniqueName");
    }
    // A container has no separate unique name, so its path serves as one. The result is then the
    // argument itself, and the caller must keep that string alive while using the reference.
    if (istContainer(pfad)) {
        return pfad;
    }
    throw std::invalid_argument("Feld <" + pfad + "> in Regelmenge nicht definiert");
}

bool MetaDataValidierungIntern::istFeld(const std::string& pfad) const { return feldNachPfad(pfad) != nullptr; }

bool MetaDataValidierungIntern::istContainer(const std::string& pfad) const {
    return containerNachPfad(pfad) != nullptr;
}

// Takes the field directly and bypasses the cache, so it also works for fields not reached through
// the name table; the pointer must not be null.
const std::vector<long>& MetaDataValidierungIntern::getMaxIndicesVonFeld(const IMetaFeld* feld) const {
    return wert<std::vector<long>>(*feld, "MaxIndices");
}

const std::vector<long>& MetaDataValidierungIntern::getMaxIndices(const std::string& uniqueName) const {
    const FeldAngaben& feld = feldEindeutigOderWirf(uniqueName);
    return feld.maxIndices != nullptr ? *feld.maxIndices : getMaxIndicesVonFeld(feld.feld);
}

const std::vector<long>& MetaDataValidierungIntern::getContainerMaxIndices(const std::string& pfad) const {
    const ContainerAngaben& container = containerOderWirf(pfad);
    return gelesen(container.maxIndices, *container.container, "MaxIndices");
}

int MetaDataValidierungIntern::getValidierung(const std::string& uniqueName) const {
    const FeldAngaben& feld = feldEindeutigOderWirf(uniqueName);
    return gelesen(feld.validierung, *feld.feld, "Validierung");
}

bool MetaDataValidierungIntern::istFeldEindeutig(const std::string& uniqueName) const {
    return findeFeld(uniqueName) != nullptr;
}

bool MetaDataValidierungIntern::istHModell() const {
    // The answer is the negated A12DV flag: true there gives false here.
    return !(a12dv_ ? *a12dv_ : wert<bool>(*metadaten_, MetaDatenartVZApp::KEY_A12DV));
}

const std::vector<const IMetaFeld*>* MetaDataValidierungIntern::getIndexFields(const std::string& pfad) const {
    const ContainerAngaben& container = containerOderWirf(pfad);
    return gelesen(container.indexFields, *container.container, "IndexFields");
}

bool MetaDataValidierungIntern::istIndexFeld(const std::string& uniqueName) const {
    const NamensEintrag* e = eintrag(uniqueName);
    // An unknown name is simply no index field; unlike getValidierung, this query does not throw
    // for it.
    if (e == nullptr || e->feldEindeutig == nullptr) {
        return false;
    }
    return gelesen(e->feldEindeutig->indexField, *e->feldEindeutig->feld, "IndexField");
}

bool MetaDataValidierungIntern::hatIndexFields() const {
    // Reads a bool of the data type as a whole, not the per-container list that getIndexFields
    // returns.
    return wert<bool>(*metadaten_, MetaDatenartVZApp::KEY_IndexFields);
}

bool MetaDataValidierungIntern::istExplicitlyMandatory(const std::string& pfad) const {
    const FeldAngaben* feld = feldNachPfad(pfad);
    if (feld == nullptr) {
        // getMetaFeld repeats the failed lookup and throws std::invalid_argument, so an unknown
        // path is reported with its message.
        return wert<bool>(*getMetaFeld(pfad), "ExplicitlyMandatory");
    }
    return gelesen(feld->explicitlyMandatory, *feld->feld, "ExplicitlyMandatory");
}

const IMetaFeld* MetaDataValidierungIntern::getMetaFeld(const std::string& pfad) const {
    const FeldAngaben* feld = feldNachPfad(pfad);
    if (feld == nullptr) {
        throw std::invalid_argument("The set of fields does not contain <" + pfad + ">.");
    }
    return feld->feld;
}

std::set<std::string> MetaDataValidierungIntern::getKindNamen(const std::string& pfad) const {
    std::set<std::string> namen = getFelder(pfad);
    // Mixes the unique names of fields with the paths of child containers; a text present in both
    // sets appears once.
    namen.merge(getUnterContainer(pfad));
    return namen;
}

std::set<std::string> MetaDataValidierungIntern::getUnterContainer(const std::string& pfad) const {
    std::set<std::string> namen;
    // An unknown path yields an empty set, the same as a container without children. The child
    // list is read from its key on each call, which requires that setzeListen has run for a
    // MetaContainer.
    if (const ContainerAngaben* container = containerNachPfad(pfad)) {
        for (const IMetaContainer* kind :
             wert<std::vector<const IMetaContainer*>>(*container->container, "ContainerListe")) {
            namen.insert(wert<std::string>(*kind, "PfadName"));
        }
    }
    return namen;
}

std::set<std::string> MetaDataValidierungIntern::getFelder(const std::string& pfad) const {
    std::set<std::string> namen;
    if (const ContainerAngaben* container = containerNachPfad(pfad)) {
        for (const IMetaFeld* feld : wert<std::vector<const IMetaFeld*>>(*container->container, "FelderListe")) {
            // Collects unique names, not paths, so the results fit queries such as getValidierung,
            // while getUnterContainer returns paths.
            namen.insert(wert<std::string>(*feld, "UniqueName"));
        }
    }
    return namen;
}

int MetaDataValidierungIntern::getMaxUSB(const std::string& name) const {
    const NamensEintrag* e = eintrag(name);
    // Returns -2 both for an unknown text and for a known one without an entry in the table.
    return e == nullptr ? -2 : e->maxUsb;
}

const IFormatDefinition* MetaDataValidierungIntern::getFormatDefinition(const std::string& uniqueName) const {
    const NamensEintrag* e = eintrag(uniqueName);
    return e == nullptr ? nullptr : e->format;
}

int MetaDataValidierungIntern::getUSBWert(const std::string& uniqueName) const {
    const NamensEintrag* e = eintrag(uniqueName);
    // The default 0 cannot be told apart from a 0 stored in the table.
    return e == nullptr ? 0 : e->usbWert;
}

std::string MetaDataValidierungIntern::getPflichtfeldFehlertext(const std::string& pfad) const {
    const IMetaFeld* feld = getMetaFeld(pfad);
    // An index field that is not explicitly mandatory gets the general catalogue text. An ordinary
    // field, or an index field marked explicitly mandatory, uses its own message. An unknown path
    // has already thrown in getMetaFeld.
    if (wert<bool>(*feld, "IndexField") && !wert<bool>(*feld, "ExplicitlyMandatory")) {
        return detail::katalogText(detail::KATALOG_PFLICHTFELD);
    }
    return wert<std::string>(*feld, "CustomErrorMessageForRequired");
}

}  // namespace mirtakrules_51_0
