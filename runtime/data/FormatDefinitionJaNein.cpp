#include "runtime/data/FormatDefinitionJaNein.h"

#include "runtime/control/IFormaleFehlerConstants.h"
#include "runtime/core/RuntimeStrings.h"
#include "runtime/data/DarstellungsKonfiguration.h"
#include "runtime/data/FeldPruefKontext.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/detail/FormatFehlerIds.h"
#include "runtime/data/detail/JaNeinTexte.h"

#include <algorithm>

namespace mirtakrules_51_0 {

FormatDefinitionJaNein::FormatDefinitionJaNein(const JaNeinFormatParameter& p)
    : typName_(std::string("JaNein")),
      wahrWert_(p.wahrWert == nullptr ? "" : p.wahrWert),
      falschWert_(p.falschWert == nullptr ? "" : p.falschWert),
      wahrWertWert_(wahrWert_),
      falschWertWert_(falschWert_),
      minLaenge_(static_cast<int>(std::min(wahrWert_.size(), falschWert_.size()))),
      maxLaenge_(static_cast<int>(std::max(wahrWert_.size(), falschWert_.size()))) {}

int FormatDefinitionJaNein::validate(FeldPruefKontext& kontext, const IMetaDataValidierung*) const {
    const std::string wahr = detail::angezeigterWahrWert(kontext.getDarstellung(), wahrWert_);
    const std::string falsch = detail::angezeigterFalschWert(kontext.getDarstellung(), falschWert_);
    if (kontext.getWert() == wahr || kontext.getWert() == falsch) {
        return 0;
    }
    const std::string text = replaceAll(replaceAll(fehlerText(detail::FEHLER_JA_NEIN_FALSCH), "<trueValue>", wahr),
                                        "<falseValue>", falsch);
    return meldeFormalenFehler(IFormaleFehlerConstants::feldJaNeinFalsch, text, kontext);
}

const boost::any& FormatDefinitionJaNein::getMetaInfo(const std::string& schluessel) const {
    if (schluessel == "MinLaenge") {
        return minLaenge_;
    }
    if (schluessel == "MaxLaenge") {
        return maxLaenge_;
    }
    if (schluessel == "Feldtyp") {
        return typName_;
    }
    if (schluessel == "WertWahr") {
        return wahrWertWert_;
    }
    if (schluessel == "WertFalsch") {
        return falschWertWert_;
    }
    return leer_;
}

std::string FormatDefinitionJaNein::getText(const IMetaDataValidierung*, const DarstellungsInformation*) const {
    return std::string();
}

std::string FormatDefinitionJaNein::konvertiereWert(const std::string& wert,
                                                    const DarstellungsKonfiguration* darstellung,
                                                    bool zurDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty()) {
        return wert;
    }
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
