// Value-set, distinctness and overlap tests of the rule interface over field
// references.
#include "runtime/control/RuntimeController.h"

#include <utility>

#include "runtime/control/IterationsKontext.h"
#include "runtime/control/RegelWertOperationen.h"
#include "runtime/control/RepetitionNotUniqueErrorCache.h"
#include "runtime/control/ValidierungsModus.h"
#include "runtime/control/detail/Vorkommen.h"
#include "runtime/core/DatumBereich.h"
#include "runtime/data/FormatDefinitionString.h"
#include "runtime/data/FormatDefinitionVordefiniert.h"
#include "runtime/data/IMetaDataValidierung.h"
#include "runtime/data/MetaDatenZugriff.h"

namespace mirtakrules_51_0 {

using detail::besuche;
using detail::Weg;

ValidationResult RuntimeController::istEinerVon(const IterationState& zustand, const FeldReferenz& referenz,
                                                const std::set<WRUString>& menge) const {
    // The namespace qualification is required: inside the class the plain name finds the member
    // overloads and hides the free function.
    return mirtakrules_51_0::istEinerVon(getString(zustand, referenz), menge);
}

ValidationResult RuntimeController::istKeinerVon(const IterationState& zustand, const FeldReferenz& referenz,
                                                 const std::set<WRUString>& menge) const {
    return mirtakrules_51_0::istKeinerVon(getString(zustand, referenz), menge);
}

// Takes the field's text through its resolved identifier, not through getString as the text tests
// do, and leaves the numeric comparison to the free function.
ValidationResult RuntimeController::istEineZahlVon(const IterationState& zustand, const FeldReferenz& referenz,
                                                   const std::set<WRURationalNumber>& menge) const {
    return mirtakrules_51_0::istEineZahlVon(getText(getRtInternalIdentifier(zustand, referenz)), menge);
}

ValidationResult RuntimeController::istKeineZahlVon(const IterationState& zustand, const FeldReferenz& referenz,
                                                    const std::set<WRURationalNumber>& menge) const {
    return mirtakrules_51_0::istKeineZahlVon(getText(getRtInternalIdentifier(zustand, referenz)), menge);
}

// Depends on the path and the meta data alone, so the answer holds for every occurrence of the
// reference.
bool RuntimeController::istZahlFeld(const FeldReferenz& referenz) const {
    return mirtakrules_51_0::istZahlFeld(referenz.getPfad(), meta_);
}

// Puts the filled occurrences of all references into one set and stops at the first value already
// there. Empty and formally rejected occurrences are skipped, so any number of them still counts
// as distinct.
ValidationResult RuntimeController::sindAlleVerschieden(const IterationState& zustand,
                                                        const std::vector<FeldReferenz>& referenzen) const {
    if (referenzen.empty()) {
        return True;
    }
    // The first reference decides for the whole list whether values compare as numbers or as
    // texts. The empty check above has to come first, since front() on an empty vector is
    // undefined.
    const bool numerisch = istZahlFeld(referenzen.front());
    std::set<WRURationalNumber> zahlen;
    std::set<std::string> texte;
    bool offen = false;
    for (const FeldReferenz& r : referenzen) {
        if (besuche(*this, zustand, r, Weg::Begrenzt, [&](const RtInternalIdentifier& id) {
                if (getFeldzustand(id, false) != FeldzustandMitWert) {
                    return false;
                }
                // Set before the insert, so the filter of the duplicate itself counts too. It
                // stays set for later references: a duplicate between two plain fields still gives
                // Unknown when an earlier filtered one supplied a value.
                offen = offen || (r.isRepeatable() && r.getKontext() != nullptr);
                // insert().second is false when the value is already in the set. For the values 5,
                // 7, 5 the third insert fails, the visit ends and the result is False, or Unknown
                // when open.
                return numerisch ? !zahlen.insert(getZahl(id)).second : !texte.insert(getText(id)).second;
            })) {
            return offen ? Unknown : False;
        }
    }
    return True;
}

namespace {

// The range of one occurrence; a bound that is no date throws the range's error.
DatumBereich bereichVon(const RuntimeController& c, const RtInternalIdentifier& id) {
    return DatumBereich(c.getBereichsanfang(id).getWert(), c.getBereichsende(id).getWert(), c.getLogger());
}

}  // namespace

// Compares each filled range with those collected before it, so every pair is checked once and the
// effort grows with the square of the number of ranges.
ValidationResult RuntimeController::sindZeitraeumeUeberschneidungsfrei(
    const IterationState& zustand, const std::vector<FeldReferenz>& referenzen) const {
    std::vector<DatumBereich> bereiche;
    bool offen = false;
    for (const FeldReferenz& r : referenzen) {
        if (besuche(*this, zustand, r, Weg::Begrenzt, [&](const RtInternalIdentifier& id) {
                if (getFeldzustand(id, false) != FeldzustandMitWert) {
                    return false;
                }
                // Any context opens the result here, without the isRepeatable condition that
                // sindAlleVerschieden applies.
                offen = offen || r.getKontext() != nullptr;
                DatumBereich bereich = bereichVon(*this, id);
                // The test has to precede the push_back; otherwise the range would be compared
                // with itself.
                if (bereich.overlapsAny(bereiche)) {
                    return true;
                }
                bereiche.push_back(std::move(bereich));
                return false;
            })) {
            return offen ? Unknown : False;
        }
    }
    return True;
}

// Tests one range against the others, which are not compared with each other. If the first
// reference holds no value there is nothing to overlap and the answer is True.
ValidationResult RuntimeController::ueberschneidetKeinenZeitraum(const IterationState& zustand,
                                                                 const FeldReferenz& erste,
                                                                 const std::vector<FeldReferenz>& referenzen) const {
    // A repeatable first reference is represented by its first occurrence only; its further
    // occurrences play no part.
    const RtInternalIdentifier erster = erste.isRepeatable() ? GebundeneFeldReferenz(erste, zustand).ersterIdentifier()
                                                             : getRtInternalIdentifier(zustand, erste);
    if (getFeldzustand(erster, false) != FeldzustandMitWert) {
        return True;
    }
    const DatumBereich bereich = bereichVon(*this, erster);
    for (const FeldReferenz& r : referenzen) {
        if (besuche(*this, zustand, r, Weg::BegrenztGeprunt, [&](const RtInternalIdentifier& id) {
                // The state check guards the range: an occurrence without a value never reaches
                // bereichVon, which would throw on a bound that is no date.
                return getFeldzustand(id, false) == FeldzustandMitWert && bereichVon(*this, id).overlaps(bereich);
            })) {
            return r.getKontext() != nullptr ? Unknown : False;
        }
    }
    return True;
}

namespace {

// The values of the other references for the membership tests, with whether they
// may be more than were collected; `formalerFehler` when an occurrence was rejected
// by the formal check, which makes the test answer True.
struct Gesammelt {
    std::set<std::string> texte;
    bool offen = false;
    bool formalerFehler = false;
};

// Texts that denote the same number fall together, so the result can hold fewer entries than the
// texts.
std::set<WRURationalNumber> alsZahlenMenge(const std::set<std::string>& texte) {
    std::set<WRURationalNumber> zahlen;
    for (const std::string& text : texte) {
        zahlen.insert(WRURationalNumber(text));
    }
    return zahlen;
}

// Bounds every layer (all but the last for a relative path) by the data's highest
// index of that layer; whether a bound was lowered.
bool begrenzeAufHoechsteIndizes(GebundeneFeldReferenz& gebunden, const RtDaten& daten) {
    // The last layer of a relative path keeps its bound. The check for more than zero layers
    // prevents the unsigned count from wrapping round.
    std::size_t ebenen = gebunden.getAnzahlEbenen();
    if (gebunden.isRelativ() && ebenen > 0) {
        --ebenen;
    }
    bool gesenkt = false;
    for (std::size_t ebene = 0; ebene < ebenen; ++ebene) {
        // The call stands left of the || on purpose: the other way round, the first lowered layer
        // would short-circuit the rest. With three layers and layer 0 lowered, layers 1 and 2
        // would then keep their old bounds.
        gesenkt = gebunden.begrenzeBis(ebene, daten.getMaxIndex(static_cast<std::int32_t>(ebene))) || gesenkt;
    }
    return gesenkt;
}

// Whether the occurrence's value is among the sets, as a number or as a text.
bool inMenge(const RuntimeController& c, const RtInternalIdentifier& id, bool numerisch,
             const std::set<WRURationalNumber>& zahlen, const std::set<std::string>& texte) {
    // Only the set of the chosen kind is consulted; the number set is left empty for a text
    // comparison, so the flag must match how the sets were built.
    return numerisch ? zahlen.count(c.getZahl(id)) != 0 : texte.count(c.getText(id)) != 0;
}

// The texts of the other references' occurrences, each reference bounded by the
// data's highest indices; an empty occurrence or a lowered bound leaves it open.
Gesammelt sammleTexte(const RuntimeController& c, const IterationState& zustand,
                      const std::vector<FeldReferenz>& andere) {
    Gesammelt g;
    for (const FeldReferenz& r : andere) {
        GebundeneFeldReferenz gebunden(r, zustand);
        // The bounding call comes first in the || chain because it must run for every reference,
        // even when the collection is already open.
        g.offen = begrenzeAufHoechsteIndizes(gebunden, c.getDaten()) || r.getKontext() != nullptr || g.offen;
        g.formalerFehler = detail::durchlaufe(gebunden, [&](const RtInternalIdentifier& id) {
            const std::int32_t feldzustand = c.getFeldzustand(id, false);
            if (feldzustand == FeldzustandOhneWert) {
                // An empty occurrence adds no text, not even an empty one; it only records that a
                // value could still appear there.
                g.offen = true;
            } else if (feldzustand == FeldzustandMitWert) {
                g.texte.insert(c.getText(id));
            }
            // Only a formally rejected occurrence ends the walk; filled and empty ones let it go
            // on until everything is collected.
            return feldzustand == FeldzustandNichtAdressierbar;
        });
        if (g.formalerFehler) {
            // The texts are incomplete at this point, which does no harm because
            // mitGesammeltenTexten answers True without looking at them.
            break;
        }
    }
    return g;
}

// The texts of the filled occurrences only; open when a filtered reference gave one.
Gesammelt sammleVorhandeneTexte(const RuntimeController& c, const IterationState& zustand,
                                const std::vector<FeldReferenz>& andere) {
    // Unlike sammleTexte, rejected occurrences are passed over and formalerFehler stays false, so
    // a faulty occurrence does not decide the test.
    Gesammelt g;
    for (const FeldReferenz& r : andere) {
        besuche(c, zustand, r, Weg::BegrenztGeprunt, [&](const RtInternalIdentifier& id) {
            if (c.getFeldzustand(id, false) == FeldzustandMitWert) {
                g.texte.insert(c.getText(id));
                // Only a filtered reference that supplied a text opens the result; empty
                // occurrences and lowered bounds do not.
                g.offen = g.offen || r.getKontext() != nullptr;
            }
            // Returning false keeps the visit going, as every filled occurrence is wanted. The
            // result of besuche is therefore ignored.
            return false;
        });
    }
    return g;
}

// The numbers of the texts, when the tested references compare as numbers.
struct Zahlen {
    bool numerisch;
    std::set<WRURationalNumber> menge;
};

Zahlen zahlenFuer(const RuntimeController& c, const std::vector<FeldReferenz>& referenzen,
                  const std::set<std::string>& texte) {
    // As in sindAlleVerschieden, the first tested reference fixes the kind of comparison, not the
    // references the texts came from. An empty list counts as text and avoids calling front().
    const bool numerisch = !referenzen.empty() && c.istZahlFeld(referenzen.front());
    // The conversion runs only for a numeric comparison, so texts meant as texts are never parsed
    // as numbers.
    return {numerisch, numerisch ? alsZahlenMenge(texte) : std::set<WRURationalNumber>()};
}

// Collects the other references' texts and runs the prepared test on them; True
// when an other occurrence failed the formal check.
template <typename Test>
ValidationResult mitGesammeltenTexten(const RuntimeController& c, const IterationState& zustand,
                                      const std::vector<FeldReferenz>& referenzen,
                                      const std::vector<FeldReferenz>& andere, Test test) {
    // Collecting precedes the conversion in zahlenFuer, so after a formal error no text is parsed
    // as a number.
    const Gesammelt g = sammleTexte(c, zustand, andere);
    if (g.formalerFehler) {
        return True;
    }
    return test(zahlenFuer(c, referenzen, g.texte), g);
}

}  // namespace

// Gathers the comparison values with sammleTexte and hands them to the overload with the prepared
// sets, which does the actual test.
ValidationResult RuntimeController::einerDerWerteEnthalten(const IterationState& zustand,
                                                           const std::vector<FeldReferenz>& referenzen,
                                                           const std::vector<FeldReferenz>& andere) const {
    return mitGesammeltenTexten(*this, zustand, referenzen, andere, [&](const Zahlen& z, const Gesammelt& g) {
        return einerDerWerteEnthalten(zustand, referenzen, z.menge, g.texte, g.offen, false, z.numerisch);
    });
}

ValidationResult RuntimeController::einerDerWerteEnthalten(const IterationState& zustand,
                                                           const std::vector<FeldReferenz>& referenzen,
                                                           const std::set<std::string>& texte) const {
    const Zahlen z = zahlenFuer(*this, referenzen, texte);
    // The caller's set is taken as complete, so offen is false and an Unknown can only come from
    // the tested references themselves.
    return einerDerWerteEnthalten(zustand, referenzen, z.menge, texte, false, false, z.numerisch);
}

// Uses sammleVorhandeneTexte, so a rejected other occurrence does not force True, as it does for
// einerDerWerteEnthalten. If no text is found, the overload with the prepared sets answers True.
ValidationResult RuntimeController::keinerDerWerteEnthalten(const IterationState& zustand,
                                                            const std::vector<FeldReferenz>& referenzen,
                                                            const std::vector<FeldReferenz>& andere) const {
    const Gesammelt g = sammleVorhandeneTexte(*this, zustand, andere);
    const Zahlen z = zahlenFuer(*this, referenzen, g.texte);
    return keinerDerWerteEnthalten(zustand, referenzen, z.menge, g.texte, g.offen, z.numerisch);
}

ValidationResult RuntimeController::keinerDerWerteEnthalten(const IterationState& zustand,
                                                            const std::vector<FeldReferenz>& referenzen,
                                                            const std::set<std::string>& texte) const {
    const Zahlen z = zahlenFuer(*this, referenzen, texte);
    return keinerDerWerteEnthalten(zustand, referenzen, z.menge, texte, false, z.numerisch);
}

ValidationResult RuntimeController::alleWerteEnthalten(const IterationState& zustand,
                                                       const std::vector<FeldReferenz>& referenzen,
                                                       const std::vector<FeldReferenz>& andere) const {
    // Checked before anything is collected: without a tested value, nothing can be missing from
    // the other references, whatever state they are in.
    if (istKeinWertVorhanden(zustand, referenzen)) {
        return True;
    }
    return mitGesammeltenTexten(*this, zustand, referenzen, andere, [&](const Zahlen& z, const Gesammelt& g) {
        return alleWerteEnthalten(zustand, referenzen, z.menge, g.texte, g.offen, false, z.numerisch);
    });
}

// Needs no early exit of its own, since the final overload skips unfilled occurrences and ends in
// True when none is filled.
ValidationResult RuntimeController::alleWerteEnthalten(const IterationState& zustand,
                                                       const std::vector<FeldReferenz>& referenzen,
                                                       const std::set<std::string>& texte) const {
    const Zahlen z = zahlenFuer(*this, referenzen, texte);
    return alleWerteEnthalten(zustand, referenzen, z.menge, texte, false, false, z.numerisch);
}

// One match is enough for True. Without a match, openness on either side gives Unknown, and only a
// closed comparison gives False. With the texts A and B and a single field holding C the result is
// False; a further, empty occurrence makes it Unknown.
ValidationResult RuntimeController::einerDerWerteEnthalten(const IterationState& zustand,
                                                           const std::vector<FeldReferenz>& referenzen,
                                                           const std::set<WRURationalNumber>& zahlen,
                                                           const std::set<std::string>& texte, bool offen,
                                                           bool ueberspringen, bool numerisch) const {
    if (ueberspringen) {
        return True;
    }
    ValidationResult ergebnis = False;
    bool offen2 = false;
    for (const FeldReferenz& r : referenzen) {
        GebundeneFeldReferenz gebunden(r, zustand);
        // Tracks the openness of the tested references, separately from offen, which describes the
        // comparison values. The bounding call is first again so that it is never skipped.
        offen2 = begrenzeAufHoechsteIndizes(gebunden, daten_) || r.getKontext() != nullptr || offen2;
        if (detail::durchlaufe(gebunden, [&](const RtInternalIdentifier& id) {
                const std::int32_t feldzustand = getFeldzustand(id, false);
                if (feldzustand == FeldzustandOhneWert) {
                    // An empty field might still receive a matching value, so it rules out a
                    // definite False but does not stop the search.
                    offen2 = true;
                    return false;
                }
                // A formally rejected occurrence counts as a hit, which ends the test with True.
                // It is checked first, so its value is never read.
                return feldzustand == FeldzustandNichtAdressierbar || inMenge(*this, id, numerisch, zahlen, texte);
            })) {
            ergebnis = True;
            break;
        }
    }
    if (ergebnis != True && offen2) {
        ergebnis = Unknown;
    }
    // A True is never weakened: further values on either side could not undo a match already
    // found.
    return ergebnis != True && offen ? Unknown : ergebnis;
}

ValidationResult RuntimeController::keinerDerWerteEnthalten(const IterationState& zustand,
                                                            const std::vector<FeldReferenz>& referenzen,
                                                            const std::set<WRURationalNumber>& zahlen,
                                                            const std::set<std::string>& texte, bool offen,
                                                            bool numerisch) const {
    // With no comparison values there is nothing to hit, so the answer is True even when offen is
    // set. The texts are checked because the number set is empty for every text comparison.
    if (texte.empty()) {
        return True;
    }
    ValidationResult ergebnis = True;
    for (const FeldReferenz& r : referenzen) {
        if (besuche(*this, zustand, r, Weg::BegrenztGeprunt, [&](const RtInternalIdentifier& id) {
                // Only filled occurrences are looked up; empty and formally rejected ones cannot
                // violate the rule.
                return getFeldzustand(id, false) == FeldzustandMitWert && inMenge(*this, id, numerisch, zahlen, texte);
            })) {
            // The visit stops at the first forbidden value, so the filter of the reference holding
            // it decides between False and Unknown.
            ergebnis = r.isRepeatable() && r.getKontext() != nullptr ? Unknown : False;
            break;
        }
    }
    return ergebnis != True && offen ? Unknown : ergebnis;
}

// Searches for the first filled value missing from the set. For the numbers 1 and 2 and fields
// holding 1 and 3, the 3 ends the visit with False, or with Unknown when offen is set.
ValidationResult RuntimeController::alleWerteEnthalten(const IterationState& zustand,
                                                       const std::vector<FeldReferenz>& referenzen,
                                                       const std::set<WRURationalNumber>& zahlen,
                                                       const std::set<std::string>& texte, bool offen,
                                                       bool ueberspringen, bool numerisch) const {
    if (ueberspringen) {
        return True;
    }
    ValidationResult ergebnis = True;
    for (const FeldReferenz& r : referenzen) {
        if (besuche(*this, zustand, r, Weg::Begrenzt, [&](const RtInternalIdentifier& id) {
                return getFeldzustand(id, false) == FeldzustandMitWert && !inMenge(*this, id, numerisch, zahlen, texte);
            })) {
            ergebnis = r.isRepeatable() && r.getKontext() != nullptr ? Unknown : False;
            break;
        }
    }
    // A missing value may be among those that could not be collected, so an open comparison set
    // never yields a definite False.
    return ergebnis != True && offen ? Unknown : ergebnis;
}

namespace {

// The values of one row: each reference's first occurrence in the row; empty when an
// occurrence failed the formal check or the row holds no value at all.
ZeilenSchluessel bildeZeilenSchluessel(const RuntimeController& c, const std::vector<FeldReferenz>& referenzen,
                                       const IterationState& zeile) {
    // Numbers and texts go into separate lists, each in the order of the references, so the same
    // position means the same field in every row of a group.
    ZeilenSchluessel schluessel;
    bool vorhanden = false;
    for (const FeldReferenz& r : referenzen) {
        const RtInternalIdentifier id = GebundeneFeldReferenz(r, zeile).ersterIdentifier();
        const std::int32_t feldzustand = c.getFeldzustand(id, false);
        if (feldzustand == FeldzustandNichtAdressierbar) {
            // One rejected field discards the whole row: the caller skips empty keys, so no
            // uniqueness finding follows from it.
            return {};
        }
        const bool mitWert = feldzustand == FeldzustandMitWert;
        vorhanden = vorhanden || mitWert;
        // The kind is decided per reference here, not by the first one. A field without a value
        // still gets an entry, 0 or an empty text, so that positions stay aligned; the flag beside
        // it tells it from a real 0.
        if (c.istZahlFeld(r)) {
            schluessel.zahlen.emplace_back(mitWert ? c.getZahl(id) : WRURationalNumber(0, false, false, false, false),
                                           mitWert);
        } else {
            schluessel.texte.emplace_back(mitWert ? c.getText(id) : std::string(), mitWert);
        }
    }
    // Rows without any value get the empty key, so two blank rows are not reported as duplicates
    // of each other.
    return vorhanden ? schluessel : ZeilenSchluessel{};
}

}  // namespace

// The first call compares all rows of the group and fills the cache; later calls only look up
// their own row. The filled flag alone decides, so a cache must be used with one group and one set
// of references.
ValidationResult RuntimeController::sindWiederholungenEindeutig(const IterationState& zustand,
                                                                const std::vector<FeldReferenz>& referenzen,
                                                                const std::vector<std::int32_t>& ebenen,
                                                                RepetitionNotUniqueErrorCache& cache,
                                                                const std::vector<std::string>& indexFeldPfade) const {
    if (!cache.istGefuellt()) {
        // The group: the state's row with the given layers and the last layer opened
        // up to what the data hold.
        std::vector<std::int32_t> von(zustand.getIndices().begin(), zustand.getIndices().end());
        // Starting from equal bounds keeps every layer that is not opened below fixed at the
        // state's own index.
        std::vector<std::int32_t> bis = von;
        for (const std::int32_t ebene : ebenen) {
            // Layers outside the state's indices are ignored. The test for a negative value must
            // come before the cast, which would turn it into a huge unsigned number.
            if (ebene >= 0 && static_cast<std::size_t>(ebene) < von.size()) {
                von[static_cast<std::size_t>(ebene)] = 1;
                bis[static_cast<std::size_t>(ebene)] = daten_.getMaxIndex(ebene);
            }
        }
        // The last layer is opened whether or not ebenen names it. With indices 2, 3, 4, layer 1
        // given and maxima of 5 for it and 6 for the last layer, the bounds run from 2, 1, 1 to 2,
        // 5, 6.
        if (!von.empty()) {
            von.back() = 1;
            bis.back() = daten_.getMaxLetzteEbene();
        }
        const IterationsKontext gruppe(std::move(von), std::move(bis), indexFeldPfade, &daten_);
        std::vector<std::pair<std::vector<std::int32_t>, ZeilenSchluessel>> zeilen;
        for (auto it = gruppe.iterator(); it->hasNext();) {
            const IterationState zeile = it->next();
            ZeilenSchluessel schluessel = bildeZeilenSchluessel(*this, referenzen, zeile);
            if (schluessel.istLeer()) {
                continue;
            }
            // Each row is compared with all earlier rows, duplicates included, because a duplicate
            // is still appended below. Of three equal rows, the third is therefore paired with
            // both others.
            for (const auto& [indizes, frueher] : zeilen) {
                // Anything but True records the pair, an Unknown included.
                if (vergleicheZeilenSchluessel(frueher, schluessel) != True) {
                    cache.add(indizes, RepetitionNotUniqueErrorCache::Indizes(zeile.getIndices()));
                }
            }
            zeilen.emplace_back(RepetitionNotUniqueErrorCache::Indizes(zeile.getIndices()), std::move(schluessel));
        }
        // Set only after the loop: if reading a value throws, the cache stays unfilled and the
        // next call starts the comparison again. A group without duplicates is marked as well and
        // not recomputed.
        cache.setGefuellt();
    }
    return cache.enthaelt(RepetitionNotUniqueErrorCache::Indizes(zustand.getIndices())) ? False : True;
}

// A field without a value or with a formal error gives True, so this test adds no finding for it.
ValidationResult RuntimeController::entsprichtTyp(const IterationState& zustand, const FeldReferenz& referenz,
                                                  const std::string& typName) const {
    const RtInternalIdentifier id = getRtInternalIdentifier(zustand, referenz);
    if (getFeldzustand(id, false) != FeldzustandMitWert) {
        return True;
    }
    const FormatDefinitionVordefiniert format(-1, -1, typName);
    // A return value of 0 from pruefeWert means the text fits the type; any other value gives
    // False.
    return format.pruefeWert(getText(id), modus_.steuernummerDefinition) == 0 ? True : False;
}

ValidationResult RuntimeController::entsprichtNichtTyp(const IterationState& zustand, const FeldReferenz& referenz,
                                                       const std::string& typName) const {
    // This check cannot be left to entsprichtTyp: it answers True for an unfilled field, which the
    // negation below would turn into False.
    if (getFeldzustand(getRtInternalIdentifier(zustand, referenz), false) != FeldzustandMitWert) {
        return True;
    }
    return entsprichtTyp(zustand, referenz, typName) == True ? False : True;
}

ValidationResult RuntimeController::istTabellenWert(const IterationState& zustand,
                                                    const std::vector<FeldReferenz>& referenzen,
                                                    const std::vector<WRUString>& schluessel) const {
    std::vector<std::string> texte;
    for (const WRUString& s : schluessel) {
        // One unusable key part is enough to skip the lookup and answer True, since the table
        // could not be addressed properly.
        if (s.isUnknown() || s.isUndefined() || s.getText().empty()) {
            return True;
        }
        texte.push_back(s.getText());
    }
    // Only the first reference is tested. at() throws std::out_of_range for an empty list, but
    // only once all key parts have proved usable.
    const FeldReferenz& erste = referenzen.at(0);
    const WRUString wert = getString(zustand, erste);
    if (wert.isUnknown() || wert.isUndefined() || wert.getText().empty()) {
        return True;
    }
    // Only a table enumeration holds table values.
    const auto* format = dynamic_cast<const FormatDefinitionString*>(meta_.getFormatDefinition(erste.getPfad()));
    // dynamic_cast gives null both for a missing definition and for one of another type; either
    // way the answer is False.
    return format != nullptr && format->getTabellenWerte(texte).count(wert.getText()) != 0 ? True : False;
}

}  // namespace mirtakrules_51_0
