/*
 * Keeps payload values in an ordered map and finds them by field address, whatever identifier type
 * the caller holds. addWert fills the map and getWert reads it, both first turning the address
 * into the RtExternalIdentifier that is the key. createIterator hands out a walk over this same
 * map.
 */
#include "runtime/control/DatenImpl.h"

#include <locale>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "runtime/control/DatenIteratorImpl.h"

namespace mirtakrules_51_0 {

namespace {

// Gives at least one part, so front() and back() below are valid; a leading slash gives an empty
// first part.
std::vector<std::string> teileAmSchraegstrich(const std::string& pfad) {
    std::vector<std::string> teile;
    std::size_t anfang = 0;
    for (std::size_t pos = pfad.find('/'); pos != std::string::npos; pos = pfad.find('/', anfang)) {
        teile.push_back(pfad.substr(anfang, pos - anfang));
        anfang = pos + 1;
    }
    teile.push_back(pfad.substr(anfang));
    return teile;
}

}  // namespace

std::string DatenImpl::getWert(const IIdentifier* feld) const {
    if (feld == nullptr) {
        return std::string();
    }
    const auto it = werte_.find(RtExternalIdentifier(*feld));
    return it == werte_.end() ? std::string() : it->second;
}

std::string DatenImpl::getIndizierterPfad(const IIdentifier* feld) const {
    if (feld == nullptr) {
        return std::string();
    }
    const std::vector<std::string> teile = teileAmSchraegstrich(feld->getPfad());
    const std::vector<std::int32_t>& indizes = feld->getIndizes();
    std::ostringstream text;
    // The classic locale writes 1000 without digit grouping.
    text.imbue(std::locale::classic());
    text << "/[";
    if (feld->getUsb() != -2) {
        text << feld->getUsb();
    }
    text << "]/" << teile.front() << '[';
    // Every field address has an index; one without gets empty brackets.
    if (!indizes.empty()) {
        text << indizes.front();
    }
    text << ']';
    if (teile.size() == 1) {
        return text.str();
    }
    text << '/';
    // Inner parts get an index only if there is one per part: without a sub-area, "A/B/C" with 1
    // and 3 gives "/[]/A[1]/B[]/C[3]", and with 1, 2 and 3 "/[]/A[1]/B[2]/C[3]".
    const bool jedeEbene = indizes.size() == teile.size();
    for (std::size_t i = 1; i + 1 < teile.size(); ++i) {
        text << teile[i] << '[';
        if (jedeEbene) {
            text << indizes[i];
        }
        text << "]/";
    }
    text << teile.back() << '[';
    if (!indizes.empty()) {
        text << indizes.back();
    }
    text << ']';
    return text.str();
}

IDatenIterator* DatenImpl::createIterator() const {
    return new DatenIteratorImpl(*this);
}

void DatenImpl::addWert(const IIdentifier* feld, std::string wert) {
    if (feld != nullptr) {
        werte_.try_emplace(RtExternalIdentifier(*feld), std::move(wert));
    }
}

}  // namespace mirtakrules_51_0
