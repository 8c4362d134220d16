/*
 * Checks and converts the value of a checkbox field, for which one text counts as ticked. validate
 * compares with the text the display settings lead to, while konvertiereWert swaps between that
 * display text and the stored one.
 */
#include "runtime/data/FormatDefinitionJa.h"

#include "runtime/control/IFormaleFehlerConstants.h"
#include "runtime/core/RuntimeStrings.h"
#include "runtime/data/DarstellungsKonfiguration.h"
#include "runtime/data/FeldPruefKontext.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/detail/FormatFehlerIds.h"
#include "runtime/data/detail/JaNeinTexte.h"

namespace mirtakrules_51_0 {

FormatDefinitionJa::FormatDefinitionJa(const JaFormatParameter& p)
    : WahrheitswertFormat("Ja", p.wahrWert, std::nullopt) {}

int FormatDefinitionJa::validate(FeldPruefKontext& kontext, const IMetaDataValidierung*) const {
    const std::string erwartet = detail::angezeigterWahrWert(kontext.getDarstellung(), wahrWert_);
    // The match is exact, including case and blanks: if "Ja" is expected, "ja" is reported.
    if (kontext.getWert() == erwartet) {
        return 0;
    }
    return meldeFormalenFehler(IFormaleFehlerConstants::feldJaFalsch,
                               replaceAll(fehlerText(detail::FEHLER_JA_FALSCH), "<trueValue>", erwartet), kontext);
}

std::string FormatDefinitionJa::konvertiereWert(const std::string& wert, const DarstellungsKonfiguration* darstellung,
                                                bool zurDarstellung, const IDefdatenSteuernummer*) const {
    // An empty value must stay empty, because the conversion below would otherwise turn an absent
    // tick into a set one.
    if (wert.empty() || !detail::istGesetzt(darstellung, &DarstellungsKonfiguration::getWertWahr)) {
        return wert;
    }
    // A ticked box has one text on each side, whatever the value was written as.
    return zurDarstellung ? darstellung->getWertWahr() : wahrWert_;
}

// Two ticked boxes mean the same, however they are written, so there is no order between them.
int FormatDefinitionJa::vergleiche(const std::string&, const std::string&) const {
    return 0;
}

}  // namespace mirtakrules_51_0
