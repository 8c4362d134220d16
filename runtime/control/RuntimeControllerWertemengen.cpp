// Value-set, distinctness and overlap tests of the rule interface over field
// references.
#include "runtime/control/RuntimeController.h"

#include "runtime/control/RegelWertOperationen.h"
#include "runtime/control/detail/Vorkommen.h"
#include "runtime/core/DatumBereich.h"
#include "runtime/data/FormatDefinitionZahl.h"
#include "runtime/data/IMetaDataValidierung.h"

namespace mirtakrules_51_0 {

using detail::besuche;
using detail::Weg;

ValidationResult RuntimeController::istEinerVon(const IterationState& zustand, const FeldReferenz& referenz,
                                                const std::set<WRUString>& menge) const {
    return mirtakrules_51_0::istEinerVon(getString(zustand, referenz), menge);
}

ValidationResult RuntimeController::istKeinerVon(const IterationState& zustand, const FeldReferenz& referenz,
                                                 const std::set<WRUString>& menge) const {
    return mirtakrules_51_0::istKeinerVon(getString(zustand, referenz), menge);
}

ValidationResult RuntimeController::istEineZahlVon(const IterationState& zustand, const FeldReferenz& referenz,
                                                   const std::set<WRURationalNumber>& menge) const {
    return mirtakrules_51_0::istEineZahlVon(getText(getRtInternalIdentifier(zustand, referenz)), menge);
}

ValidationResult RuntimeController::istKeineZahlVon(const IterationState& zustand, const FeldReferenz& referenz,
                                                    const std::set<WRURationalNumber>& menge) const {
    return mirtakrules_51_0::istKeineZahlVon(getText(getRtInternalIdentifier(zustand, referenz)), menge);
}

bool RuntimeController::istZahlFeld(const FeldReferenz& referenz) const {
    return dynamic_cast<const FormatDefinitionZahl*>(meta_.getFormatDefinition(referenz.getPfad())) != nullptr;
}

ValidationResult RuntimeController::sindAlleVerschieden(const IterationState& zustand,
                                                        const std::vector<FeldReferenz>& referenzen) const {
    if (referenzen.empty()) {
        return True;
    }
    const bool numerisch = istZahlFeld(referenzen.front());
    std::set<WRURationalNumber> zahlen;
    std::set<std::string> texte;
    bool offen = false;
    for (const FeldReferenz& r : referenzen) {
        if (besuche(*this, zustand, r, Weg::Begrenzt, [&](const RtInternalIdentifier& id) {
                if (getFeldzustand(id, false) != FeldzustandMitWert) {
                    return false;
                }
                offen = offen || (r.isRepeatable() && r.getKontext() != nullptr);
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

ValidationResult RuntimeController::sindZeitraeumeUeberschneidungsfrei(
    const IterationState& zustand, const std::vector<FeldReferenz>& referenzen) const {
    std::vector<DatumBereich> bereiche;
    bool offen = false;
    for (const FeldReferenz& r : referenzen) {
        if (besuche(*this, zustand, r, Weg::Begrenzt, [&](const RtInternalIdentifier& id) {
                if (getFeldzustand(id, false) != FeldzustandMitWert) {
                    return false;
                }
                offen = offen || r.getKontext() != nullptr;
                DatumBereich bereich = bereichVon(*this, id);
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

ValidationResult RuntimeController::ueberschneidetKeinenZeitraum(const IterationState& zustand,
                                                                 const FeldReferenz& erste,
                                                                 const std::vector<FeldReferenz>& referenzen) const {
    const RtInternalIdentifier erster = erste.isRepeatable() ? GebundeneFeldReferenz(erste, zustand).ersterIdentifier()
                                                             : getRtInternalIdentifier(zustand, erste);
    if (getFeldzustand(erster, false) != FeldzustandMitWert) {
        return True;
    }
    const DatumBereich bereich = bereichVon(*this, erster);
    for (const FeldReferenz& r : referenzen) {
        if (besuche(*this, zustand, r, Weg::BegrenztGeprunt, [&](const RtInternalIdentifier& id) {
                return getFeldzustand(id, false) == FeldzustandMitWert && bereichVon(*this, id).overlaps(bereich);
            })) {
            return r.getKontext() != nullptr ? Unknown : False;
        }
    }
    return True;
}

}  // namespace mirtakrules_51_0
