/*
 * Turns the container and field tables into linked metadata objects and answers queries on them.
 * The constructor does all the building in a fixed order: containers, fields attached to them,
 * index fields of the top-level containers, data-type keys and finally the validation view. These
 * steps fill the maps that the lookups read afterwards. A query enters through getWert for plain
 * keys or getWertParams for keys with a parameter, and ends in one of those maps or in the
 * embedded key store.
 */
#include "runtime/data/MetaDatenartVZApp.h"

#include "runtime/data/IXMLReader.h"
#include "runtime/data/IXMLWriter.h"
#include "runtime/data/MetaContainer.h"
#include "runtime/data/MetaDataValidierungIntern.h"
#include "runtime/data/MetaFeld.h"
#include "runtime/data/MetaTabellen.h"
#include "runtime/data/detail/MetaText.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include <stdexcept>

namespace mirtakrules_51_0 {

namespace {

// The null pointer ends the list for the MetaEntity constructor. setWert rejects a key that is not
// listed here, so a new stored key has to be added here as well as in the class.
const char* const kDatenartSchluessel[] = {
    "Datenart", "VZ", "AppVersion", "Anwendung", "Version", "BranchUrsprung", "Dezimaltrenner",
    "VZbasiert", "MetaContainer", "ContainerListe", "MetaFeld", "XMLReader", "XMLWriter",
    "IndexFields", "qXMLRootGroupLevelAsRoot", "qXMLRootElementName",
    "qXMLSchemaSpecificationVersion", "DVLNamespace", "AnhaengeVersion", "AnhaengeNamespace",
    "A12DV", "Annotation", "ALL_AnnotatedEntities", nullptr};

// The list ends at the first null key, and a null list gives an empty map. A null value becomes an
// empty text, and of two entries with the same key the later one wins.
std::map<std::string, std::string> leseAnnotationen(const AnnotationEintrag* liste) {
    std::map<std::string, std::string> annotationen;
    for (; liste != nullptr && liste->schluessel != nullptr; ++liste) {
        annotationen[liste->schluessel] = liste->wert == nullptr ? "" : liste->wert;
    }
    return annotationen;
}

// Usable only for maps with pointer values, since a miss answers nullptr; unlike operator[] it
// adds no entry.
template <class Map>
typename Map::mapped_type finde(const Map& map, const std::string& schluessel) {
    auto it = map.find(schluessel);
    return it == map.end() ? nullptr : it->second;
}

// The one string parameter of a parameterised query, or the query's runtime error.
const std::string& einTextParameter(const std::vector<boost::any>& parameter,
                                    const char* anzahlFehler, const char* typFehler) {
    if (parameter.size() != 1) {
        throw std::runtime_error(anzahlFehler);
    }
    // The pointer form of any_cast answers null on a type mismatch instead of throwing, which
    // leaves room for the query's own message. The returned reference points into the caller's
    // parameter vector.
    const auto* text = boost::any_cast<std::string>(&parameter.front());
    if (text == nullptr) {
        throw std::runtime_error(typFehler);
    }
    return *text;
}

const char* const kEinParameter = "Anzahl der Parameter muss 1 sein";
const char* const kEinAnnotationParameter =
    "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein";

// Answers -2 when the container holds no long under MaxUSB.
int maxUsbAlsInt(const MetaContainer& top) {
    const auto* maxUsb = boost::any_cast<long>(&top.getWert(MetaContainer::KEY_MaxUSB));
    return maxUsb == nullptr ? -2 : static_cast<int>(*maxUsb);
}

}  // namespace

// Each step relies on those before it: baueFelder looks up containers, the index-field loop looks
// up fields by path, and the validation view is handed tables that are filled by then.
MetaDatenartVZApp::MetaDatenartVZApp(const DatenartDeskriptor& deskriptor, const FeldSatz* const* felder,
                                     const ContainerSatz* container, ITableCache* tableCache)
    : entity_(kDatenartSchluessel), tableCache_(tableCache), a12dv_(deskriptor.a12dv) {
    // With anwendung "A", datenart "B", vz 2020 and laufzeitVersion "1", the name is "A_B_2020_1"
    // if vzBasiert is set. Otherwise appVersion takes the place of 2020, and a null one gives
    // "A_B__1".
    const std::string dritterTeil = deskriptor.vzBasiert
                                        ? std::to_string(deskriptor.vz)
                                        : std::string(deskriptor.appVersion == nullptr ? "" : deskriptor.appVersion);
    name_ = std::string(deskriptor.anwendung) + "_" + deskriptor.datenart + "_" + dritterTeil + "_" +
            deskriptor.laufzeitVersion;
    // The range test must precede the narrowing cast: 67556 would wrap to 2020 in a 16-bit
    // unsigned short and pass as a valid year.
    if (deskriptor.vzBeginnJahr < 1400 || deskriptor.vzBeginnJahr > 9999) {
        throw boost::gregorian::bad_year();
    }
    vzBeginn_ = boost::posix_time::ptime(
        boost::gregorian::date(static_cast<unsigned short>(deskriptor.vzBeginnJahr), 1, 1));
    baueContainer(container);
    baueFelder(felder);
    for (MetaContainer* top : topContainer_) {
        const std::string pfad = top->getUsbIndexFeldPfad();
        // Without a path, or without a field under it, USBIndexFeld still receives a typed null
        // pointer. The name is recorded even if no field was found.
        const IMetaFeld* feld = nullptr;
        if (!pfad.empty()) {
            feld = finde(feldNachPfad_, pfad);
            usbIndexFeldNamen_.push_back(detail::letztesElement(pfad));
        }
        top->setWert(MetaContainer::KEY_USBIndexFeld, feld);
    }
    // By now all sub-containers and fields have been added, so the containers reached here have
    // their full content.
    for (auto& eintrag : containerNachPfad_) {
        eintrag.second->setzeListen();
    }
    setzeDatenartSchluessel(deskriptor);
    metaDataValidierung_ = std::make_unique<MetaDataValidierungIntern>(
        this, deskriptor.dezimaltrenner, usbIndexFeldNamen_, deskriptor.vz, vzBeginn_, maxUsbTabelle_,
        maxZeileTabelle_);
}

MetaDatenartVZApp::~MetaDatenartVZApp() {
    // Reader and writer may refer to this metadata: they go first, then the view.
    reader_.reset();
    writer_.reset();
    // Implicit destruction runs in reverse order of declaration and would remove maxUsbTabelle_,
    // maxZeileTabelle_ and vzBeginn_ before the view; the explicit reset lets it go while they
    // still exist.
    metaDataValidierung_.reset();
}

// Parents must be listed ahead of their children: "/A/B" before "/A" throws std::invalid_argument.
// An empty parent path marks a top-level container, which is also registered by name and given its
// index-field path.
void MetaDatenartVZApp::baueContainer(const ContainerSatz* container) {
    for (const ContainerSatz* satz = container; satz != nullptr && satz->pfad != nullptr; ++satz) {
        const std::string pfad = satz->pfad;
        const auto annotationen = leseAnnotationen(satz->annotationen);
        registriereAnnotationen(pfad, annotationen);
        alleContainer_.push_back(std::make_unique<MetaContainer>(*satz, annotationen));
        MetaContainer* neu = alleContainer_.back().get();
        containerNachPfad_.emplace(pfad, neu);
        const std::string eltern = detail::elternPfad(pfad);
        if (!eltern.empty()) {
            MetaContainer* elternContainer = finde(containerNachPfad_, eltern);
            if (elternContainer == nullptr) {
                throw std::invalid_argument("The container table lists <" + pfad + "> before its parent <" +
                                            eltern + ">");
            }
            elternContainer->addUnterContainer(neu);
            neu->setMaxIndices(elternContainer, satz->maxIndex);
        } else {
            topContainer_.push_back(neu);
            topContainerNachName_.emplace(detail::letztesElement(pfad), neu);
            neu->setUsbIndexFeldPfad(satz->usbIndexFeldPfad);
            neu->setMaxIndices(nullptr, satz->maxIndex);
        }
        // indexFeldNamen must not be null, as its first character is read directly. One non-empty
        // entry anywhere in the table is enough to make IndexFields true.
        if (*satz->indexFeldNamen != '\0') {
            hatIndexFelder_ = true;
        }
    }
    // Enters each container path with the MaxUSB of its top-level container: if "/A" has 5, "/A/B"
    // gets 5 too. baueFelder later adds unique names to the same map.
    for (const ContainerSatz* satz = container; satz != nullptr && satz->pfad != nullptr; ++satz) {
        maxUsbTabelle_[satz->pfad] = maxUsbAlsInt(*topContainerVon(satz->pfad));
    }
}

// Throws instead of answering null, because the callers dereference the result at once.
MetaContainer* MetaDatenartVZApp::topContainerVon(const std::string& pfad) const {
    MetaContainer* top = finde(topContainerNachName_, detail::erstesElement(pfad));
    if (top == nullptr) {
        throw std::invalid_argument("No top-level container for <" + pfad + "> in the container table");
    }
    return top;
}

// The groups end at a null pointer, the records within a group at a null pfadName. A field is
// accepted only if its top-level container and its direct container are both registered, so
// baueContainer must have run.
void MetaDatenartVZApp::baueFelder(const FeldSatz* const* felder) {
    for (; felder != nullptr && *felder != nullptr; ++felder) {
        for (const FeldSatz* satz = *felder; satz->pfadName != nullptr; ++satz) {
            const std::string pfad = satz->pfadName;
            const std::string uniqueName = satz->uniqueName;
            const MetaContainer& top = *topContainerVon(pfad);
            MetaContainer* eltern = finde(containerNachPfad_, detail::elternPfad(pfad));
            if (eltern == nullptr) {
                throw std::invalid_argument("The container of the field <" + pfad +
                                            "> is not in the container table");
            }
            const auto annotationen = leseAnnotationen(satz->annotationen);
            registriereAnnotationen(pfad, annotationen);
            alleFelder_.push_back(std::make_unique<MetaFeld>(this, *satz, annotationen));
            MetaFeld* feld = alleFelder_.back().get();
            feldNachNummer_.emplace(satz->validierung, feld);
            // Repeated unique names resolve differently by map. If X occurs at "/A/X" and then
            // "/B/X", the assignment here leaves the "/B/X" field, while the emplace into
            // pfadNachUniqueName_ keeps "/A/X". MetaFeld with "X" thus finds the second field and
            // KEY_MetaFeldUnique the first, unless a12dv_ is set, when both find the second.
            feldNachUniqueName_[uniqueName] = feld;
            feldNachPfad_[pfad] = feld;
            formatDefinitionen_[uniqueName] = feld->getFormatDefinition();
            if (!a12dv_) {
                pfadNachUniqueName_.emplace(uniqueName, pfad);
            }
            eltern->addFeld(feld);
            // The field is already in the lookup maps and in its container here, but fields
            // further down the tables are not yet.
            feld->berechneMaxIndices(*this);
            maxUsbTabelle_.emplace(uniqueName, maxUsbAlsInt(top));
            maxZeileTabelle_.emplace(uniqueName, satz->maxZeile);
        }
    }
}

void MetaDatenartVZApp::setzeDatenartSchluessel(const DatenartDeskriptor& d) {
    entity_.setWert(KEY_Datenart, std::string(d.datenart));
    // A zero vz or an empty appVersion leaves its key unset, so getWert answers the empty any for
    // it and an any_cast by value throws.
    if (d.vz != 0) {
        entity_.setWert(KEY_VZ, std::to_string(d.vz));
    }
    if (d.appVersion != nullptr && *d.appVersion != '\0') {
        entity_.setWert(KEY_AppVersion, std::string(d.appVersion));
    }
    entity_.setWert(KEY_VZbasiert, d.vzBasiert);
    // Texts are wrapped in std::string because any_cast matches the exact type only. The pointers
    // must not be null, since building a std::string from null is undefined.
    entity_.setWert(KEY_Anwendung, std::string(d.anwendung));
    entity_.setWert(KEY_Version, std::string(d.version));
    entity_.setWert(KEY_BranchUrsprung, std::string(d.branchUrsprung));
    entity_.setWert(KEY_Dezimaltrenner, d.dezimaltrenner);
    entity_.setWert(KEY_ContainerListe,
                    std::vector<const IMetaContainer*>(topContainer_.begin(), topContainer_.end()));
    entity_.setWert(KEY_IndexFields, hatIndexFelder_);
    entity_.setWert(KEY_A12DV, d.a12dv);
    // The typed null pointer lets a cast to const IXMLReader* succeed and yield null until
    // setXMLReader is called; the writer works alike.
    entity_.setWert(KEY_XMLReader, static_cast<const IXMLReader*>(nullptr));
    entity_.setWert(KEY_XMLWriter, static_cast<const IXMLWriter*>(nullptr));
    entity_.setWert(KEY_qXMLRootGroupLevelAsRoot, d.rootGroupLevelAsRoot);
    entity_.setWert(KEY_qXMLRootElementName, std::string(d.rootElementName));
    entity_.setWert(KEY_qXMLSchemaSpecificationVersion, std::string(d.schemaSpecificationVersion));
    entity_.setWert(KEY_DVLNamespace, std::string(d.dvlNamespace));
    entity_.setWert(KEY_AnhaengeVersion, std::string(d.anhaengeVersion));
    entity_.setWert(KEY_AnhaengeNamespace, std::string(d.anhaengeNamespace));
    if (d.annotationen != nullptr) {
        const auto annotationen = leseAnnotationen(d.annotationen);
        entity_.setWert(KEY_Annotation, annotationen);
        registriereAnnotationen("", annotationen);
    }
}

// Inverts the annotations to key, then path, then value: "x" under key "K" at "/A" is kept as
// annotierteEntitaeten_["K"]["/A"]. The data type itself is entered under the empty path.
void MetaDatenartVZApp::registriereAnnotationen(const std::string& pfad, const Annotationen& annotationen) {
    for (const auto& [schluessel, wert] : annotationen) {
        annotierteEntitaeten_[schluessel][pfad] = wert;
    }
}

// MetaContainer and MetaFeld are defined keys without a stored value, so entity_ would answer them
// with an empty any; the exceptions send the caller to getWertParams instead.
const boost::any& MetaDatenartVZApp::getWert(const std::string& schluessel) const {
    if (schluessel == KEY_MetaContainer) {
        throw std::runtime_error(
            "Fuer den Schluessel 'KEY_MetaContainer' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
    }
    if (schluessel == KEY_MetaFeld) {
        throw std::runtime_error(
            "Fuer den Schluessel 'KEY_MetaFeld' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
    }
    if (schluessel == KEY_MetaFeldUnique) {
        throw std::runtime_error(
            "Fuer den Schluessel 'KEY_MetaFeldUnique' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
    }
    return entity_.getWert(schluessel);
}

boost::any MetaDatenartVZApp::getWertParams(const std::string& schluessel,
                                            const std::vector<boost::any>& parameter) const {
    if (schluessel == KEY_MetaFeld) {
        const auto& name = einTextParameter(parameter, kEinParameter,
                                            "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad).");
        // A leading slash selects the lookup by path. An unknown name gives an any that holds a
        // null const IMetaFeld*, not an empty any, so callers must test the pointer.
        return !name.empty() && name.front() == '/' ? findeFeldNachPfad(name) : findeFeldNachUniqueName(name);
    }
    if (schluessel == KEY_MetaContainer) {
        return findeContainer(einTextParameter(
            parameter, kEinParameter, "Falscher Datentyp fuer Parameter (erwartet: std::string als Pfadname)."));
    }
    if (schluessel == KEY_MetaFeldUnique) {
        const auto& name = einTextParameter(
            parameter, kEinParameter, "Falscher Datentyp fuer Parameter (erwartet: std::string als UniqueName).");
        auto it = pfadNachUniqueName_.find(name);
        return it != pfadNachUniqueName_.end() ? findeFeldNachPfad(it->second) : findeFeldNachUniqueName(name);
    }
    if (schluessel == KEY_Annotation) {
        return entity_.getAnnotation(schluessel, parameter);
    }
    if (schluessel == KEY_ALL_AnnotatedEntities) {
        const auto& annotation = einTextParameter(
            parameter, kEinAnnotationParameter,
            "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key).");
        auto it = annotierteEntitaeten_.find(annotation);
        // Hands out a copy of the path-to-value map; an annotation key that occurs nowhere gives
        // an empty any.
        return it == annotierteEntitaeten_.end() ? boost::any() : boost::any(it->second);
    }
    return getWert(schluessel);
}

// The reader held before is deleted, so the argument must not be that same object. The key store
// keeps only a plain pointer, which has to be renewed together with the owner.
void MetaDatenartVZApp::setXMLReader(IXMLReader* reader) {
    reader_.reset(reader);
    entity_.setWert(KEY_XMLReader, static_cast<const IXMLReader*>(reader));
}

void MetaDatenartVZApp::setXMLWriter(IXMLWriter* writer) {
    writer_.reset(writer);
    entity_.setWert(KEY_XMLWriter, static_cast<const IXMLWriter*>(writer));
}

// The constructor accepts a null cache, so its absence shows only when it is first asked for. The
// cache is not owned here.
ITableCache* MetaDatenartVZApp::getTableCache() const {
    if (tableCache_ == nullptr) {
        throw std::runtime_error(
            "MetaDatenartVZApp::getTableCache() has been called although the generated code has not provided any ITableCache. This should not happen.");
    }
    return tableCache_;
}

const IFormatDefinition* MetaDatenartVZApp::getFormatDefinition(const std::string& uniqueName) const {
    return finde(formatDefinitionen_, uniqueName);
}

IMetaDataValidierung* MetaDatenartVZApp::getMetaDataValidierung() const { return metaDataValidierung_.get(); }

const IMetaContainer* MetaDatenartVZApp::findeContainer(const std::string& pfad) const {
    return finde(containerNachPfad_, pfad);
}

const IMetaFeld* MetaDatenartVZApp::findeFeldNachPfad(const std::string& pfad) const {
    return finde(feldNachPfad_, pfad);
}

const IMetaFeld* MetaDatenartVZApp::findeFeldNachUniqueName(const std::string& uniqueName) const {
    return finde(feldNachUniqueName_, uniqueName);
}

// Of several fields with the same number, the first in the tables is found, because baueFelder
// enters them with emplace.
const IMetaFeld* MetaDatenartVZApp::findeFeldNachNummer(int validierung) const {
    auto it = feldNachNummer_.find(validierung);
    return it == feldNachNummer_.end() ? nullptr : it->second;
}

// The result is unordered and holds duplicates: a single field in a single container, with a12dv_
// unset, gives five names, its unique name being among them three times.
std::vector<std::string> MetaDatenartVZApp::getNachschlageNamen() const {
    std::vector<std::string> namen;
    namen.reserve(feldNachPfad_.size() + feldNachUniqueName_.size() + pfadNachUniqueName_.size() +
                  containerNachPfad_.size() + formatDefinitionen_.size());
    auto sammle = [&namen](const auto& map) {
        for (const auto& eintrag : map) {
            namen.push_back(eintrag.first);
        }
    };
    sammle(feldNachPfad_);
    sammle(feldNachUniqueName_);
    sammle(pfadNachUniqueName_);
    sammle(containerNachPfad_);
    sammle(formatDefinitionen_);
    return namen;
}

}  // namespace mirtakrules_51_0
