/*
 * Keeps a set of permitted keys apart from the values stored under them, so that an unset key can
 * be told from an undefined one. The constructor fixes the permitted keys; setWert checks against
 * them before storing, and getWert checks only when it finds no value. getAnnotation builds on
 * getWert and looks inside the stored annotation map.
 */
#include "runtime/data/MetaEntity.h"

#include "runtime/data/SchluesselNichtDefiniertException.h"

#include <stdexcept>

namespace mirtakrules_51_0 {

namespace {
const char* const KEY_Annotation = "Annotation";
}

MetaEntity::MetaEntity(const char* const* schluessel) {
    for (; schluessel != nullptr && *schluessel != nullptr; ++schluessel) {
        schluessel_.insert(*schluessel);
    }
}

const boost::any& MetaEntity::leererWert() {
    static const boost::any leer;
    return leer;
}

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::getWert(const std::string& schluessel) const {
    // Only defined keys are ever stored, so a stored one needs no further test.
    auto it = werte_.find(schluessel);
    if (it != werte_.end()) {
        return it->second;
    }
    // An undefined key throws here; a defined one without a value goes on to the shared empty any.
    pruefeSchluessel(schluessel);
    return leererWert();
}

void MetaEntity::setWert(const std::string& schluessel, const boost::any& wert) {
    // The check must come before operator[], which would otherwise store the undefined key and let
    // getWert answer it unchecked.
    pruefeSchluessel(schluessel);
    werte_[schluessel] = wert;
}

void MetaEntity::pruefeSchluessel(const std::string& schluessel) const {
    if (schluessel_.find(schluessel) == schluessel_.end()) {
        throw SchluesselNichtDefiniertException(schluessel, this);
    }
}

boost::any MetaEntity::getAnnotation(const std::string& schluessel,
                                     const std::vector<boost::any>& parameter) const {
    static_cast<void>(schluessel);
    if (parameter.size() != 1) {
        throw std::runtime_error(
            "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein");
    }
    const auto* annotationSchluessel = boost::any_cast<std::string>(&parameter.front());
    if (annotationSchluessel == nullptr) {
        throw std::runtime_error(
            "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key).");
    }
    // Null when the annotations were never set or are held as another type; both count as having
    // none.
    const auto* annotationen =
        boost::any_cast<std::map<std::string, std::string>>(&getWert(KEY_Annotation));
    if (annotationen == nullptr) {
        return {};
    }
    auto it = annotationen->find(*annotationSchluessel);
    return it == annotationen->end() ? boost::any() : boost::any(it->second);
}

}  // namespace mirtakrules_51_0
