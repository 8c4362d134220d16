/*
 * Holds the blocks as owning pointers and logs them or hands them out by position. Since add drops
 * null blocks, dump and at dereference the entries without a check.
 */
#include "frame/payload/WRUNutzdatenListe.h"

#include <stdexcept>
#include <utility>

#include "frame/Logging.h"

namespace tarq::wru2 {

void WRUNutzdatenListe::dump() const {
    logMessage(log::kSummary, "WRUNutzdatenListe  Nutzdatenliste mit ", bloecke_.size(),
               " Nutzdatensaetzen");
    if (!isLogLevelEnabled(log::kDetail)) {
        return;
    }
    for (std::size_t k = 0; k < bloecke_.size(); ++k) {
        logMessage(log::kDetail, "WRUNutzdatenListe  - ", k + 1, ". Nutzdatensatz:");
        bloecke_[k]->dump();
    }
}

void WRUNutzdatenListe::add(std::unique_ptr<WRUDaten> block) {
    if (block) {
        bloecke_.push_back(std::move(block));
    }
}

WRUDaten& WRUNutzdatenListe::at(std::size_t index) {
    // as_const selects the const overload, which holds the range check; without it this method
    // would call itself endlessly.
    return const_cast<WRUDaten&>(std::as_const(*this).at(index));
}

const WRUDaten& WRUNutzdatenListe::at(std::size_t index) const {
    if (index >= bloecke_.size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return *bloecke_[index];
}

}  // namespace tarq::wru2
