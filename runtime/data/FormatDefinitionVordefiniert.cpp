/*
 * Connects a predefined field type to the common format interface by handing checks and
 * conversions to typ_. A check yields a result object that is read in two steps: first whether the
 * value was checked at all, then the error id. validate turns an error id into a finding through
 * fehlerKey, while pruefeWert reduces it to a return code. Both rely on fehlerKey to throw when
 * the type has no key for the id.
 */
#include "runtime/data/FormatDefinitionVordefiniert.h"

#include "runtime/control/IFormaleFehlerConstants.h"
#include "runtime/core/RuntimeStrings.h"
#include "runtime/data/FeldPruefKontext.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/detail/FormatFehlerIds.h"
#include "runtime/data/detail/TextVergleich.h"
#include "runtime/verifiers/VordefinierteTypen.h"

#include <stdexcept>
#include <utility>

namespace mirtakrules_51_0 {

// A null type name becomes the empty string, because building a std::string from a null pointer is
// undefined.
FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(const VordefiniertFormatParameter& p)
    : FormatDefinitionVordefiniert(p.minLaenge, p.maxLaenge, p.typName == nullptr ? "" : p.typName) {}

// typ_ is the last member declared, so typName is moved from after feldtyp_ and typName_ have
// taken their copies. Reordering the members could leave those copies empty.
FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(std::int32_t minLaenge, std::int32_t maxLaenge,
                                                           std::string typName)
    : feldtyp_(typName),
      minLaenge_(minLaenge),
      minLaengeWert_(static_cast<int>(minLaenge)),
      maxLaenge_(maxLaenge),
      maxLaengeWert_(static_cast<int>(maxLaenge)),
      typName_(typName),
      typ_(std::move(typName)) {}

// An id without a key ends in an exception naming the type, so no finding is reported under an
// empty key.
std::string FormatDefinitionVordefiniert::fehlerKey(int fehlerId) const {
    std::string key = typ_.getFehlerKey(fehlerId);
    if (isNullOrEmpty(key)) {
        throw std::runtime_error(
            replaceAll("Der vordefinierte Feldtyp '%s' wird nicht unterstuetzt.", "%s", typName_));
    }
    return key;
}

int FormatDefinitionVordefiniert::validate(FeldPruefKontext& kontext, const IMetaDataValidierung*) const {
    const VordefiniertErgebnis ergebnis = typ_.pruefeFeld(kontext);
    // A result that was not checked carries its own return value, which is passed on without a
    // finding being added here.
    if (!ergebnis.istGeprueft()) {
        return ergebnis.getRueckgabe();
    }
    if (const int id = ergebnis.getFehlerId(); id != fehlerid::Gueltig) {
        const std::string key = fehlerKey(id);
        return meldeFormalenFehler(key, fehlerTextZuSchluessel(key, id), kontext);
    }
    // Other types are not measured against minLaenge_ and maxLaenge_ in this method, although
    // getMetaInfo publishes both values for them too.
    return typName_ == feldtyp::EMail ? pruefeEMailLaenge(kontext) : 0;
}

int FormatDefinitionVordefiniert::pruefeEMailLaenge(const FeldPruefKontext& kontext) const {
    // Counted in characters, not bytes; the minimum wins when both are broken.
    const auto laenge = static_cast<std::int64_t>(utf8Length(kontext.getWert()));
    return pruefeLaenge(laenge, minLaenge_, maxLaenge_, kontext);
}

int FormatDefinitionVordefiniert::pruefeWert(const std::string& wert,
                                             const IDefdatenSteuernummer* steuernummerDefinition) const {
    const VordefiniertErgebnis ergebnis = typ_.pruefeWert(wert, steuernummerDefinition);
    if (!ergebnis.istGeprueft()) {
        return ergebnis.getRueckgabe();
    }
    if (ergebnis.getFehlerId() == fehlerid::Gueltig) {
        return 0;
    }
    // Called for its exception alone: an id the type has no key for must throw, as in validate,
    // and not pass as an ordinary invalid value.
    fehlerKey(ergebnis.getFehlerId());
    return 1;
}

const boost::any& FormatDefinitionVordefiniert::getMetaInfo(const std::string& schluessel) const {
    if (schluessel == "MinLaenge") {
        return minLaengeWert_;
    }
    if (schluessel == "MaxLaenge") {
        return maxLaengeWert_;
    }
    return schluessel == "Feldtyp" ? feldtyp_ : leer_;
}

std::string FormatDefinitionVordefiniert::getText(const IMetaDataValidierung*, const DarstellungsInformation*) const {
    return std::string();
}

std::string FormatDefinitionVordefiniert::konvertiereWert(const std::string& wert,
                                                          const DarstellungsKonfiguration* darstellung,
                                                          bool zurDarstellung,
                                                          const IDefdatenSteuernummer* steuernummerDefinition) const {
    // The conversion's note is for interactive callers; a format passes the value on.
    return typ_.konvertiere(wert, darstellung, zurDarstellung, steuernummerDefinition).first;
}

int FormatDefinitionVordefiniert::vergleiche(const std::string& a, const std::string& b) const {
    return detail::vergleicheOhneGrossKlein(a, b);
}

}  // namespace mirtakrules_51_0
