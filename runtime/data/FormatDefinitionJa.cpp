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
    : typName_(std::string("Ja")),
      wahrWert_(p.wahrWert == nullptr ? "" : p.wahrWert),
      wahrWertWert_(wahrWert_),
      laenge_(static_cast<int>(wahrWert_.size())) {}

int FormatDefinitionJa::validate(FeldPruefKontext& kontext, const IMetaDataValidierung*) const {
    const std::string erwartet = detail::angezeigterWahrWert(kontext.getDarstellung(), wahrWert_);
    if (kontext.getWert() == erwartet) {
        return 0;
    }
    return meldeFormalenFehler(IFormaleFehlerConstants::feldJaFalsch,
                               replaceAll(fehlerText(detail::FEHLER_JA_FALSCH), "<trueValue>", erwartet), kontext);
}

const boost::any& FormatDefinitionJa::getMetaInfo(const std::string& schluessel) const {
    if (schluessel == "MinLaenge" || schluessel == "MaxLaenge") {
        return laenge_;
    }
    if (schluessel == "Feldtyp") {
        return typName_;
    }
    if (schluessel == "WertWahr") {
        return wahrWertWert_;
    }
    return leer_;
}

std::string FormatDefinitionJa::getText(const IMetaDataValidierung*, const DarstellungsInformation*) const {
    return std::string();
}

std::string FormatDefinitionJa::konvertiereWert(const std::string& wert, const DarstellungsKonfiguration* darstellung,
                                                bool zurDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty() || !detail::istGesetzt(darstellung, &DarstellungsKonfiguration::getWertWahr)) {
        return wert;
    }
    // A ticked box has one text on each side, whatever the value was written as.
    return zurDarstellung ? darstellung->getWertWahr() : wahrWert_;
}

int FormatDefinitionJa::vergleiche(const std::string&, const std::string&) const {
    return 0;
}

}  // namespace mirtakrules_51_0
