// How the rule tests visit the occurrences of one field reference: the single
// identifier of a non-repeatable reference, or the walk over a repeatable one,
// in full, limited to the data, or limited and pruned.
#pragma once

#include <type_traits>

#include "runtime/control/RtDaten.h"
#include "runtime/control/RuntimeController.h"
#include "runtime/core/FeldReferenz.h"
#include "runtime/core/GebundeneFeldReferenz.h"
#include "runtime/core/IterationState.h"

namespace mirtakrules_51_0::detail {

enum class Weg { Voll, Begrenzt, BegrenztGeprunt };

// Walks the identifiers of a bound reference until `besuch` answers true; answers
// whether it did.
template <typename Besuch>
bool durchlaufe(const GebundeneFeldReferenz& gebunden, Besuch&& besuch) {
    for (auto it = gebunden.iterator(); it.hasNext();) {
        if (besuch(it.next())) {
            return true;
        }
    }
    return false;
}

inline void schraenkeEin(const RuntimeController& c, GebundeneFeldReferenz& gebunden, Weg weg) {
    if (weg != Weg::Voll) {
        c.begrenzeAufDaten(gebunden);
    }
    if (weg == Weg::BegrenztGeprunt) {
        gebunden.pruneWennZuGross(c.getDaten());
    }
}

// A repeatable reference is bound to the state and walked the given way; any other
// stands for its one identifier, or for its one address on the stack when the
// visit also takes an EinfacheAdresse and the reference is simple.
template <typename Besuch>
bool besuche(const RuntimeController& c, const IterationState& zustand, const FeldReferenz& referenz, Weg weg,
             Besuch&& besuch) {
    if (!referenz.isRepeatable()) {
        if constexpr (std::is_invocable_v<Besuch&, const EinfacheAdresse&>) {
            EinfacheAdresse adresse;
            if (adresse.loeseAuf(referenz, zustand)) {
                return besuch(adresse);
            }
        }
        return besuch(c.getRtInternalIdentifier(zustand, referenz));
    }
    GebundeneFeldReferenz gebunden(referenz, zustand);
    schraenkeEin(c, gebunden, weg);
    return durchlaufe(gebunden, besuch);
}

}  // namespace mirtakrules_51_0::detail
