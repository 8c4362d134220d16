/*
 * Turns a format's formal finding into message text and hands it to the result collector. Texts
 * come from the default error lookup; meldeFormalenFehler then fills in the field path and passes
 * the finished text to meldeAnErgebnis, which decides whether it is recorded and which result code
 * goes back. pruefeLaenge runs that whole path for length bounds.
 */
#include "runtime/data/FeldPruefKontext.h"

#include "runtime/control/DefaultFehlerLookup.h"
#include "runtime/control/IErgebnis.h"
#include "runtime/control/IFormaleFehlerConstants.h"
#include "runtime/core/RuntimeStrings.h"
#include "runtime/data/IDaten.h"
#include "runtime/data/detail/FormatFehlerIds.h"

namespace mirtakrules_51_0 {

std::string fehlerText(int id) {
    return defaultFehlerLookup().getFehlertext(id);
}

std::string fehlerTextZuSchluessel(const std::string& fehlerSchluessel, int id) {
    return defaultFehlerLookup().getFehlertext(fehlerSchluessel, id);
}

std::string feldname(const IDaten* daten, const IIdentifier* identifier) {
    return daten->getIndizierterPfad(identifier);
}

std::string fuelleFeldname(const std::string& text, const IDaten* daten, const IIdentifier* identifier) {
    // The path is looked up only when the text asks for it, so `daten` and `identifier` are not
    // touched otherwise. Dollar signs around the placeholder stay: with the path P,
    // "$<fieldName>$" becomes "$P$".
    if (text.find("<fieldName>") == std::string::npos) {
        return text;
    }
    return replaceAll(text, "<fieldName>", feldname(daten, identifier));
}

std::string ersetzeFeldPlatzhalter(const std::string& text, const IDaten* daten,
                                   const IIdentifier* identifier, const std::string& wert) {
    // The value first, so that a "$Feld.Wert$" never turns into a field reference.
    std::string ergebnis = replaceAll(text, "$Feld.Wert$", wert);
    if (ergebnis.find("$Feld$") == std::string::npos) {
        return ergebnis;
    }
    std::string verweis = "$";
    verweis += feldname(daten, identifier);
    verweis += '$';
    return replaceAll(ergebnis, "$Feld$", verweis);
}

std::string ersetzeFeldPlatzhalter(const std::string& text, const FeldPruefKontext& kontext) {
    return ersetzeFeldPlatzhalter(text, kontext.getNutzdaten(), kontext.getIdentifier(), kontext.getWert());
}

int meldeFormalenFehler(const std::string& fehlerSchluessel, const std::string& text,
                        const FeldPruefKontext& kontext) {
    return meldeAnErgebnis(kontext.getErgebnis(), fehlerSchluessel, kontext.getIdentifier(),
                           fuelleFeldname(text, kontext.getNutzdaten(), kontext.getIdentifier()),
                           kontext.istStumm());
}

int meldeAnErgebnis(IErgebnis* ergebnis, const std::string& fehlerSchluessel, const IIdentifier* identifier,
                    const std::string& text, bool stumm) {
    // `ergebnis` and `identifier` are dereferenced only here, so a silent check gets by without a
    // collector.
    if (!stumm) {
        ergebnis->addFehler(IFormaleFehlerConstants::formalePruefung, fehlerSchluessel, *identifier, text);
    }
    return fehlerSchluessel == IFormaleFehlerConstants::testIDNummer ? 2 : 1;
}

int pruefeLaenge(std::int64_t laenge, std::int32_t minLaenge, std::int32_t maxLaenge,
                 const FeldPruefKontext& kontext) {
    // The text names just the bound that was broken: with bounds 3 and 5, a length of 6 passes
    // this test and fails the next one with "5" filled in. With a minimum of 0, a length of 0
    // passes both.
    if (minLaenge > 0 && laenge < minLaenge) {
        return meldeFormalenFehler(
            IFormaleFehlerConstants::stringZuKurz,
            replaceAll(fehlerText(detail::FEHLER_STRING_ZU_KURZ), "<minLength>", std::to_string(minLaenge)), kontext);
    }
    if (maxLaenge > 0 && laenge > maxLaenge) {
        return meldeFormalenFehler(
            IFormaleFehlerConstants::stringZuLang,
            replaceAll(fehlerText(detail::FEHLER_STRING_ZU_LANG), "<maxLength>", std::to_string(maxLaenge)), kontext);
    }
    return 0;
}

}  // namespace mirtakrules_51_0
