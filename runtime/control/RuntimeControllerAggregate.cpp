// Aggregation over occurrences: the combine loop that feeds a combiner with every
// addressed occurrence, the aggregates built on it, and the counting aggregates
// with loops of their own.
#include "runtime/control/RuntimeController.h"

#include <algorithm>
#include <type_traits>

#include "runtime/control/detail/Vorkommen.h"
#include "runtime/core/Combiner.h"
#include "runtime/core/IterationsKnoten.h"
#include "runtime/data/IMetaDataValidierung.h"

namespace mirtakrules_51_0 {

namespace {

// The reader of each combiner kind.
WRURationalNumber lese(const RuntimeController& c, const RtInternalIdentifier& id, const WRURationalNumber*) {
    // The unnamed last parameter is not read. Its type alone selects the overload, so combine can
    // pass a null pointer cast to the combiner's input type.
    return c.getZahl(id);
}
WRUDate lese(const RuntimeController& c, const RtInternalIdentifier& id, const WRUDate*) { return c.getDatum(id); }
WRUString lese(const RuntimeController& c, const RtInternalIdentifier& id, const WRUString*) {
    return c.getString(id);
}

// Wraps a count together with two flags that say whether the true number may lie above it
// (groesser) or below it (kleiner). zahl(3, true, false) therefore reads as "at least 3", and with
// both flags false the count is exact.
WRURationalNumber zahl(std::int64_t n, bool groesser, bool kleiner) {
    return WRURationalNumber(RationalNumber(n), false, groesser, kleiner, false);
}

}  // namespace

// Walks the references in order, feeds the occurrences to the combiner and takes its result at the
// end. One occurrence that is not addressable ends the walk with the combiner's undefined result,
// whatever was added before. restrict permits pruning of large references and in return has
// skipped combinations reported as missing.
template <typename In, typename Out>
Out RuntimeController::combine(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen,
                               Combiner<In, Out>& combiner, bool restrict) const {
    // Collects over the whole list whether a reference carried a filter context. One such
    // reference is enough for the combiner to be told at the end.
    bool incomplete = false;
    for (const FeldReferenz& referenz : referenzen) {
        // A simple reference without filter has one combination, whose fixed ranges
        // no limit of the data lowers: its one address is read at once.
        EinfacheAdresse adresse;
        // The context test comes first, so loeseAuf runs just for references without a filter. If
        // it returns false, the reference falls through to the bound walk below.
        if (referenz.getKontext() == nullptr && adresse.loeseAuf(referenz, zustand)) {
            const IFormatDefinition* format = meta_.getFormatDefinition(referenz.getPfad());
            // Addressability has to be settled before the value is read, as in the loop further
            // down, so that both paths give up under the same condition.
            if (!istAdressierbar(adresse, false)) {
                return combiner.undefinedResult();
            }
            // The lese overloads take an RtInternalIdentifier, while this path holds an
            // EinfacheAdresse, so the getter is chosen here by input type. The last branch takes
            // whatever is neither number nor date, which for the instantiations below means
            // strings.
            if constexpr (std::is_same_v<In, WRURationalNumber>) {
                combiner.add(getZahl(adresse), format, true);
            } else if constexpr (std::is_same_v<In, WRUDate>) {
                combiner.add(getDatum(adresse), format, true);
            } else {
                combiner.add(getString(adresse), format, true);
            }
            continue;
        }
        GebundeneFeldReferenz gebunden(referenz, zustand);
        // Read before the limits and the pruning below, so that it stands for the full number of
        // combinations the visited ones are compared with.
        const std::int64_t kombinationen = gebunden.getAnzahlKombinationen();
        const IFormatDefinition* format = meta_.getFormatDefinition(gebunden.getPfad());
        // The first level is cut to the data only when its range is open; the short circuit leaves
        // a fixed range untouched. A true result means the reference was narrowed, and the
        // combiner must hear of it, or its result would pass as complete.
        if (gebunden.istUsbBereichOffen() && gebunden.begrenzeErsteEbene(daten_)) {
            combiner.markMissing(format);
        }
        // begrenzeAufDaten changes the bound reference itself, so it has to run before the
        // iterator is created.
        if (begrenzeAufDaten(gebunden)) {
            combiner.markMissing(format);
        }
        incomplete = incomplete || referenz.getKontext() != nullptr;
        // Pruning may drop further combinations without a return value that says so. The
        // comparison after the loop makes up for that.
        if (restrict) {
            gebunden.pruneWennZuGross(daten_);
        }
        // Counts the passes of the loop; the increment sits in the loop header and so runs after
        // each occurrence that was added.
        std::int64_t besucht = 0;
        for (auto it = gebunden.iterator(); it.hasNext(); ++besucht) {
            const RtInternalIdentifier id = it.next();
            if (!istAdressierbar(id, false)) {
                return combiner.undefinedResult();
            }
            combiner.add(lese(*this, id, static_cast<const In*>(nullptr)), format, true);
        }
        // With 10 combinations and 4 visited, 4 < 10 marks values as missing. This can come on top
        // of the marks set above for the same reference, and it is left out when restrict is off.
        if (restrict && besucht < kombinationen) {
            combiner.markMissing(format);
        }
    }
    return combiner.result(incomplete);
}

// The template body lives in this source file, so other sources can link only against the input
// and output pairs instantiated here. A combiner with a new pair of types needs its own line.
template WRURationalNumber RuntimeController::combine(const IterationState&, const std::vector<FeldReferenz>&,
                                                      Combiner<WRURationalNumber, WRURationalNumber>&, bool) const;
template WRUDate RuntimeController::combine(const IterationState&, const std::vector<FeldReferenz>&,
                                            Combiner<WRUDate, WRUDate>&, bool) const;
template WRUString RuntimeController::combine(const IterationState&, const std::vector<FeldReferenz>&,
                                              Combiner<WRUString, WRUString>&, bool) const;
// Input and output types differ from here on: the combiner takes in dates or strings and yields a
// number, as the counts of different values need.
template WRURationalNumber RuntimeController::combine(const IterationState&, const std::vector<FeldReferenz>&,
                                                      Combiner<WRUDate, WRURationalNumber>&, bool) const;
template WRURationalNumber RuntimeController::combine(const IterationState&, const std::vector<FeldReferenz>&,
                                                      Combiner<WRUString, WRURationalNumber>&, bool) const;

namespace {

// Builds a fresh combiner for each call, so nothing is carried over from one aggregate to the
// next. The combiner type C must be default constructible.
template <typename C, typename Out>
Out mit(const RuntimeController& c, const IterationState& z, const std::vector<FeldReferenz>& r, bool restrict) {
    C combiner;
    return c.combine(z, r, combiner, restrict);
}

}  // namespace

// Sum, maximum, minimum and the counts of different values pass restrict as true: large references
// may be pruned, and a shortfall in visited combinations is marked as missing.
WRURationalNumber RuntimeController::summe(const IterationState& z, const std::vector<FeldReferenz>& r) const {
    return mit<NumberCombiner::SummeCombiner, WRURationalNumber>(*this, z, r, true);
}
WRURationalNumber RuntimeController::maxWert(const IterationState& z, const std::vector<FeldReferenz>& r) const {
    return mit<NumberCombiner::MaxWertCombiner, WRURationalNumber>(*this, z, r, true);
}
WRURationalNumber RuntimeController::minWert(const IterationState& z, const std::vector<FeldReferenz>& r) const {
    return mit<NumberCombiner::MinWertCombiner, WRURationalNumber>(*this, z, r, true);
}
// The three first-value aggregates pass restrict as false. Their references are not pruned, and
// combinations that were not visited are not marked by the final comparison; the marks for limits
// set by the data remain.
WRURationalNumber RuntimeController::ersteZahl(const IterationState& z, const std::vector<FeldReferenz>& r) const {
    return mit<NumberCombiner::FirstValueCombinerNumber, WRURationalNumber>(*this, z, r, false);
}
WRUDate RuntimeController::maxDatum(const IterationState& z, const std::vector<FeldReferenz>& r) const {
    return mit<DateCombiner::MaxValueCombiner, WRUDate>(*this, z, r, true);
}
WRUDate RuntimeController::minDatum(const IterationState& z, const std::vector<FeldReferenz>& r) const {
    return mit<DateCombiner::MinValueCombiner, WRUDate>(*this, z, r, true);
}
WRUDate RuntimeController::erstesDatum(const IterationState& z, const std::vector<FeldReferenz>& r) const {
    return mit<FirstValueCombinerDate, WRUDate>(*this, z, r, false);
}
WRUString RuntimeController::ersterString(const IterationState& z, const std::vector<FeldReferenz>& r) const {
    return mit<FirstValueCombinerString, WRUString>(*this, z, r, false);
}
WRURationalNumber RuntimeController::anzahlVerschiedenerZahlen(const IterationState& z,
                                                               const std::vector<FeldReferenz>& r) const {
    return mit<NumberOfDifferentValuesCombiner<WRURationalNumber>, WRURationalNumber>(*this, z, r, true);
}
WRURationalNumber RuntimeController::anzahlVerschiedenerTexte(const IterationState& z,
                                                              const std::vector<FeldReferenz>& r) const {
    return mit<NumberOfDifferentValuesCombiner<WRUString>, WRURationalNumber>(*this, z, r, true);
}
WRURationalNumber RuntimeController::anzahlVerschiedenerDaten(const IterationState& z,
                                                              const std::vector<FeldReferenz>& r) const {
    return mit<NumberOfDifferentValuesCombiner<WRUDate>, WRURationalNumber>(*this, z, r, true);
}

// Works on values already at hand, without references or iteration state, so no addressability
// test takes place here. The set has merged equal values, which cannot change a maximum or
// minimum.
WRURationalNumber RuntimeController::maxWert(const std::set<WRURationalNumber>& werte) const {
    NumberCombiner::MaxWertCombiner combiner;
    return combineValues(werte, combiner);
}
WRURationalNumber RuntimeController::minWert(const std::set<WRURationalNumber>& werte) const {
    NumberCombiner::MinWertCombiner combiner;
    return combineValues(werte, combiner);
}
WRUDate RuntimeController::maxDatum(const std::vector<WRUDate>& werte) const {
    DateCombiner::MaxValueCombiner combiner;
    return combineValues(werte, combiner);
}
WRUDate RuntimeController::minDatum(const std::vector<WRUDate>& werte) const {
    DateCombiner::MinValueCombiner combiner;
    return combineValues(werte, combiner);
}

// Counts the occurrences with a value over all references. An occurrence that is not addressable
// makes the whole count undefined, even if others were already counted.
WRURationalNumber RuntimeController::anzahlVorhanden(const IterationState& zustand,
                                                     const std::vector<FeldReferenz>& referenzen) const {
    std::int64_t anzahl = 0;
    std::int64_t gesamt = 0;
    bool offen = false;
    for (const FeldReferenz& referenz : referenzen) {
        GebundeneFeldReferenz gebunden(referenz, zustand);
        // The total must be added up before schraenkeEin narrows the reference; afterwards the
        // combinations that were cut off could no longer be told from the filled ones.
        gesamt += gebunden.getAnzahlKombinationen();
        detail::schraenkeEin(*this, gebunden, detail::Weg::BegrenztGeprunt);
        bool undefiniert = false;
        detail::durchlaufe(gebunden, [&](const RtInternalIdentifier& id) {
            // An occurrence without value is looked up a second time with the flag set, and that
            // second answer decides the case.
            std::int32_t feldzustand = getFeldzustand(id, false);
            if (feldzustand == FeldzustandOhneWert) {
                feldzustand = getFeldzustand(id, true);
            }
            if (feldzustand == FeldzustandNichtAdressierbar) {
                // The lambda cannot return from the method itself, so it leaves a flag and ends
                // the walk by returning true. The flag is tested right after the walk.
                undefiniert = true;
                return true;
            }
            if (feldzustand == FeldzustandMitWert) {
                ++anzahl;
                // A hit found through a filter makes the count uncertain in both directions. A
                // filtered reference without a hit does not set this.
                offen = offen || referenz.getKontext() != nullptr;
            }
            return false;
        });
        if (undefiniert) {
            return UNDEFINED_NUMBER;
        }
    }
    // With 5 combinations and 3 filled ones, 3 < 5 gives "at least 3". With 5 of 5 filled and no
    // filter the count is exact.
    return zahl(anzahl, offen || anzahl < gesamt, offen);
}

// Counts key combinations with at least one filled member, not the filled members themselves. Each
// group is walked by its own node, and the counts of the groups are added up.
WRURationalNumber RuntimeController::anzahlBelegterInstanzen(const IterationState& zustand,
                                                             const Instanzgruppen& gruppen) const {
    std::int64_t anzahl = 0;
    std::int64_t gesamt = 0;
    for (const auto& [schluessel, mitglieder] : gruppen) {
        IterationsKnoten knoten(schluessel, mitglieder, zustand);
        // Taken before begrenzeAufDaten, so that key combinations cut off by the data still count
        // towards the total in the final comparison.
        gesamt += knoten.getAnzahlKombinationen();
        knoten.begrenzeAufDaten(daten_);
        // The node signals its end through a special identifier, so next() is called both at the
        // start and after each pass, and the result is tested before use.
        for (RtInternalIdentifier id = knoten.next(); !IterationsKnoten::istEnde(id); id = knoten.next()) {
            const std::int32_t feldzustand = getFeldzustand(id, false);
            if (feldzustand == FeldzustandNichtAdressierbar) {
                return UNDEFINED_NUMBER;
            }
            if (feldzustand == FeldzustandMitWert) {
                ++anzahl;
                // One filled member is enough for its key combination.
                if (!knoten.weiterschalten()) {
                    break;
                }
            }
        }
    }
    // With 4 key combinations and 2 filled ones the result is "at least 2". The lower flag stays
    // false, as a combination found filled is not taken back.
    return zahl(anzahl, anzahl < gesamt, false);
}

namespace {

// Counts the occurrences in state 0 whose value `gleich` accepts; the undefined
// number as soon as one is not addressable.
template <typename Gleich>
WRURationalNumber zaehleGleiche(const RuntimeController& c, const IterationState& zustand,
                                const std::vector<FeldReferenz>& referenzen, Gleich gleich) {
    // Two kinds of openness are kept apart: offen means that more matches may exist, trefferOffen
    // that a counted match itself depends on a filter.
    std::int64_t anzahl = 0;
    bool offen = false;
    bool trefferOffen = false;
    for (const FeldReferenz& referenz : referenzen) {
        GebundeneFeldReferenz gebunden(referenz, zustand);
        const bool kontext = referenz.getKontext() != nullptr;
        // begrenzeAufDaten stands first on purpose: it narrows the reference as a side effect, and
        // with offen in front the short circuit would skip it from the second open reference on.
        offen = c.begrenzeAufDaten(gebunden) || kontext || offen;
        bool undefiniert = false;
        detail::durchlaufe(gebunden, [&](const RtInternalIdentifier& id) {
            const std::int32_t feldzustand = c.getFeldzustand(id, false);
            if (feldzustand == FeldzustandNichtAdressierbar) {
                undefiniert = true;
                return true;
            }
            // An empty occurrence might still receive the wanted value, so it opens the count
            // upwards without being counted.
            if (feldzustand == FeldzustandOhneWert) {
                offen = true;
            } else if (gleich(id)) {
                ++anzahl;
                trefferOffen = trefferOffen || kontext;
            }
            return false;
        });
        if (undefiniert) {
            return UNDEFINED_NUMBER;
        }
    }
    // Looking for A among A, empty and B without a filter gives 1 with the upper flag set, so "at
    // least 1". A match under a filter sets the lower flag too.
    return zahl(anzahl, trefferOffen || offen, trefferOffen);
}

}  // namespace

WRURationalNumber RuntimeController::anzahlGleicherTexte(const IterationState& zustand,
                                                         const std::vector<FeldReferenz>& referenzen,
                                                         const std::string& text) const {
    return zaehleGleiche(*this, zustand, referenzen, [&](const RtInternalIdentifier& id) { return getText(id) == text; });
}

WRURationalNumber RuntimeController::anzahlGleicherZahlen(const IterationState& zustand,
                                                          const std::vector<FeldReferenz>& referenzen,
                                                          const WRURationalNumber& wert) const {
    return zaehleGleiche(*this, zustand, referenzen, [&](const RtInternalIdentifier& id) { return getZahl(id) == wert; });
}

// Finds the largest last index that holds a value; gaps below it do not matter. The references are
// walked without being limited to the data first.
WRURationalNumber RuntimeController::hoechsterBelegterIndex(const IterationState& zustand,
                                                            const std::vector<FeldReferenz>& referenzen) const {
    std::int64_t hoechster = 0;
    std::int64_t grenze = 0;
    for (const FeldReferenz& referenz : referenzen) {
        GebundeneFeldReferenz gebunden(referenz, zustand);
        bool undefiniert = false;
        detail::durchlaufe(gebunden, [&](const RtInternalIdentifier& id) {
            const std::int32_t feldzustand = getFeldzustand(id, false);
            if (feldzustand == FeldzustandNichtAdressierbar) {
                undefiniert = true;
                return true;
            }
            // An occurrence without indices counts as index 0 and so raises neither of the two
            // maxima.
            const std::int64_t letzter = id.getIndices().empty() ? 0 : id.getIndices().back();
            if (feldzustand == FeldzustandMitWert) {
                hoechster = std::max(hoechster, letzter);
            }
            grenze = std::max(grenze, letzter);
            return false;
        });
        if (undefiniert) {
            return UNDEFINED_NUMBER;
        }
    }
    // If indices 1 to 5 are visited and 1 and 3 are filled, hoechster is 3 and grenze is 5, so the
    // result is "at least 3". If 5 is filled too, it is exact.
    return zahl(hoechster, hoechster < grenze, false);
}

// Multiplies the occurrences of the first reference with those of the last, pair by pair in
// iteration order, and adds up the products.
WRURationalNumber RuntimeController::summeDerProdukte(const IterationState& zustand,
                                                      const std::vector<FeldReferenz>& referenzen) const {
    if (referenzen.empty()) {
        // Callers pass factors and multipliers; without them there is nothing to add.
        return zahl(0, false, false);
    }
    std::vector<GebundeneFeldReferenz> gebunden;
    gebunden.reserve(referenzen.size());
    bool offen = false;
    for (const FeldReferenz& referenz : referenzen) {
        gebunden.emplace_back(referenz, zustand);
        // The call comes first so that the short circuit cannot skip the narrowing of a later
        // reference once offen is true.
        offen = begrenzeAufDaten(gebunden.back()) || referenz.getKontext() != nullptr || offen;
    }
    WRURationalNumber summe = zahl(0, false, false);
    auto faktoren = gebunden.front().iterator();
    auto multiplikatoren = gebunden.back().iterator();
    // Both iterators advance together, and the loop ends with the shorter one.
    while (faktoren.hasNext() && multiplikatoren.hasNext()) {
        const RtInternalIdentifier a = faktoren.next();
        const RtInternalIdentifier b = multiplikatoren.next();
        if (!istAdressierbar(a, false) || !istAdressierbar(b, false)) {
            return UNDEFINED_NUMBER;
        }
        const WRURationalNumber x = getZahlDirekt(a);
        const WRURationalNumber y = getZahlDirekt(b);
        // Product and running sum each go through ohneUeberlauf together with the operands they
        // came from. For the pairs 2 and 3, then 4 and 5, the sum goes from 0 to 6 to 26.
        const WRURationalNumber produkt = ohneUeberlauf(x * y, x, y);
        summe = ohneUeberlauf(summe + produkt, summe, produkt);
    }
    // An open sum gets both flags, since a product still to come may be positive or negative and
    // move the sum either way.
    return offen ? WRURationalNumber(summe.getWert(), false, true, true, false) : summe;
}

}  // namespace mirtakrules_51_0
