/*
 * Looks up error texts in one catalogue that is built into the program and shared by the whole
 * process. Both getFehlertext forms reach it through katalog(), which first makes sure
 * initFehlertexte has run and so triggers parsing on the first real lookup. The catalogue holds
 * two maps, one by id alone and one by error key and then id. konvertiereParameter is independent
 * of that state and rewrites German placeholders into their run-time names, some of which the
 * formal check fills in.
 */
#include "runtime/control/DefaultFehlerLookup.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <boost/thread/once.hpp>

#include "resources/fehlertexteKatalog.h"
#include "runtime/control/detail/FehlerKatalog.h"

namespace mirtakrules_51_0 {

namespace {

// Loaded once; read only afterwards, so lookups take no lock.
struct GeladenerKatalog {
    boost::once_flag geladen = BOOST_ONCE_INIT;
    detail::FehlerKatalog katalog;
};

// A function-local static is built on first use, so a lookup made during another file's static
// initialisation already finds it.
GeladenerKatalog& geladenerKatalog() {
    static GeladenerKatalog instanz;
    return instanz;
}

const detail::FehlerKatalog& katalog() {
    DefaultFehlerLookup::initFehlertexte();
    return geladenerKatalog().katalog;
}

// Every occurrence, left to right, without re-scanning inserted text.
void ersetzeAlle(std::string& text, std::string_view suche, std::string_view ersatz) {
    for (std::size_t pos = text.find(suche); pos != std::string::npos;
         pos = text.find(suche, pos + ersatz.size())) {
        text.replace(pos, suche.size(), ersatz);
    }
}

// The catalogue's German placeholders and their run-time forms, replaced in this
// order; "<DezimalTrenner>" and "<Nullen>" only ever within the two combined forms.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> Platzhalter{{
    {"$<FeldName>.Wert$", "$<fieldName>.Value$"},
    {"$<FeldName>$", "$<fieldName>$"},
    {"$<FeldSchluessel>$", "$<fieldName>$"},
    {"$<FeldPfadname>$", "<fieldPathName>"},
    {"$<KontextName>$", "<groupName>"},
    {"<AnzahlIndicesAngegeben>", "<numberOfIndicesSpecified>"},
    {"<AnzahlIndicesErwartet>", "<numberOfIndicesExpected>"},
    {"<KontextIndexAngegeben>", "<groupIndexSpecified>"},
    {"<MaxKontextIndex>", "<maxGroupIndex>"},
    {"<MinLaenge>", "<minLength>"},
    {"<MaxLaenge>", "<maxLength>"},
    {"<MinWert>", "<minValue>"},
    {"<MaxWert>", "<maxValue>"},
    {"<AnzahlVorkommastellen>", "<numberOfDigitsBeforeDecimalPoint>"},
    {"<AnzahlNachkommastellen>", "<numberOfDecimalPlaces>"},
    {"<AnzahlNachkommastellenBis>", "<maxNumberOfDecimalPlaces>"},
    {"<WahrWert>", "<trueValue>"},
    {"<FalschWert>", "<falseValue>"},
    {"<Datumformat>", "<dateFormat>"},
    {"<Datumsbereichsformat>", "<timeIntervalFormat>"},
    {"0<DezimalTrenner>00", "0<decimalSeparator>00"},
    {"0<DezimalTrenner><Nullen>", "0<decimalSeparator><zeros>"},
    {"<DezimalTrennerFalsch>", "<decimalSeparatorInvalid>"},
    {"<NullWert>", "0"},
}};

}  // namespace

std::string DefaultFehlerLookup::getFehlertext(const std::string& errorKey, int fehlerId) const {
    if (fehlerId == KEIN_FEHLER) {
        return std::string();
    }
    const auto& nachErrorKey = katalog().nachErrorKey;
    if (const auto key = nachErrorKey.find(errorKey); key != nachErrorKey.end()) {
        const FehlerIdZuFehlertextMap& texte = key->second;
        // A text filed under ERRORKEY_VERWENDET_KEINE_FEHLERIDS serves the whole key and wins even
        // if the given id has a text of its own.
        if (const auto alle = texte.find(ERRORKEY_VERWENDET_KEINE_FEHLERIDS); alle != texte.end()) {
            return alle->second;
        }
        if (const auto text = texte.find(fehlerId); text != texte.end()) {
            return text->second;
        }
    }
    // An unknown key and a known key without a fitting text both end here.
    throw std::runtime_error("Unbekannte Kombination aus errorKey '" + errorKey +
                             "' und fehlerId '" + std::to_string(fehlerId) + "'\n");
}

std::string DefaultFehlerLookup::getFehlertext(int fehlerId) const {
    if (fehlerId == KEIN_FEHLER) {
        return std::string();
    }
    const auto& nachId = katalog().nachId;
    if (const auto text = nachId.find(fehlerId); text != nachId.end()) {
        return text->second;
    }
    throw std::runtime_error("Unbekannte fehlerId '" + std::to_string(fehlerId) + "'\n");
}

void DefaultFehlerLookup::initFehlertexte() {
    GeladenerKatalog& geladen = geladenerKatalog();
    // Threads arriving during the load wait in call_once until it is done, so none reads a
    // half-filled catalogue.
    boost::call_once(geladen.geladen, [&geladen] {
        // Built aside and taken over whole, so a failed load leaves nothing half done.
        geladen.katalog = detail::leseFehlerKatalog(getKatalogDokument());
    });
}

std::string DefaultFehlerLookup::getKatalogDokument() {
    // The length is given explicitly, so the copy does not rely on a closing zero byte.
    return std::string(reinterpret_cast<const char*>(fehlertexteKatalog.data),
                       fehlertexteKatalog.storedSize);
}

std::string DefaultFehlerLookup::konvertiereParameter(const std::string& text) {
    // Only this exact text is special: its placeholder becomes the fixed "$Feld$", so a later
    // replacement of "<fieldName>" finds nothing in it.
    if (text == "Das Feld '$<FeldName>$' enthält einen ungültigen Wert.") {
        return "Das Feld '$Feld$' enthält einen ungültigen Wert.";
    }
    std::string ergebnis = text;
    // Each pair works on the result of those before it. "$<FeldPfadname>$" loses its dollar signs
    // while "$<FeldName>$" keeps them, so "$<FeldName>$: <MaxLaenge>" becomes "$<fieldName>$:
    // <maxLength>".
    for (const auto& [katalogForm, laufzeitForm] : Platzhalter) {
        ersetzeAlle(ergebnis, katalogForm, laufzeitForm);
    }
    return ergebnis;
}

const DefaultFehlerLookup& defaultFehlerLookup() {
    static const DefaultFehlerLookup instanz;
    return instanz;
}

}  // namespace mirtakrules_51_0
