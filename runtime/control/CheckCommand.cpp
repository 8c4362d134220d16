/*
 * Runs the formal check between the raw payload and the rules and loads what passes.
 * formalePruefung walks the payload once and sends each entry down the field path, the group path
 * or into the unknown addresses. Accepted values gather in a map keyed by internal address, while
 * sub-area values are registered with the numbering in daten_. Only after the walk does
 * uebernehmeWerte add the enclosing groups, translate the sub-area numbers and move the texts into
 * daten_. Findings pass through melde and meldeFehler, which the rule kind can silence, but a
 * value is rejected all the same.
 */
#include "runtime/control/CheckCommand.h"

#include <boost/any.hpp>

#include "runtime/control/DefaultFehlerLookup.h"
#include "runtime/control/FeldWerteIteratorWrapper.h"
#include "runtime/control/IErgebnis.h"
#include "runtime/control/IFormaleFehlerConstants.h"
#include "runtime/control/MainValidatorController.h"
#include "runtime/core/IndexCodes.h"
#include "runtime/core/RtExternalIdentifier.h"
#include "runtime/core/RuntimeStrings.h"
#include "runtime/data/FeldPruefKontext.h"
#include "runtime/data/FormatDefinitionString.h"
#include "runtime/data/IDaten.h"
#include "runtime/data/IFormatDefinition.h"
#include "runtime/data/IMetaDataValidierung.h"

