/*
 * Reports the findings of rules, with the placeholders of their messages resolved, and asks the
 * host's application conditions. starteRegel stores the rule name, the severity and the address
 * mode in members that the reporting methods read, so it has to run before them. meldeErgebnis
 * resolves the message through loeseToken, builds the external address and stores both through
 * fuegeErgebnisEin; meldeAusnahme takes the same path without resolving. Formal findings go
 * through the command object instead and also mark the field in the data.
 */
#include "runtime/control/MainValidatorController.h"

#include <locale>
#include <map>
#include <sstream>
#include <vector>

#include "runtime/control/CheckCommand.h"
#include "runtime/control/DefaultFehlerLookup.h"
#include "runtime/control/IApplikationsBed.h"
#include "runtime/control/IErgebnis.h"
#include "runtime/control/RtDaten.h"
#include "runtime/control/ValidationLogger.h"
#include "runtime/control/ValidatorException.h"
#include "runtime/control/ValidierungsModus.h"
#include "runtime/core/FeldReferenz.h"
#include "runtime/core/GebundeneFeldReferenz.h"
#include "runtime/core/IndexCodes.h"
#include "runtime/core/IterationState.h"
#include "runtime/core/RegexPattern.h"
#include "runtime/core/RtExternalIdentifier.h"
#include "runtime/core/RuntimeStrings.h"
#include "runtime/data/FeldPruefKontext.h"
#include "runtime/data/FormalUngueltigException.h"
#include "runtime/data/IDaten.h"
#include "runtime/data/IFormatDefinition.h"
#include "runtime/data/IMetaDataValidierung.h"
#include "runtime/data/IMetaFeld.h"
#include "runtime/data/MetaDatenZugriff.h"

