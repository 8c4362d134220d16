/*
 * Holds the metadata of one container as key-value pairs. The constructor fills what the generated
 * record alone can tell; the links to other containers and fields follow in separate calls. Lists
 * are collected in members first and published under their keys at the end, except the index
 * fields, whose key points at the live member from the start.
 */
#include "runtime/data/MetaContainer.h"

#include "runtime/data/IMetaFeld.h"
#include "runtime/data/MetaTabellen.h"
#include "runtime/core/RuntimeStrings.h"
#include "runtime/data/detail/MetaText.h"

#include <algorithm>

namespace mirtakrules_51_0 {

namespace {

const char* const kContainerSchluessel[] = {
    "Name", "PfadName", "ContainerListe", "FelderListe", "MaxIndices",
    "MaxIndex", "MaxUSB", "USBIndexFeld", "IndexFields", "Annotation", nullptr};

// A value of another type than string counts as absent.
const std::string* alsText(const boost::any& wert) { return boost::any_cast<std::string>(&wert); }

}  // namespace

MetaContainer::MetaContainer(const ContainerSatz& satz,
                             const std::map<std::string, std::string>& annotationen)
    : entity_(kContainerSchluessel) {
    const std::string pfad = satz.pfad;
    entity_.setWert(KEY_Name, detail::letztesElement(pfad));
    entity_.setWert(KEY_PfadName, pfad);
    // Stored as long because a reader's any_cast needs the exact type; a limit of 0 becomes an
    // empty value, meaning none given.
    entity_.setWert(KEY_MaxIndex, satz.maxIndex != 0 ? boost::any(static_cast<long>(satz.maxIndex))
                                                     : boost::any());
    // Here -1 marks the absent limit, so 0 is stored as a real value.
    entity_.setWert(KEY_MaxUSB, satz.maxUsb != -1 ? boost::any(static_cast<long>(satz.maxUsb))
                                                  : boost::any());
    // A typed null rather than an empty value, so a cast to const IMetaFeld* succeeds and yields
    // null.
    entity_.setWert(KEY_USBIndexFeld, static_cast<const IMetaFeld*>(nullptr));
    // Publishes the address, so fields that addFeld finds later show up without another setWert;
    // the object must therefore stay where it is.
    entity_.setWert(KEY_IndexFields, &indexFelder_);
    const std::string indexFeldNamen = satz.indexFeldNamen;
    if (!indexFeldNamen.empty()) {
        split(indexFeldNamen, ',', indexFeldNamen_);
    }
    if (!annotationen.empty()) {
        entity_.setWert(KEY_Annotation, annotationen);
    }
}

const std::string& MetaContainer::getName() const {
    return boost::any_cast<const std::string&>(getWert(KEY_Name));
}

boost::any MetaContainer::getWertParams(const std::string& schluessel,
                                        const std::vector<boost::any>& parameter) const {
    if (schluessel == KEY_Annotation) {
        return entity_.getAnnotation(schluessel, parameter);
    }
    return getWert(schluessel);
}

void MetaContainer::addFeld(const IMetaFeld* feld) {
    auto benannt = [this](const std::string* name) {
        return name != nullptr &&
               std::find(indexFeldNamen_.begin(), indexFeldNamen_.end(), *name) != indexFeldNamen_.end();
    };
    // Index fields may be named by plain name or by path; a field matching both ways is still
    // added once.
    if (benannt(alsText(feld->getWert(KEY_Name))) || benannt(alsText(feld->getWert(KEY_PfadName)))) {
        indexFelder_.push_back(feld);
    }
    felder_.push_back(feld);
}

void MetaContainer::setMaxIndices(const MetaContainer* eltern, long maxIndex) {
    std::vector<long> maxIndices;
    if (eltern != nullptr) {
        // The parent's list must be set before its children's. With a parent list of {1, 5} and
        // maxIndex 3, this container gets {1, 5, 3}.
        maxIndices = boost::any_cast<const std::vector<long>&>(eltern->getWert(KEY_MaxIndices));
    }
    maxIndices.push_back(maxIndex);
    entity_.setWert(KEY_MaxIndices, maxIndices);
}

void MetaContainer::setzeListen() {
    // Copied into a vector of the interface type, because readers cast to exactly that vector
    // type.
    entity_.setWert(KEY_ContainerListe,
                    std::vector<const IMetaContainer*>(unterContainer_.begin(), unterContainer_.end()));
    entity_.setWert(KEY_FelderListe, felder_);
}

}  // namespace mirtakrules_51_0