namespace mirtakrules_51_0 {

namespace {

using K = IFormaleFehlerConstants;

// Catalogue ids of the formal check's own findings.
constexpr int kIdFalscheAnzahlIndices = 82;
constexpr int kIdZuKleineLfdNummer = 68;
constexpr int kIdZuKleineZeile = 70;
constexpr int kIdZuKleineKontextnummer = 83;
constexpr int kIdZuGrosseLfdNummer = 69;
constexpr int kIdZuGrosseZeile = 71;
constexpr int kIdZuGrosseKontextnummer = 84;
constexpr int kIdUsbAngegebenBeiMaxUsbNull = 75;
constexpr int kIdKeinUsbAngegeben = 74;
constexpr int kIdZuKleinerUsb = 72;
constexpr int kIdZuGrosserUsb = 73;
constexpr int kIdWertZuLang = 77;
constexpr int kIdFeldLeer = 76;
constexpr int kIdZeichenNichtImZeichensatz = 81;
constexpr int kIdFuehrendesBlank = 78;
constexpr int kIdNachfolgendesBlank = 79;
constexpr int kIdFeldUnbekannt = 80;

// Values of this many code points or more are rejected before any other check.
constexpr std::size_t kMaxWertLaenge = 100000;

const std::string kOhneWert = "X";

// The pointer form of any_cast gives null instead of throwing when the entry is empty or holds
// another type, so a format without a text under "Feldtyp" is simply no enumeration.
bool istEnumeration(const IFormatDefinition& format) {
    const std::string* feldtyp = boost::any_cast<std::string>(&format.getMetaInfo("Feldtyp"));
    return feldtyp != nullptr && *feldtyp == "Enumeration";
}

}  // namespace

// Members are built in the order the header declares them, and this list relies on it:
// darstellung_ reads modus_, and daten_ receives the addresses of both, so they must stay declared
// before it.
CheckCommand::CheckCommand(IValidatorIntern& regeln, const ValidierungsModus& modus, const IMetaDataValidierung& meta,
                           ILogger* logger)
    : logger_(logger), modus_(modus),
      darstellung_(meta.getDezimaltrenner(), modus_.darstellungsInformation, meta.getVZJahr()), regeln_(&regeln),
      meta_(&meta), daten_(meta, &modus_, &darstellung_), zeichenTester_(meta.getIdMenge(), meta.getIndexTrie()),
      formaleFehlerMelden_(modus_.regelart == ValidierungsModus::RegelartFehler ||
                           modus_.regelart == ValidierungsModus::RegelartAlle),
      steuernummerDefinition_(modus_.steuernummerDefinition) {}

void CheckCommand::formalePruefung(IErgebnis& ergebnis) {
    if (logger_.getLogStufe()) {
        logger_.logText1("Starte die formale Pruefung");
    }
    const std::int64_t start = logger_.startZeit();
    GesammelteWerte werte;
    // Without a payload the walk is skipped, yet the steps after it still run, so
    // setzeStandardwerte is called in either case.
    if (const IDaten* nutzdaten = daten_.getDaten()) {
        FeldWerteIteratorWrapper iterator(logger_.getLogger(), nutzdaten->createIterator());
        while (iterator.hasNext()) {
            const IIdentifier& adresse = iterator.aktuellesElement();
            const std::string& pfad = adresse.getPfad();
            if (meta_->istFeld(pfad)) {
                pruefeFeld(ergebnis, adresse, werte);
            } else if (meta_->istContainer(pfad) && !meta_->istHModell()) {
                pruefeGruppe(ergebnis, adresse, werte);
            } else {
                daten_.merkeUnbekanntesFeld(RtExternalIdentifier(adresse));
            }
            iterator.weiter();
        }
    }
    uebernehmeWerte(werte);
    daten_.uebernehmeFormaleFehler();
    meldeUnbekannteFelder(ergebnis);
    if (logger_.isZeitmessungAktiv()) {
        logger_.logDauer("Die formale Pruefung benoetigt ", start);
    }
}

void CheckCommand::pruefeFeld(IErgebnis& ergebnis, const IIdentifier& adresse, GesammelteWerte& werte) {
    const std::string& uniqueName = meta_->getUniqueName(adresse.getPfad());
    const int maxUsb = meta_->getMaxUSB(uniqueName);
    // The sub-area is looked at only if the indices pass, so an address gets at most one finding
    // from these two checks.
    if (!pruefeIndizes(ergebnis, adresse, meta_->getMaxIndices(uniqueName)) ||
        !pruefeUsb(ergebnis, adresse, maxUsb)) {
        return;
    }
    const IDaten& nutzdaten = *daten_.getDaten();
    if (logger_.isZeitmessungAktiv()) {
        logger_.logText3("Field == " + nutzdaten.getIndizierterPfad(&adresse));
    }
    // The internal address as toInternalIdentifier makes it, from the unique name at hand.
    RtInternalIdentifier intern(uniqueName, adresse.getIndizes(), adresse.getUsb());
    const IFormatDefinition* format = meta_->getFormatDefinition(intern.getPfad());
    const auto* text = dynamic_cast<const FormatDefinitionString*>(format);
    // The payload text is not even read, so it cannot cause a finding, and the marker stands for
    // it in both forms.
    if (text != nullptr && text->istOhneWert()) {
        sammle(werte, std::move(intern), maxUsb, kOhneWert, kOhneWert);
        return;
    }
    std::string wert = nutzdaten.getWert(&adresse);
    // A text has at least as many bytes as code points, so short ones need no count.
    if (wert.size() >= kMaxWertLaenge && utf8Length(wert) >= kMaxWertLaenge) {
        melde(ergebnis, adresse, K::wertZuLang, kIdWertZuLang);
        daten_.merkeFormalenFehler(RtExternalIdentifier(adresse));
        return;
    }
    // A line break shrinks to one character before the value is checked and stored: "a\r\nb" goes
    // on as "a\nb". A '\r' without '\n' stays.
    if (wert.find('\r') != std::string::npos) {
        wert = replaceAll(wert, "\r\n", "\n");
    }
    const int ergebnisCode = pruefeWert(ergebnis, adresse, wert, format);
    // 1 means rejected: the value is not collected, and its address is noted as faulty. Any other
    // code lets it through, 2 included, which is merely counted.
    if (ergebnisCode == 1) {
        daten_.merkeFormalenFehler(RtExternalIdentifier(adresse));
        return;
    }
    if (ergebnisCode == 2) {
        ++anzahlErgebnis2_;
    }
    // Built before the call below, since that moves wert away. A path without a format keeps its
    // text unchanged as the converted form.
    std::string konvertiert =
        format == nullptr ? wert : format->konvertiereWert(wert, &darstellung_, false, steuernummerDefinition_);
    sammle(werte, std::move(intern), maxUsb, std::move(wert), std::move(konvertiert));
}

// A group entry has its indices checked but not its sub-area. An empty text is no finding and adds
// nothing here; the group can still arise in uebernehmeWerte from a value inside it.
void CheckCommand::pruefeGruppe(IErgebnis& ergebnis, const IIdentifier& adresse, GesammelteWerte& werte) {
    if (!pruefeIndizes(ergebnis, adresse, meta_->getContainerMaxIndices(adresse.getPfad()))) {
        return;
    }
    std::string wert = daten_.getDaten()->getWert(&adresse);
    if (!wert.empty()) {
        werte.try_emplace(RtInternalIdentifier(adresse.getPfad(), adresse.getIndizes(), adresse.getUsb()), wert,
                          wert);
    }
}

bool CheckCommand::pruefeIndizes(IErgebnis& ergebnis, const IIdentifier& adresse, const std::vector<long>& maxima) {
    const std::vector<std::int32_t>& indizes = adresse.getIndizes();
    const std::size_t n = indizes.size();
    const std::string& pfad = adresse.getPfad();
    if (n != maxima.size()) {
        melde(ergebnis, adresse, K::falscheAnzahlIndices, kIdFalscheAnzahlIndices,
              {{"<fieldPathName>", pfad},
               {"<numberOfIndicesSpecified>", toString(static_cast<std::int64_t>(n))},
               {"<numberOfIndicesExpected>", toString(static_cast<std::int64_t>(maxima.size()))}});
        return false;
    }
    // All lower bounds are tested before any upper bound, and the first breach ends the check.
    // With indices 9 and 0 against maxima 5 and 5, the 0 is reported as too small a line and the 9
    // is never mentioned.
    for (std::size_t i = 0; i < n; ++i) {
        if (indizes[i] >= 1) {
            continue;
        }
        // The position decides the kind of finding. A lone index is first and last at once and
        // counts as the running number, because that case is tested first.
        if (i == 0) {
            melde(ergebnis, adresse, K::zuKleineLfdNummer, kIdZuKleineLfdNummer, {}, false);
        } else if (i == n - 1) {
            melde(ergebnis, adresse, K::zuKleineZeile, kIdZuKleineZeile, {}, false);
        } else {
            melde(ergebnis, adresse, K::zuKleineKontextnummer, kIdZuKleineKontextnummer,
                  {{"<groupName>", pathPrefix(pfad, i)}, {"<groupIndexSpecified>", toString(indizes[i])}}, false);
        }
        return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (indizes[i] <= maxima[i]) {
            continue;
        }
        if (i == 0) {
            melde(ergebnis, adresse, K::zuGrosseLfdNummer, kIdZuGrosseLfdNummer);
        } else if (i == n - 1) {
            melde(ergebnis, adresse, K::zuGrosseZeile, kIdZuGrosseZeile);
        } else {
            melde(ergebnis, adresse, K::zuGrosseKontextnummer, kIdZuGrosseKontextnummer,
                  {{"<groupName>", pathPrefix(pfad, i)},
                   {"<groupIndexSpecified>", toString(indizes[i])},
                   {"<maxGroupIndex>", toString(static_cast<std::int64_t>(maxima[i]))}});
        }
        return false;
    }
    return true;
}

bool CheckCommand::pruefeUsb(IErgebnis& ergebnis, const IIdentifier& adresse, int maxUsb) {
    const std::int32_t usb = adresse.getUsb();
    // IndexNone as the limit forbids a sub-area; any other limit requires one. With a limit of 3,
    // the numbers 1 to 3 pass, 0 is too small and 4 too large.
    if (maxUsb == IndexNone) {
        if (usb != IndexNone) {
            melde(ergebnis, adresse, K::usbAngegebenBeiMaxUsbNull, kIdUsbAngegebenBeiMaxUsbNull);
            return false;
        }
        return true;
    }
    if (usb == IndexNone) {
        melde(ergebnis, adresse, K::keinUsbAngegeben, kIdKeinUsbAngegeben);
        return false;
    }
    if (usb < 1) {
        melde(ergebnis, adresse, K::zuKleinerUsb, kIdZuKleinerUsb, {}, false);
        return false;
    }
    if (usb > maxUsb) {
        melde(ergebnis, adresse, K::zuGrosserUsb, kIdZuGrosserUsb);
        return false;
    }
    return true;
}

// Returns 1 for a value to reject, 0 when there is no format to ask, and otherwise the code from
// format->validate. The first failing check returns, so the format sees only values that passed
// the general ones.
int CheckCommand::pruefeWert(IErgebnis& ergebnis, const IIdentifier& adresse, const std::string& wert,
                             const IFormatDefinition* format) {
    if (wert.empty()) {
        melde(ergebnis, adresse, K::feldLeer, kIdFeldLeer);
        return 1;
    }
    // Enumeration values are exempt from the character test when the display settings convert
    // enumerations; the blank tests still apply to them.
    const bool zeichenFrei = format != nullptr && istEnumeration(*format) && darstellung_.istKonvertiereEnumerationen();
    if (!zeichenFrei && !zeichenTester_.test(wert)) {
        melde(ergebnis, adresse, K::ZeichenNichtImZeichensatz, kIdZeichenNichtImZeichensatz);
        return 1;
    }
    if (startsWithBlank(wert)) {
        melde(ergebnis, adresse, K::fuehrendesBlank, kIdFuehrendesBlank);
        return 1;
    }
    if (endsWithBlank(wert)) {
        melde(ergebnis, adresse, K::nachfolgendesBlank, kIdNachfolgendesBlank);
        return 1;
    }
    if (format == nullptr) {
        return 0;
    }
    FeldPruefKontext kontext(wert, &adresse, &ergebnis, !formaleFehlerMelden_, &darstellung_, steuernummerDefinition_,
                             &logger_, daten_.getDaten());
    return format->validate(kontext, meta_);
}

void CheckCommand::sammle(GesammelteWerte& werte, RtInternalIdentifier identifier, int maxUsb, std::string text,
                          std::string konvertiert) {
    // The first value under an address wins; a later one is dropped and not registered.
    // Registration reads the stored entry, because the arguments have been moved into it. A field
    // without sub-areas needs no numbering.
    const auto [eintrag, neu] = werte.try_emplace(std::move(identifier), std::move(text), std::move(konvertiert));
    if (neu && maxUsb != IndexNone) {
        daten_.getUsbNummerierung().registriere(eintrag->first, eintrag->second.second);
    }
}

void CheckCommand::uebernehmeWerte(GesammelteWerte& werte) {
    if (!meta_->istHModell()) {
        // Every value makes its enclosing group instances exist; the walk also meets
        // the instances inserted behind its position.
        for (const auto& eintrag : werte) {
            auto gruppe = containerIdentifier(eintrag.first, meta_->getPfadName(eintrag.first.getPfad()));
            // A failed insert ends the climb: that instance is already in the map, so its parents
            // are added by its own turn in the walk or were added when it was created. Inserting
            // into a std::map leaves the running iteration valid.
            while (gruppe && werte.try_emplace(*gruppe, kOhneWert, kOhneWert).second) {
                gruppe = containerIdentifier(*gruppe, meta_->getPfadName(gruppe->getPfad()));
            }
        }
    }
    // The collection ends here, so its texts move into the data store.
    UsbNummerierung& nummerierung = daten_.getUsbNummerierung();
    for (auto& [identifier, paar] : werte) {
        // The numbering is asked only now, when each collected sub-area value has been registered,
        // not during the walk.
        const std::int32_t interneUsb = nummerierung.interneUsb(identifier);
        if (interneUsb == identifier.getUsb()) {
            daten_.speichereWert(identifier, std::move(paar.first), std::move(paar.second));
            continue;
        }
        const RtInternalIdentifier intern(identifier.getPfad(), identifier.getIndices(), interneUsb,
                                          identifier.getAttribut(), identifier.getSemanticIndexSpec());
        daten_.speichereWert(intern, std::move(paar.first), std::move(paar.second));
    }
    daten_.setzeStandardwerte();
}

void CheckCommand::meldeUnbekannteFelder(IErgebnis& ergebnis) {
    for (const auto& [pfad, erste] : daten_.getUnbekannteFelder()) {
        // The concrete position is blanked: a first address with indices 2 and 5 in sub-area 3 is
        // reported with 0 and 0 in sub-area 0. IndexNone is kept, so a missing sub-area stays
        // recognisable.
        const RtExternalIdentifier adresse(pfad, std::vector<std::int32_t>(erste.getIndizes().size(), 0),
                                           erste.getUsb() == IndexNone ? IndexNone : 0);
        melde(ergebnis, adresse, K::feldUnbekannt, kIdFeldUnbekannt);
    }
}

void CheckCommand::melde(IErgebnis& ergebnis, const IIdentifier& adresse, const std::string& fehlerSchluessel,
                         int katalogId, const std::vector<std::pair<std::string, std::string>>& platzhalter,
                         bool mitDebugZeile) {
    if (!formaleFehlerMelden_) {
        return;
    }
    // Throws std::runtime_error for an id the catalogue lacks, so a new kId constant needs its
    // text there. "<fieldName>" stays in the text for meldeFehler to fill.
    std::string text = defaultFehlerLookup().getFehlertext(katalogId);
    for (const auto& [platzhalterText, wert] : platzhalter) {
        text = replaceAll(text, platzhalterText, wert);
    }
    meldeFehler(ergebnis, adresse, fehlerSchluessel, std::move(text), mitDebugZeile);
}

void CheckCommand::meldeFehler(IErgebnis& ergebnis, const IIdentifier& adresse, const std::string& fehlerSchluessel,
                               std::string text, bool mitDebugZeile) {
    if (!formaleFehlerMelden_) {
        return;
    }
    const IDaten* nutzdaten = daten_.getDaten();
    const std::string pfad = nutzdaten == nullptr ? adresse.getPfad() : nutzdaten->getIndizierterPfad(&adresse);
    if (mitDebugZeile && logger_.isDebugAktiv()) {
        logger_.logText2("Feld <" + pfad + "> hat formalen Fehler " + fehlerSchluessel + ": " + text);
    }
    ergebnis.addFehler(K::formalePruefung, fehlerSchluessel, adresse, replaceAll(text, "<fieldName>", pfad));
}

}  // namespace mirtakrules_51_0