namespace mirtakrules_51_0 {

namespace {

const std::string kAusnahmePrefix = "Es trat ein Fehler beim Auswerten der Datenprüfung auf: ";
const std::string kIndexPrefix = "index(";
const std::string kWertSuffix = ".Wert";
const std::string kAttributTrenner = "->";
constexpr std::int32_t kPflichtfeldFehlerId = 85;

// Person labels of the level-1 index.
const std::map<std::int32_t, std::string>& personenBezeichnungen() {
    static const std::map<std::int32_t, std::string> bezeichnungen{
        {1, "steuerpflichtige Person/Ehemann/Person A"},
        {2, "Ehefrau/Person B"},
    };
    return bezeichnungen;
}

// The limit of nine digits keeps the later std::stol in range even where long has 32 bits; a
// longer digit string is treated as a field reference instead.
bool istGanzzahl(const std::string& text) {
    if (text.empty() || text.size() > 9) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// The state's index at a level; "" for a level it does not have.
std::string indexText(const IterationState& zustand, std::size_t ebene) {
    const IndexVektor& indizes = zustand.getIndices();
    return ebene < indizes.size() ? toString(indizes[ebene]) : std::string();
}

// "#" digits, a sign and digits: the innermost index moved by the number after the sign.
std::string verschobenerIndex(const std::string& token, const IterationState& zustand) {
    // The digits between "#" and the sign only belong to the syntax and do not choose a level.
    // With an innermost index of 3, "#1+2" gives "5" and "#1-2" gives "1", while "#1-5" would be
    // -2 and is cut off at "0".
    const std::size_t zeichen = token.find_first_of("+-");
    const std::int64_t abstand = std::stoll(token.substr(zeichen + 1));
    const IndexVektor& indizes = zustand.getIndices();
    if (indizes.empty()) {
        return "0";
    }
    const std::int64_t ergebnis = token.find('-') != std::string::npos ? indizes.back() - abstand
                                                                        : indizes.back() + abstand;
    return ergebnis < 0 ? "0" : toString(ergebnis);
}

bool istVerschiebung(const std::string& token) {
    // The pattern has to cover the whole token, so "#1+2" is a shift while "#1" goes on to the
    // plain level number in loeseToken.
    static const RegexPattern& muster = getCachedPattern("#\\d+[+-]\\d+");
    return RegexMatcher(token, muster).matchesAll();
}

}  // namespace

std::string toString(std::int64_t zahl) {
    std::ostringstream out;
    // The classic locale keeps digit grouping out of the text; under a global locale with grouping
    // 12345 could otherwise come out as "12.345".
    out.imbue(std::locale::classic());
    out << zahl;
    return out.str();
}

MainValidatorController::MainValidatorController(IErgebnis& ergebnis, RtDaten& daten, const ValidationLogger& logger,
                                                 const ValidierungsModus& modus, const IMetaDataValidierung& meta,
                                                 CheckCommand& kommando)
    : RuntimeController(meta, ergebnis, logger, modus, daten), kommando_(kommando) {}

void MainValidatorController::regelNichtAusgewertet(const std::string& grund) {
    getLogger().ruleNotEvaluated(aktuelleRegel_, grund);
}

void MainValidatorController::starteRegel(std::string_view regel, const std::int32_t& schweregrad,
                                          bool behalteUsb) {
    // These three values stay in force until the next call; every finding reported in between
    // carries this rule name and is sorted by this severity.
    aktuelleRegel_.assign(regel);
    schweregrad_ = schweregrad;
    behalteUsb_ = behalteUsb;
}

RtExternalIdentifier MainValidatorController::meldeAdresse(const std::string& feldId, const IterationState& zustand,
                                                           bool usbAusZustand) const {
    const RtInternalIdentifier intern = identifierAtState(feldId, zustand, std::string(), SemanticIndexSpec());
    RtExternalIdentifier extern_ = getDaten().toExternalIdentifier(intern);
    // The conversion has already filled in a sub-area number; it is replaced by the state's level
    // 0 only when asked for and when the state has a level 0 at all. The callers ask for it unless
    // starteRegel was told to keep the external number.
    if (usbAusZustand && !zustand.getIndices().empty()) {
        extern_.setUsb(zustand.getIndex(0));
    }
    return extern_;
}

void MainValidatorController::meldeErgebnis(const std::string& feldId, const IterationState& zustand,
                                            const std::string& fehlerId, const std::string& meldung) {
    const std::string text = ersetzePlatzhalter(meldung, zustand);
    fuegeErgebnisEin(fehlerId, text, meldeAdresse(feldId, zustand, !behalteUsb_));
}

void MainValidatorController::meldeAusnahme(const std::string& feldId, const IterationState& zustand,
                                            const std::string& fehlerId, const std::exception& ausnahme) {
    // The prefix holds no token, and an exception's text may hold "$" signs that
    // are no tokens: the message goes in as it stands.
    fuegeErgebnisEin(fehlerId, kAusnahmePrefix + ausnahme.what(), meldeAdresse(feldId, zustand, !behalteUsb_));
}

void MainValidatorController::fuegeErgebnisEin(const std::string& fehlerId, const std::string& meldung,
                                               const RtExternalIdentifier& adresse) {
    const ValidationLogger& logger = getLogger();
    const bool protokoll = logger.getLogStufe();
    if (schweregrad_ == 0) {
        if (protokoll) {
            logger.logText1("Fuege Fehler ein");
        }
        getErgebnis().addFehler(aktuelleRegel_, fehlerId, adresse, meldung);
    } else if (schweregrad_ == 1) {
        if (protokoll) {
            logger.logText1("Fuege Hinweis ein");
        }
        getErgebnis().addHinweis(aktuelleRegel_, fehlerId, adresse, meldung);
    } else {
        if (protokoll) {
            logger.logText1("Fuege Info ein");
        }
        getErgebnis().addInfo(aktuelleRegel_, fehlerId, adresse, meldung);
    }
    // The finding is already stored at this point; only the log entry needs the user data, so
    // without data the finding remains and just the entry is dropped.
    if (const IDaten* nutzdaten = getDaten().getDaten()) {
        logger.ruleFires(aktuelleRegel_, adresse, *nutzdaten);
    }
}

void MainValidatorController::wirf(const std::string& meldung) const {
    throw ValidatorException(getMeta().getAnwendung(), getMeta().getAppVersion(), getMeta().getDatenart(), meldung);
}

ValidationResult MainValidatorController::applikationsbedingung(const std::string& name,
                                                                const RtInternalIdentifier& adresse) {
    const RtExternalIdentifier extern_ = getDaten().toExternalIdentifier(adresse);
    IApplikationsBed* bedingung = getDaten().getApplikationsBedingung(name);
    const IDaten* nutzdaten = getDaten().getDaten();
    // Both pointers are dereferenced below, and wirf does not return, so a missing condition and
    // missing user data end here with the same message.
    if (bedingung == nullptr || nutzdaten == nullptr) {
        wirf("Applikationsbedingung '" + name + "' für Regel '" + aktuelleRegel_ + "' fehlt");
    }
    std::string meldung;
    try {
        // The condition gets the formal errors collected so far in one set and a second, empty set
        // of its own; the second one is local and is dropped when the call ends.
        FormaleFehlerMenge formaleFehler;
        getDaten().sammleFormaleFehler(formaleFehler);
        FormaleFehlerMenge ablage;
        // The answer is turned round: init returning true becomes False, and false becomes True.
        return bedingung->init(*nutzdaten, extern_, ablage, formaleFehler, getLogger().getLogger())
                   ? ValidationResult::False
                   : ValidationResult::True;
    } catch (const std::exception& e) {
        // Both handlers only build the text, so that logging and throwing happen once, after the
        // try block, and the caller sees a ValidatorException whatever the condition threw.
        meldung = "Applikationsbedingung '" + name + "' in Regel '" + aktuelleRegel_ + "' wirft Exception: '" +
                  e.what() + "'.";
    } catch (...) {
        meldung = "Applikationsbedingung '" + name + "' in Regel '" + aktuelleRegel_ + "' wirft unbekannte Exception";
    }
    if (getLogger().isAktiv11()) {
        getLogger().logText5(meldung);
    }
    wirf(meldung);
}

void MainValidatorController::meldeFormalenFehler(const std::string& feldId, const IterationState& zustand,
                                                  const std::string& fehlerSchluessel, std::int32_t fehlerId) {
    const RtInternalIdentifier intern = identifierAtState(feldId, zustand, std::string(), SemanticIndexSpec());
    const RtExternalIdentifier extern_ = getDaten().toExternalIdentifier(intern);
    std::string text = fehlerId == kPflichtfeldFehlerId ? getMeta().getPflichtfeldFehlertext(feldId)
                                                        : defaultFehlerLookup().getFehlertext(fehlerId);
    // The value has to be read before setzeFormalenFehler below, because the field reads as
    // undefined afterwards and the message would lose the value it complains about.
    const std::string wert = getDaten().getWert(intern);
    // This literal token is filled in first, so the general field placeholder replacement that
    // follows already sees the value in its place.
    text = replaceAll(text, "$<fieldName>.Value$", wert);
    text = ersetzeFeldPlatzhalter(text, getDaten().getDaten(), &extern_, wert);
    kommando_.meldeFehler(getErgebnis(), extern_, fehlerSchluessel, text, true);
    // Marking the field comes last, after the finding has been reported with the original value.
    getDaten().setzeFormalenFehler(intern);
}

std::string MainValidatorController::ersetzePlatzhalter(const std::string& meldung,
                                                        const IterationState& zustand) const {
    if (meldung.find('$') == std::string::npos) {
        return meldung;
    }
    std::vector<std::string> teile;
    split(meldung, '$', teile);
    std::string ergebnis;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        // Splitting at "$" leaves plain text at even positions and tokens at odd ones: "Zeile $#1$
        // fehlt" becomes "Zeile ", "#1" and " fehlt", and only "#1" is resolved. Blanks around a
        // token are ignored.
        ergebnis += i % 2 == 0 ? teile[i] : loeseToken(trim(teile[i], " "), zustand);
    }
    return ergebnis;
}

std::string MainValidatorController::loeseToken(const std::string& token, const IterationState& zustand) const {
    // Nothing between two dollar signs stands for one literal "$".
    if (token.empty()) {
        return "$";
    }
    // The two fixed names must be tested before the general "#" branch, which would otherwise
    // parse them as field references.
    if (token == "#LfdNr.AnlageNBez") {
        const IndexVektor& indizes = zustand.getIndices();
        // The label hangs on level 1, so at least two levels are needed; an index without a label
        // in the map, such as 3, gives an empty text.
        if (indizes.size() < 2) {
            return std::string();
        }
        const auto bezeichnung = personenBezeichnungen().find(indizes[1]);
        return bezeichnung == personenBezeichnungen().end() ? std::string() : bezeichnung->second;
    }
    if (token == "#Usb") {
        return zustand.getIndices().empty()
                   ? std::string("0")
                   : getDaten().getUsbNummerierung().getExterneUsbText(zustand.getIndex(0));
    }
    if (token.front() == '#') {
        if (istVerschiebung(token)) {
            return verschobenerIndex(token, zustand);
        }
        const std::string rest = token.substr(1);
        if (istGanzzahl(rest)) {
            // The number in the token counts from the first level below the sub-area, hence the
            // +1. For the state indices (1, 4, 2), "#0" gives "4", "#1" gives "2" and "#2" gives
            // an empty text because the state has no level 3.
            return indexText(zustand, static_cast<std::size_t>(std::stol(rest)) + 1);
        }
        // What is neither a shift nor a number is a field reference. It is bound to the state, its
        // semantic index is resolved, and the innermost index is shown; "?" stands for an index
        // that was not found.
        const GebundeneFeldReferenz gebunden(parseFeldReferenz(rest), zustand);
        const RtInternalIdentifier aufgeloest = getDaten().resolveSemanticIndex(gebunden.ersterIdentifier());
        const IndexVektor& indizes = aufgeloest.getIndices();
        if (indizes.empty()) {
            return std::string();
        }
        return indizes.back() == IndexNotFound ? std::string("?") : toString(indizes.back());
    }
    if (startsWith(token, kIndexPrefix)) {
        return loeseIndexToken(token, zustand);
    }
    return loeseReferenz(token, zustand);
}

std::string MainValidatorController::loeseIndexToken(const std::string& token, const IterationState& zustand) const {
    const std::size_t klammer = token.find(')');
    // The name lies between "index(" and the first ")"; without a closing bracket it runs to the
    // end of the token.
    const std::string name = token.substr(kIndexPrefix.size(), klammer == std::string::npos
                                                                   ? std::string::npos
                                                                   : klammer - kIndexPrefix.size());
    // The semantic value the iteration currently stands on takes precedence; the data is read only
    // when the state carries none.
    std::string wert = zustand.getSemanticValue();
    if (wert.empty()) {
        const std::size_t ebenen = getMeta().getMaxIndices(name).size();
        std::vector<std::int32_t> indizes;
        for (std::size_t ebene = 1; ebene <= ebenen; ++ebene) {
            // One index is built for each level of the field, starting at level 1 and using 1
            // where the state is too short. The innermost one is then set to 1 in any case: a
            // field with three levels and the state (1, 4, 2, 7) first give (4, 2, 7) and then (4,
            // 2, 1).
            indizes.push_back(ebene < zustand.getIndices().size() ? zustand.getIndex(ebene) : 1);
        }
        if (!indizes.empty()) {
            indizes.back() = 1;
        }
        wert = getDaten().getWertKonvertiert(RtInternalIdentifier(name, std::move(indizes), IndexNone));
    }
    // Without a value there is nothing to format or look up, so both suffix forms below also end
    // in an empty text.
    if (wert.empty()) {
        return std::string();
    }
    if (endsWith(token, kWertSuffix)) {
        const IMetaFeld* feld = getMeta().getMetaFeld(getMeta().getPfadName(name));
        if (feld == nullptr) {
            return std::string();
        }
        // A value that breaks the field's format leaves a gap in the message instead of ending the
        // report of the finding with an exception.
        try {
            return feld->konvertiereWert(wert, &getModus().darstellungsInformation, true,
                                         getModus().steuernummerDefinition);
        } catch (const FormalUngueltigException&) {
            return std::string();
        }
    }
    const std::size_t pfeil = token.find(kAttributTrenner);
    if (pfeil == std::string::npos) {
        return wert;
    }
    // The text behind the arrow names what is asked of the format definition for this value;
    // without an arrow the value itself was returned above.
    return formatDefinitionAbfrage(getMeta(), name, wert, token.substr(pfeil + kAttributTrenner.size()));
}

std::string MainValidatorController::loeseReferenz(const std::string& text, const IterationState& zustand) const {
    // The suffix decides between three results: ".Wert" gives the value, a reference with "->" the
    // converted value, and a bare reference the field's address. The suffix is cut off before
    // parsing because it is no part of the reference.
    const bool nurWert = endsWith(text, kWertSuffix);
    const GebundeneFeldReferenz gebunden(
        parseFeldReferenz(nurWert ? text.substr(0, text.size() - kWertSuffix.size()) : text), zustand);
    const RtInternalIdentifier identifier = gebunden.ersterIdentifier();
    RtDaten& daten = getDaten();
    if (nurWert) {
        const RtInternalIdentifier aufgeloest = daten.resolveSemanticIndex(identifier);
        if (daten.hatWert(aufgeloest)) {
            return daten.getWert(aufgeloest);
        }
        // A field without a value is described by the text of its format definition, so the
        // message still says something about it; without a definition the text stays empty.
        const IFormatDefinition* format = getMeta().getFormatDefinition(identifier.getPfad());
        return format == nullptr ? std::string()
                                 : format->getText(&getMeta(), &getModus().darstellungsInformation);
    }
    if (text.find(kAttributTrenner) != std::string::npos) {
        return daten.getWertKonvertiert(identifier);
    }
    RtExternalIdentifier adresse = daten.toExternalIdentifier(identifier);
    // The address keeps its external sub-area number when the rule asked for that; otherwise it
    // takes the number found after resolving the semantic index.
    if (!behalteUsb_) {
        adresse.setUsb(daten.resolveSemanticIndex(identifier).getUsb());
    }
    const IDaten* nutzdaten = daten.getDaten();
    // The dollar signs stay in the finished message around the path. ersetzePlatzhalter appends
    // this text without scanning it again, so it is not mistaken for another token.
    return "$" + (nutzdaten == nullptr ? adresse.getPfad() : nutzdaten->getIndizierterPfad(&adresse)) + "$";
}

}  // namespace mirtakrules_51_0
