// Presence and emptiness tests of the rule interface over lists of field references.
#include "runtime/control/RuntimeController.h"

#include "runtime/control/detail/Vorkommen.h"

namespace mirtakrules_51_0 {

using detail::besuche;
using detail::Weg;

namespace {

// A context here is the filter of a reference; occurrences it selects may not be the whole
// picture, so the tests below use it to soften False to Unknown.
bool mitKontext(const FeldReferenz& r) { return r.getKontext() != nullptr; }

}  // namespace

// Stops at the first occurrence whose state is not FeldzustandOhneWert. A miss, including an empty
// list, gives Unknown and never False, so genauEinerVorhanden compares against True.
ValidationResult RuntimeController::istVorhanden(const IterationState& zustand,
                                                 const std::vector<FeldReferenz>& referenzen) const {
    for (const FeldReferenz& r : referenzen) {
        // A formally faulty occurrence counts as present: no mandatory-field finding
        // follows a formal error.
        if (besuche(*this, zustand, r, Weg::Begrenzt, [&](const auto& id) {
                return getFeldzustand(id, true) != FeldzustandOhneWert;
            })) {
            return True;
        }
    }
    return Unknown;
}

// True as soon as one occurrence lacks a value, not only when all do: with A filled and B empty
// the answer is True. With the flag false, an occurrence that fails the formal check also differs
// from FeldzustandMitWert and counts as empty.
ValidationResult RuntimeController::istLeer(const IterationState& zustand,
                                            const std::vector<FeldReferenz>& referenzen) const {
    if (referenzen.empty()) {
        return False;
    }
    bool kontext = false;
    for (const FeldReferenz& r : referenzen) {
        // Collected before the visit and over the whole list, so one repeatable filtered reference
        // turns a final False into Unknown, whichever reference it is.
        kontext = kontext || (r.isRepeatable() && mitKontext(r));
        if (besuche(*this, zustand, r, Weg::Voll, [&](const auto& id) {
                return getFeldzustand(id, false) != FeldzustandMitWert;
            })) {
            return True;
        }
    }
    return kontext ? Unknown : False;
}

// The first filled occurrence settles the answer; an empty list gives True.
ValidationResult RuntimeController::sindAlleLeer(const IterationState& zustand,
                                                 const std::vector<FeldReferenz>& referenzen) const {
    for (const FeldReferenz& r : referenzen) {
        if (besuche(*this, zustand, r, Weg::BegrenztGeprunt, [&](const auto& id) {
                return getFeldzustand(id, false) == FeldzustandMitWert;
            })) {
            // Only the reference that held the value matters here, unlike istLeer, which looks at
            // the contexts of the whole list.
            return r.isRepeatable() && mitKontext(r) ? Unknown : False;
        }
    }
    return True;
}

// Looks for a counterexample: one occurrence without a value gives Unknown, never False. A
// formally faulty one passes as present, and an empty list gives True.
ValidationResult RuntimeController::sindAlleVorhanden(const IterationState& zustand,
                                                      const std::vector<FeldReferenz>& referenzen) const {
    for (const FeldReferenz& r : referenzen) {
        if (besuche(*this, zustand, r, Weg::Voll, [&](const auto& id) {
                return getFeldzustand(id, true) == FeldzustandOhneWert;
            })) {
            return Unknown;
        }
    }
    return True;
}

// With one of two plain fields filled, sindAlleLeer gives False and sindAlleVorhanden gives
// Unknown, so the result is Unknown.
ValidationResult RuntimeController::sindAlleOderKeinerVorhanden(const IterationState& zustand,
                                                                const std::vector<FeldReferenz>& referenzen) const {
    if (sindAlleLeer(zustand, referenzen) == True || sindAlleVorhanden(zustand, referenzen) == True) {
        return True;
    }
    return Unknown;
}

ValidationResult RuntimeController::hoechstensEinerVorhanden(const IterationState& zustand,
                                                             const std::vector<FeldReferenz>& referenzen) const {
    // The count runs across all references, so two values in one repeatable reference clash just
    // as two single fields do.
    int anzahl = 0;
    bool kontext = false;
    for (const FeldReferenz& r : referenzen) {
        if (besuche(*this, zustand, r, Weg::Begrenzt, [&](const auto& id) {
                if (getFeldzustand(id, false) != FeldzustandMitWert) {
                    return false;
                }
                // Noted before counting, so the filter of the second value, which ends the visit,
                // is included.
                kontext = kontext || (r.isRepeatable() && mitKontext(r));
                return ++anzahl > 1;
            })) {
            return kontext ? Unknown : False;
        }
    }
    return True;
}

// The two steps judge faulty occurrences differently: a single faulty one satisfies istVorhanden
// but is not counted by hoechstensEinerVorhanden, so the answer is True.
ValidationResult RuntimeController::genauEinerVorhanden(const IterationState& zustand,
                                                        const std::vector<FeldReferenz>& referenzen) const {
    return istVorhanden(zustand, referenzen) == True ? hoechstensEinerVorhanden(zustand, referenzen) : Unknown;
}

// Two-valued and blind to contexts; alleWerteEnthalten uses it as an early exit.
bool RuntimeController::istKeinWertVorhanden(const IterationState& zustand,
                                             const std::vector<FeldReferenz>& referenzen) const {
    for (const FeldReferenz& r : referenzen) {
        if (besuche(*this, zustand, r, Weg::Begrenzt, [&](const auto& id) {
                return getFeldzustand(id, false) == FeldzustandMitWert;
            })) {
            return false;
        }
    }
    return true;
}

bool RuntimeController::hatEinVorkommenMitWert(GebundeneFeldReferenz& gebunden) const {
    // Narrows the caller's bound reference itself, and must do so before the walk, which follows
    // its bounds.
    detail::schraenkeEin(*this, gebunden, Weg::BegrenztGeprunt);
    return detail::durchlaufe(gebunden, [&](const auto& id) {
        return getFeldzustand(id, false) == FeldzustandMitWert;
    });
}

// Counts formally faulty occurrences as well, where hatEinVorkommenMitWert accepts only filled
// ones.
bool RuntimeController::hatEinVorkommenNichtLeer(GebundeneFeldReferenz& gebunden) const {
    detail::schraenkeEin(*this, gebunden, Weg::Begrenzt);
    return detail::durchlaufe(gebunden, [&](const auto& id) {
        return getFeldzustand(id, true) != FeldzustandOhneWert;
    });
}

}  // namespace mirtakrules_51_0
