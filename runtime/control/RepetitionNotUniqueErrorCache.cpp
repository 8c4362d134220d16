/*
 * Records a possible duplicate pair symmetrically: either row's indices lead to a set that holds
 * both.
 */
#include "runtime/control/RepetitionNotUniqueErrorCache.h"

namespace mirtakrules_51_0 {

void RepetitionNotUniqueErrorCache::add(const Indizes& a, const Indizes& b) {
    for (const Indizes* zeile : {&a, &b}) {
        std::set<Indizes>& menge = duplikate_[*zeile];
        menge.insert(a);
        menge.insert(b);
    }
}

}  // namespace mirtakrules_51_0
