/*
 * Keeps a payload block's field values in a map keyed by field address and walks that map for two
 * consumers. Lookups and inserts by address go through geprueft first, so a bad index list is
 * refused before the map is touched. An iterator holds positions in the map: the run time gets the
 * address object of the position itself, the print engine one from the block's DruckAdressen set.
 */
#include "frame/payload/WRUDaten.h"

#include <memory>
#include <utility>

#include "frame/Logging.h"
#include "frame/payload/WRUDatenIterator.h"

namespace tarq::wru2 {

namespace {

// Returns its argument, so the check can wrap an address right where it is passed on; a refused
// index list leaves by exception.
const mirtakrules_51_0::IIdentifier& geprueft(const mirtakrules_51_0::IIdentifier& feld) {
    pruefeIndizes(feld.getIndizes());
    return feld;
}

}  // namespace

WRUDaten::WRUDaten(std::string blockPfad) : blockPfad_(std::move(blockPfad)) {}

std::string WRUDaten::getWert(const mirtakrules_51_0::IIdentifier* feld) const {
    std::string wert;
    if (feld != nullptr) {
        werte_.lies(geprueft(*feld), wert);
    }
    return wert;
}

std::string WRUDaten::getIndizierterPfad(const mirtakrules_51_0::IIdentifier* feld) const {
    return feld == nullptr ? std::string() : blockPfad_ + indexedPath(*feld);
}

mirtakrules_51_0::IDatenIterator* WRUDaten::createIterator() const {
    return new WRUDatenIterator(*this, werte_.begin());
}

void WRUDaten::addWert(const mirtakrules_51_0::IIdentifier* feld, std::string wert) {
    if (feld != nullptr) {
        werte_.insert_or_assign(geprueft(*feld), std::move(wert));
    }
}

plugin2::iface::IPrintDatenIterator* WRUDaten::createPrintIterator() const {
    // Same class as in createIterator; the return type decides which getIdentifier the caller
    // reaches.
    return new WRUDatenIterator(*this, werte_.begin());
}

void WRUDaten::dump() const {
    // Spares building the index text of every field when the level is off.
    if (!isLogLevelEnabled(log::kDetail)) {
        return;
    }
    logMessage(log::kDetail, "WRUDaten  Nutzdaten mit ", werte_.size(), " Feldern.");
    for (const auto& [feld, wert] : werte_) {
        std::string indizes;
        for (const std::int32_t index : feld.getIndizes()) {
            if (!indizes.empty()) {
                indizes += ", ";
            }
            indizes += std::to_string(index);
        }
        logMessage(log::kDetail, "WRUDaten  ", feld.getPfad(), " (", indizes, "), ",
                   "Usb: ", feld.getUsb(), ", ", "Index Lieferung: ", feld.getKennung());
    }
}

bool WRUDaten::hasWert(const mirtakrules_51_0::IIdentifier& feld) const { return werte_.enthaelt(geprueft(feld)); }

bool WRUDaten::insertWert(const mirtakrules_51_0::IIdentifier& feld, const std::string& wert) {
    // Keeps the stored value on a duplicate, unlike addWert: after A and then B for one address, A
    // remains here, while addWert leaves B.
    return werte_.try_emplace(geprueft(feld), wert);
}

bool WRUDaten::hasFieldInForm(const std::string& form) const {
    const std::unique_ptr<mirtakrules_51_0::IDatenIterator> it(createIterator());
    for (; it->hasNext(); it->next()) {
        // The scan is linear and stops at the first match; a form without fields costs a full
        // walk.
        if (firstPathElement(*it->getIdentifier()) == form) {
            return true;
        }
    }
    return false;
}

bool WRUDaten::operator==(const WRUDaten& other) const {
    return werte_ == other.werte_ && blockPfad_ == other.blockPfad_ &&
           nutzdatenTicket_ == other.nutzdatenTicket_ && headerVersion_ == other.headerVersion_ &&
           nutzdatenVersion_ == other.nutzdatenVersion_ && nutzdatenArt_ == other.nutzdatenArt_ &&
           empfaengerId_ == other.empfaengerId_ && empfaenger_ == other.empfaenger_ &&
           produktName_ == other.produktName_ && produktVersion_ == other.produktVersion_ &&
           datenLieferant_ == other.datenLieferant_;
}

const WRUIdentifier& WRUDaten::DruckAdressen::fuer(const WRUIdentifier& adresse) {
    const std::lock_guard<std::mutex> sperre(sperre_);
    // insert yields the existing element for an equal address. Nodes of a std::set do not move, so
    // references handed out earlier survive later inserts.
    return *adressen_.insert(adresse).first;
}

WRUDatenIterator::WRUDatenIterator(const WRUDaten& block, WRUDaten::Werte::const_iterator from)
    : block_(&block), position_(from), ende_(block.getWerte().end()) {}

void WRUDatenIterator::next() {
    // A call at the end is ignored, since incrementing an end iterator is undefined.
    if (position_ != ende_) {
        ++position_;
    }
}

const WRUIdentifier* WRUDatenIterator::laufzeitAdresse() const {
    return position_ == ende_ ? nullptr : &position_.adresse();
}

const WRUIdentifier* WRUDatenIterator::druckAdresse() const {
    // May add to the set although the block is const, which is why that member is mutable;
    // laufzeitAdresse leaves it alone.
    return position_ == ende_ ? nullptr : &block_->druckAdressen_.fuer(position_.adresse());
}

std::string WRUDatenIterator::getWert() const {
    return position_ == ende_ ? std::string() : std::string(position_.wert());
}

}  // namespace tarq::wru2
