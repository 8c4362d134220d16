/*
 * Keeps the settings in one ordered map whose key is the pair of key and namespace. The overloads
 * without a namespace go through the full forms with an empty one, so both reach the same entries.
 */
#include "runtime/data/DarstellungsInformation.h"

#include <stdexcept>

namespace mirtakrules_51_0 {

namespace {

// Built on first use and alive until the process ends, so a lookup that finds nothing can still
// return a reference.
const std::string& nullText() {
    static const std::string text("null");
    return text;
}

}  // namespace

void DarstellungsInformation::setWert(const std::string& schluessel,
                                      const std::string& nameSpace, const std::string& wert) {
    if (schluessel.empty()) {
        throw std::runtime_error(
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '" +
            schluessel + "', Wert = '" + wert + "')");
    }
    // The same key under two namespaces gives two entries; writing the same pair again overwrites
    // the text.
    eintraege_.insert_or_assign(Schluessel(schluessel, nameSpace), wert);
}

void DarstellungsInformation::set(const std::string& schluessel, const std::string& wert) {
    setWert(schluessel, std::string(), wert);
}

const std::string& DarstellungsInformation::getWert(const std::string& schluessel,
                                                    const std::string& nameSpace) const {
    const auto it = eintraege_.find(Schluessel(schluessel, nameSpace));
    return it == eintraege_.end() ? nullText() : it->second;
}

const std::string& DarstellungsInformation::getWert(const std::string& schluessel) const {
    return getWert(schluessel, std::string());
}

bool DarstellungsInformation::hatWert(const std::string& schluessel,
                                      const std::string& nameSpace) const {
    return eintraege_.contains(Schluessel(schluessel, nameSpace));
}

}  // namespace mirtakrules_51_0
