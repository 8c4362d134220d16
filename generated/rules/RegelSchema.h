// The one body every generated rule runs (announce the rule, walk its one occurrence,
// report where the condition holds, a run-time error as the rule's finding), with the
// mandatory-field body and the value-set tests that the rules share.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/control/FeldReferenzBuilder.h"
#include "runtime/control/IterationsKontext.h"
#include "runtime/control/MainValidatorController.h"
#include "runtime/core/FeldReferenz.h"
#include "runtime/core/IterationState.h"
#include "runtime/core/ValidationResult.h"
#include "runtime/core/WRUString.h"

namespace tarq_pemo_2023 {

// Everything that identifies a rule; fixed per rule.
struct RegelKopf {
    const char* name;
    const char* pfad;
    std::int32_t schweregrad;  // 0 error, 1 hint
    const char* fehlerId;
    const char* meldeFeld;  // field id at which every finding is reported
    const char* meldung;
};

// Sub-area -2 followed by index 1 on each of the given levels: both the bounds of a
// rule's walk and the index vector of its references.
inline std::vector<std::int32_t> ersteAuspraegung(std::int32_t ebenen) {
    std::vector<std::int32_t> index(1, -2);
    index.insert(index.end(), static_cast<std::size_t>(ebenen), 1);
    return index;
}

namespace detail {
inline mirtakrules_51_0::FeldReferenz ersteReferenz(const std::string& feld, std::int32_t relativ,
                                                    std::int32_t ebenen) {
    mirtakrules_51_0::FeldReferenzBuilder builder;
    builder.setFeld(feld).setRelativ(relativ).setUsb(-2);
    for (std::int32_t i = 0; i < ebenen; ++i) {
        builder.addIndex(1);
    }
    return builder.build();
}
}  // namespace detail

// A field named by its field id, relative to the rule's context.
inline mirtakrules_51_0::FeldReferenz feldReferenz(const std::string& feldId, std::int32_t ebenen) {
    return detail::ersteReferenz(feldId, 1, ebenen);
}

// A whole container named by its absolute path, for tests whether a block has content.
inline mirtakrules_51_0::FeldReferenz containerReferenz(const std::string& pfad, std::int32_t ebenen) {
    return detail::ersteReferenz(pfad, 0, ebenen);
}

// A term of a condition: holds when the predicate's result is anything but True, so
// an Unknown satisfies it.
inline bool nichtWahr(mirtakrules_51_0::ValidationResult ergebnis) {
    return ergebnis != mirtakrules_51_0::True;
}

// Runs the rule scheme. bedingung(zustand) answers whether the rule reports at that
// state. Only std::runtime_error is caught, and only once the walk has begun: errors
// while announcing the rule or making the iterator, and every other exception, end
// the whole rule run.
template <typename Bedingung>
void pruefeRegel(mirtakrules_51_0::MainValidatorController& c, const RegelKopf& kopf, std::int32_t ebenen,
                 Bedingung&& bedingung) {
    c.starteRegel(kopf.pfad, kopf.schweregrad, false);
    const std::vector<std::int32_t> grenzen = ersteAuspraegung(ebenen);
    const mirtakrules_51_0::IterationsKontext kontext(grenzen, grenzen);
    const auto iterator = kontext.iterator();
    try {
        while (iterator->hasNext()) {
            const mirtakrules_51_0::IterationState zustand = iterator->next();
            if (bedingung(zustand)) {
                c.meldeErgebnis(kopf.meldeFeld, zustand, kopf.fehlerId, kopf.meldung);
            }
        }
    } catch (const std::runtime_error& fehler) {
        c.meldeAusnahme(kopf.meldeFeld, kontext.ersterZustand(), kopf.fehlerId, fehler);
    }
}

// The mandatory-field rule: reports unless one of the listed fields is stated.
// istVorhanden never answers False; a field the formal check rejected counts as
// stated, so its formal finding is not followed by a mandatory-field finding.
inline void pruefePflichtfeld(mirtakrules_51_0::MainValidatorController& c, const RegelKopf& kopf,
                              std::int32_t ebenen, std::span<const char* const> felder) {
    std::vector<mirtakrules_51_0::FeldReferenz> referenzen;
    for (const char* feld : felder) {
        referenzen.push_back(feldReferenz(feld, ebenen));
    }
    pruefeRegel(c, kopf, ebenen, [&](const mirtakrules_51_0::IterationState& zustand) {
        return nichtWahr(c.istVorhanden(zustand, referenzen));
    });
}

namespace detail {
inline mirtakrules_51_0::ValidationResult istEinerVon(const mirtakrules_51_0::RuntimeController& c,
                                                      const mirtakrules_51_0::IterationState& zustand,
                                                      const mirtakrules_51_0::FeldReferenz& referenz,
                                                      std::initializer_list<const char*> texte) {
    std::set<mirtakrules_51_0::WRUString> menge;
    for (const char* text : texte) {
        menge.emplace(text, false, false);
    }
    return c.istEinerVon(zustand, referenz, menge);
}
}  // namespace detail

// The value-set tests of the period rules: whether the field's whole text at the
// state is one of the literal texts (an absent or rejected field answers True).
inline mirtakrules_51_0::ValidationResult istEinerVon3(const mirtakrules_51_0::RuntimeController& c,
                                                       const mirtakrules_51_0::IterationState& zustand,
                                                       const mirtakrules_51_0::FeldReferenz& referenz,
                                                       const char* a, const char* b, const char* d) {
    return detail::istEinerVon(c, zustand, referenz, {a, b, d});
}
inline mirtakrules_51_0::ValidationResult istEinerVon4(const mirtakrules_51_0::RuntimeController& c,
                                                       const mirtakrules_51_0::IterationState& zustand,
                                                       const mirtakrules_51_0::FeldReferenz& referenz,
                                                       const char* a, const char* b, const char* d, const char* e) {
    return detail::istEinerVon(c, zustand, referenz, {a, b, d, e});
}

}  // namespace tarq_pemo_2023
