/*
 * Checks, converts and orders the values of a field that holds one of two texts. The base class
 * keeps the two stored texts, and a display configuration may replace either of them. validate
 * compares the context's value with the displayed texts, so it expects display form, while
 * vergleiche works on the stored true text. konvertiereWert translates between the two forms.
 */
#include "runtime/data/FormatDefinitionJaNein.h"

#include "runtime/control/IFormaleFehlerConstants.h"
#include "runtime/core/RuntimeStrings.h"
#include "runtime/data/DarstellungsKonfiguration.h"
#include "runtime/data/FeldPruefKontext.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/detail/FormatFehlerIds.h"
#include "runtime/data/detail/JaNeinTexte.h"


namespace mirtakrules_51_0 {

FormatDefinitionJaNein::FormatDefinitionJaNein(const JaNeinFormatParameter& p)
    : WahrheitswertFormat("JaNein", p.wahrWert, p.falschWert) {}

int FormatDefinitionJaNein::validate(FeldPruefKontext& kontext, const IMetaDataValidierung*) const {
    const std::string wahr = detail::angezeigterWahrWert(kontext.getDarstellung(), wahrWert_);
    const std::string falsch = detail::angezeigterFalschWert(kontext.getDarstellung(), falschWert_);
    if (kontext.getWert() == wahr || kontext.getWert() == falsch) {
        return 0;
    }
    // The message quotes the two texts in the form the comparison above used, so it names what
    // would have been accepted.
    const std::string text = replaceAll(replaceAll(fehlerText(detail::FEHLER_JA_NEIN_FALSCH), "<trueValue>", wahr),
                                        "<falseValue>", falsch);
    return meldeFormalenFehler(IFormaleFehlerConstants::feldJaNeinFalsch, text, kontext);
}

std::string FormatDefinitionJaNein::konvertiereWert(const std::string& wert,
                                                    const DarstellungsKonfiguration* darstellung,
                                                    bool zurDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty()) {
        return wert;
    }
    // Each flag guards a dereference of darstellung below, and the two texts are replaced
    // independently: with stored texts "1" and "2" and just "Ja" configured for true, "1" becomes
    // "Ja" and "2" stays as it is.
    const bool wahrGesetzt = detail::istGesetzt(darstellung, &DarstellungsKonfiguration::getWertWahr);
    const bool falschGesetzt = detail::istGesetzt(darstellung, &DarstellungsKonfiguration::getWertFalsch);
    if (zurDarstellung) {
        if (wert == wahrWert_ && wahrGesetzt) {
            return darstellung->getWertWahr();
        }
        if (wert == falschWert_ && falschGesetzt) {
            return darstellung->getWertFalsch();
        }
        return wert;
    }
    if (wahrGesetzt && wert == darstellung->getWertWahr()) {
        return wahrWert_;
    }
    if (falschGesetzt && wert == darstellung->getWertFalsch()) {
        return falschWert_;
    }
    return wert;
}

int FormatDefinitionJaNein::vergleiche(const std::string& a, const std::string& b) const {
    const bool aWahr = a == wahrWert_;
    const bool bWahr = b == wahrWert_;
    return aWahr && !bWahr ? -1 : (bWahr && !aWahr ? 1 : 0);
}

}  // namespace mirtakrules_51_0
