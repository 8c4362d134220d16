// Group instances, numbering and row order of the rule interface: the instance
// tests the rule dispatchers use, the resolution of semantic index codes, the
// numbering tests over sub-areas, instances and rows, and the sub-area index test.
#include "runtime/control/RuntimeController.h"

#include <algorithm>
#include <set>

#include "runtime/control/RtDaten.h"
#include "runtime/control/UsbNummerierung.h"
#include "runtime/control/ValidationLogger.h"
#include "runtime/control/detail/Vorkommen.h"
#include "runtime/core/IndexCodes.h"

namespace mirtakrules_51_0 {

namespace {

// Zero stands for "not given" in both the index and the sub-area parameter, so an instance or
// sub-area numbered 0 cannot be asked for.
constexpr std::int32_t kNichtAngegeben = 0;
// The row is the state's index at this position (after the sub-area and the group).
constexpr std::size_t kZeilenEbene = 2;

const char* const kUsbIndexFehler =
    "Regel wird nicht ausgewertet, da nicht alle USB Index Felder korrekt angegeben sind.";

// Unknown when the numbers, as a set, are not exactly 1 to n.
ValidationResult lueckenlos(const std::set<std::int32_t>& nummern) {
    // The set is sorted and free of duplicates, so for numbers from 1 up it is enough to compare
    // the largest with the size. {1, 2, 3} gives 3 = 3 and True, {1, 3} gives 3 against 2 and
    // Unknown. The empty set counts as gapless.
    return !nummern.empty() && *nummern.rbegin() != static_cast<std::int32_t>(nummern.size()) ? Unknown : True;
}

// Built once on first use and then shared, so the short overloads can pass a reference that stays
// valid.
const IterationState& leererZustand() {
    static const IterationState leer({}, "");
    return leer;
}

const FeldReferenz& leereReferenz() {
    static const FeldReferenz leer;
    return leer;
}

}  // namespace

ValidationResult RuntimeController::istInstanzLeer(const std::string& topElement, std::int32_t index,
                                                   std::int32_t usb) const {
    return istInstanzLeer(topElement, index, usb, leererZustand(), leereReferenz());
}

// True means that no matching instance exists, False that one does. Which lookup runs depends on
// which of index and sub-area are given.
ValidationResult RuntimeController::istInstanzLeer(const std::string& topElement, std::int32_t index,
                                                   std::int32_t usb, const IterationState& zustand,
                                                   const FeldReferenz& referenz) const {
    if (!daten_.hatUsbInstanzen(topElement)) {
        return True;
    }
    const bool mitIndex = index != kNichtAngegeben;
    const bool mitUsb = usb != kNichtAngegeben;
    // With neither number given, the existence of instances for the element, tested above, already
    // settles the answer.
    if (!mitIndex && !mitUsb) {
        return False;
    }
    const RtDaten::UsbInstanzen* instanzen = daten_.getUsbInstanzen(topElement);
    if (instanzen == nullptr) {
        return True;
    }
    if (!mitIndex) {
        return instanzen->count(usb) != 0 ? False : True;
    }
    if (!mitUsb) {
        // Without a sub-area the index is searched in all of them and taken as it stands; index
        // codes are not resolved on this branch.
        const bool gefunden = std::any_of(instanzen->begin(), instanzen->end(),
                                          [&](const auto& eintrag) { return eintrag.second.count(index) != 0; });
        return gefunden ? False : True;
    }
    const auto it = instanzen->find(usb);
    if (it == instanzen->end()) {
        return True;
    }
    // Only with both numbers given is the index code resolved before the lookup. If sub-area 2
    // holds the instances 1 and 3, index 3 gives False and index 2 gives True.
    return it->second.count(loeseIndexCodeAuf(topElement, index, zustand, referenz)) != 0 ? False : True;
}

ValidationResult RuntimeController::istInstanzVorhanden(const std::string& topElement, std::int32_t index,
                                                        std::int32_t usb) const {
    return istInstanzVorhanden(topElement, index, usb, leererZustand(), leereReferenz());
}

// The answer is True or Unknown, never False: Unknown stands for an instance that is empty and
// still addressable.
ValidationResult RuntimeController::istInstanzVorhanden(const std::string& topElement, std::int32_t index,
                                                        std::int32_t usb, const IterationState& zustand,
                                                        const FeldReferenz& referenz) const {
    if (istInstanzLeer(topElement, index, usb, zustand, referenz) != True) {
        return True;
    }
    // An instance that the formal check rejected as a whole still counts as there.
    const RtInternalIdentifier instanz("/" + topElement, {loeseIndexCodeAuf(topElement, index, zustand, referenz)},
                                       usb);
    return istAdressierbar(instanz, true) ? Unknown : True;
}

// Turns the semantic and the wildcard code into a concrete index by searching the data for a
// value. Ordinary indices come back unchanged.
std::int32_t RuntimeController::loeseIndexCodeAuf(const std::string& topElement, std::int32_t index,
                                                  const IterationState& zustand, const FeldReferenz& referenz) const {
    if (index == IndexSemantic) {
        // An empty state has no semantic value to search for, so the code itself is returned.
        return zustand.isEmpty() ? index : daten_.sucheIndexNachWert(topElement, zustand.getSemanticValue());
    }
    if (index == IndexWildcard && referenz.getSemanticIndexTemplate() != nullptr) {
        const SemanticIndexSpec semanticIndex = referenz.getSemanticIndexTemplate()->resolveSpec(zustand);
        // A template may resolve to no semantic index for this state; the wildcard then stays as
        // it is and falls through to the last return.
        if (!semanticIndex.isNone()) {
            return daten_.sucheIndexNachWert(topElement, daten_.getSemanticIndexWert(semanticIndex));
        }
    }
    return index;
}

// Tests the internal numbers, not the external ones under which the instances are stored. External
// 5 and 9 mapped to 1 and 2 are gapless.
ValidationResult RuntimeController::sindUsbNummernLueckenlos(const std::string& topElement) const {
    const RtDaten::UsbInstanzen* instanzen = daten_.getUsbInstanzen(topElement);
    if (instanzen == nullptr || instanzen->empty()) {
        return True;
    }
    const UsbNummerierung::Nummern& extern_ = daten_.getUsbNummerierung().getExternNachIntern();
    std::set<std::int32_t> nummern;
    for (const auto& eintrag : *instanzen) {
        // Sub-areas without an internal number are left out of the test.
        if (const auto it = extern_.find(eintrag.first); it != extern_.end()) {
            nummern.insert(it->second);
        }
    }
    return lueckenlos(nummern);
}

ValidationResult RuntimeController::sindInstanzNummernLueckenlos(const std::string& topElement,
                                                                 std::int32_t usb) const {
    const RtDaten::UsbInstanzen* instanzen = daten_.getUsbInstanzen(topElement);
    if (instanzen == nullptr) {
        return True;
    }
    const auto it = instanzen->find(usb);
    return it == instanzen->end() ? True : lueckenlos(it->second);
}

// Reversed sense compared with the two tests above: Unknown is returned when the numbers have no
// gap, True when they have one. {1, 2} gives Unknown, {1, 3} gives True.
ValidationResult RuntimeController::hatLueckeInNummern(const IterationState& zustand,
                                                       const std::vector<FeldReferenz>& referenzen) const {
    std::set<std::int32_t> nummern;
    for (const FeldReferenz& r : referenzen) {
        if (detail::besuche(*this, zustand, r, detail::Weg::Voll, [&](const RtInternalIdentifier& id) {
                const std::int32_t feldzustand = getFeldzustand(id, false);
                // The second index is the number tested, so the size check must come before the
                // access.
                if (feldzustand == FeldzustandMitWert && id.getIndices().size() > 1) {
                    nummern.insert(id.getIndices()[1]);
                }
                // Returning true stops the walk, and the method then answers True without looking
                // at the numbers collected so far.
                return feldzustand == FeldzustandNichtAdressierbar;
            })) {
            return True;
        }
    }
    // The separate test for an empty set is needed because lueckenlos reports True for it as well.
    return lueckenlos(nummern) == True && !nummern.empty() ? Unknown : True;
}

ValidationResult RuntimeController::zeilenNichtAufsteigend(const IterationState& zustand,
                                                           const std::vector<FeldReferenz>& referenzen) const {
    if (logger_.getLogStufe()) {
        logger_.logText1("zeilenNichtAufsteigend");
    }
    const std::int32_t zeile = zustand.getIndex(kZeilenEbene);
    // Row 1 has no predecessor, and an empty row cannot break the order, so both end here. This
    // also keeps zeile - 1 from becoming 0.
    if (zeile == 1 || sindAlleLeer(zustand, referenzen) == True) {
        return True;
    }
    // Same sub-area and group, one row up: the state (2, 1, 4) becomes (2, 1, 3).
    const IterationState vorige({zustand.getIndex(0), zustand.getIndex(1), zeile - 1}, "");
    // The previous row counts as empty only if none of the references has a value there; a single
    // filled field is enough for True.
    const bool vorigeLeer = std::all_of(referenzen.begin(), referenzen.end(), [&](const FeldReferenz& r) {
        return getFeldzustand(GebundeneFeldReferenz(r, vorige).ersterIdentifier(), true) == FeldzustandOhneWert;
    });
    return vorigeLeer ? Unknown : True;
}

// Gate for callers that rely on the sub-area numbering: on an index error it reports the rule as
// not evaluated and returns false.
bool RuntimeController::pruefeUsbIndexFelder() {
    if (daten_.getUsbNummerierung().hatUsbIndexFehler()) {
        regelNichtAusgewertet(kUsbIndexFehler);
        return false;
    }
    return true;
}

}  // namespace mirtakrules_51_0
