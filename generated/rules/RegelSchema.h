// The one body every generated rule runs (announce the rule, evaluate its condition
// at its one occurrence, report where it holds, a run-time error as the rule's
// finding), the mandatory-field body and the value-set tests that the rules share,
// and the once-built constants (references, value sets, numbers) of the rule tables.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "runtime/control/FeldReferenzBuilder.h"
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

using Referenzen = std::vector<mirtakrules_51_0::FeldReferenz>;

// Sub-area -2 followed by index 1 on each of the given levels: both the bounds of a
// rule's walk and the index vector of its references.
std::vector<std::int32_t> ersteAuspraegung(std::int32_t ebenen);

// The one combination a rule's walk visits: its bounds are equal and the first
// combination is taken without asking the data, so the state is that of
// ersteAuspraegung with no semantic value. Shared and read-only; more than eight
// levels throw std::out_of_range.
const mirtakrules_51_0::IterationState& ersterZustand(std::int32_t ebenen);

// A field named by its field id, relative to the rule's context.
mirtakrules_51_0::FeldReferenz feldReferenz(const std::string& feldId, std::int32_t ebenen);

// A whole container named by its absolute path, for tests whether a block has content.
mirtakrules_51_0::FeldReferenz containerReferenz(const std::string& pfad, std::int32_t ebenen);

// The constants of a rule table depend on its rows alone, never on a run: they are
// built once per process, on first use (a function-local static, so thread-safe),
// and only read afterwards. `bau(zeile)` builds the entry of one row; it must not
// capture anything, since only the first call runs it. Each call site has a lambda
// of its own type and so a table of its own.
template <std::size_t N, typename Bau>
const std::invoke_result_t<Bau, std::size_t>& einmalProZeile(std::size_t zeile, Bau) {
    static_assert(std::is_empty_v<Bau>, "the builder of once-built constants must not capture");
    using Eintrag = std::invoke_result_t<Bau, std::size_t>;
    static const std::array<Eintrag, N> tabelle = [] {
        std::array<Eintrag, N> gebaut;
        for (std::size_t i = 0; i < N; ++i) {
            gebaut[i] = Bau{}(i);
        }
        return gebaut;
    }();
    return tabelle.at(zeile);
}

// The same over a table whose rows an enumeration names, its last enumerator Anzahl
// counting them; `bau(zeile)` takes the enumerator.
template <typename Zeile, typename Bau>
    requires std::is_enum_v<Zeile>
const std::invoke_result_t<Bau, Zeile>& einmalProZeile(Zeile zeile, Bau) {
    static_assert(std::is_empty_v<Bau>, "the builder of once-built constants must not capture");
    return einmalProZeile<static_cast<std::size_t>(Zeile::Anzahl)>(
        static_cast<std::size_t>(zeile), [](std::size_t i) { return Bau{}(static_cast<Zeile>(i)); });
}

// The same for a constant of a single rule; `bau()` builds it.
template <typename Bau>
const std::invoke_result_t<Bau>& einmal(Bau) {
    static_assert(std::is_empty_v<Bau>, "the builder of once-built constants must not capture");
    static const std::invoke_result_t<Bau> wert = Bau{}();
    return wert;
}

// A term of a condition: holds when the predicate's result is anything but True, so
// an Unknown satisfies it.
inline bool nichtWahr(mirtakrules_51_0::ValidationResult ergebnis) {
    return ergebnis != mirtakrules_51_0::True;
}

// Runs the rule scheme. bedingung(zustand) answers whether the rule reports at that
// state. Only std::runtime_error is caught, and only around the evaluation and the
// report: every other exception ends the whole rule run.
template <typename Bedingung>
void pruefeRegel(mirtakrules_51_0::MainValidatorController& c, const RegelKopf& kopf, std::int32_t ebenen,
                 Bedingung&& bedingung) {
    c.starteRegel(kopf.pfad, kopf.schweregrad, false);
    const mirtakrules_51_0::IterationState& zustand = ersterZustand(ebenen);
    try {
        if (bedingung(zustand)) {
            c.meldeErgebnis(kopf.meldeFeld, zustand, kopf.fehlerId, kopf.meldung);
        }
    } catch (const std::runtime_error& fehler) {
        c.meldeAusnahme(kopf.meldeFeld, zustand, kopf.fehlerId, fehler);
    }
}

// The mandatory-field rule: reports unless one of the listed fields is stated.
// istVorhanden never answers False; a field the formal check rejected counts as
// stated, so its formal finding is not followed by a mandatory-field finding. The
// references are the caller's once-built ones.
inline void pruefePflichtfeld(mirtakrules_51_0::MainValidatorController& c, const RegelKopf& kopf,
                              std::int32_t ebenen, const Referenzen& felder) {
    pruefeRegel(c, kopf, ebenen, [&](const mirtakrules_51_0::IterationState& zustand) {
        return nichtWahr(c.istVorhanden(zustand, felder));
    });
}

// The literal texts of a value-set test, each with both flags cleared.
std::set<mirtakrules_51_0::WRUString> wertemenge(std::initializer_list<const char*> texte);

// The value-set tests of the period rules: whether the field's whole text at the
// state is one of the literal texts (an absent or rejected field answers True). The
// rules pass once-built sets; these forms build theirs for the call.
inline mirtakrules_51_0::ValidationResult istEinerVon3(const mirtakrules_51_0::RuntimeController& c,
                                                       const mirtakrules_51_0::IterationState& zustand,
                                                       const mirtakrules_51_0::FeldReferenz& referenz,
                                                       const char* a, const char* b, const char* d) {
    return c.istEinerVon(zustand, referenz, wertemenge({a, b, d}));
}
inline mirtakrules_51_0::ValidationResult istEinerVon4(const mirtakrules_51_0::RuntimeController& c,
                                                       const mirtakrules_51_0::IterationState& zustand,
                                                       const mirtakrules_51_0::FeldReferenz& referenz,
                                                       const char* a, const char* b, const char* d, const char* e) {
    return c.istEinerVon(zustand, referenz, wertemenge({a, b, d, e}));
}

}  // namespace tarq_pemo_2023
