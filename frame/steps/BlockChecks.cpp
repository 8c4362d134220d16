/*
 * Checks on one payload block that read its header values and fields and leave them unchanged.
 * Each run answers kOk or the result code of its failure and logs the reason. The content and tax
 * number checks also add an error under the block's ticket when they end in a plausibility error;
 * the others report through log and code alone. The field check looks up meta data for the fields
 * it walks, and the recipient check takes its number and Land tables from the processing context.
 */
#include "frame/steps/BlockChecks.h"

#include <boost/any.hpp>

#include <exception>
#include <memory>
#include <optional>

#include "frame/Logging.h"
#include "frame/detail/MetaWerte.h"
#include "frame/payload/WRUDaten.h"
#include "frame/steps/ProcessingContext.h"
#include "frame/steps/StepErrors.h"
#include "frame/steps/detail/StepSupport.h"
#include "host/IResultCollector.h"
#include "host/ISteuernummerDefinition.h"
#include "runtime/data/IDatenIterator.h"
#include "runtime/data/IMetaDatenartVZApp.h"
#include "runtime/data/IMetaFeld.h"
#include "runtime/data/MetaFeld.h"
#include "util/StringUtils.h"

namespace tarq::wru2 {

namespace {

// Shared by the kinds "C", "O" and "L", which all demand the id "L".
constexpr const char* kEmpfaengerIdL = "Als Empfaenger id im NutzdatenHeader ist der Wert 'L' (fuer Landeskuerzel) anzugeben";

// Logs the text and hands the code back, so that a check can report and return in one statement.
// Nothing goes to the result collector.
ResultCode empfaengerFehler(const char* text, ResultCode code) {
    logMessage(log::kError, text);
    return code;
}

}  // namespace

// The first entry that starts with "#!" ends the check, and the log text does not show which entry
// it was.
ResultCode CheckNdhZusatzInfo::run(plugin2::iface::IControlData&, WRUDaten& block, const ProcessingContext&,
                                   plugin2::iface::IResultCollector&) {
    for (const std::string& info : block.getZusatzInfos()) {
        if (util::startsWith(info, "#!")) {
            logMessage(log::kError,
                       "In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der "
                       "Zeichenfolge \"#!\".");
            return result::kNutzdatenblockUnlesbar;
        }
    }
    return result::kOk;
}

// For failures the caller is to see as an error entry: the fixed plausibility code makes run add
// number and text to the collector. The allowed values come as one string split at comma, colon or
// semicolon, so "A,B;C" allows A, B and C.
CheckContent::CheckContent(std::string name, HeaderWert wert, const std::string& erlaubt, std::int32_t fehlernummer,
                           std::string fehlertext)
    : name_(std::move(name)), wert_(std::move(wert)), erlaubt_(util::split(erlaubt, ",:;")),
      fehlernummer_(fehlernummer), fehlertext_(std::move(fehlertext)), code_(result::kPlausibilitaetsfehler) {}

// For failures told by the result code alone. Number and text stay 0 and empty, as run uses them
// only with the plausibility code.
CheckContent::CheckContent(std::string name, HeaderWert wert, const std::string& erlaubt, ResultCode code)
    : name_(std::move(name)), wert_(std::move(wert)), erlaubt_(util::split(erlaubt, ",:;")), fehlernummer_(0),
      code_(code) {}

ResultCode CheckContent::run(plugin2::iface::IControlData&, WRUDaten& block, const ProcessingContext&,
                             plugin2::iface::IResultCollector& results) {
    // wert_ is a callable that picks the value out of the block, so one class serves different
    // header fields. Only this value is trimmed here; the allowed ones are compared exactly as the
    // split left them, including case.
    const std::string wert = util::trim(wert_(block));
    for (const std::string& erlaubt : erlaubt_) {
        if (wert == erlaubt) return result::kOk;
    }
    logMessage(log::kError, "\"", name_, "\" ist nicht ", util::joinAlternatives(erlaubt_));
    if (code_ == result::kPlausibilitaetsfehler) {
        results.addError(block.getNutzdatenTicket(), fehlernummer_, fehlertext_);
    }
    return code_;
}

// Compares only when a tax number is present and the recipient id is "F". With recipient "2815" a
// number starting "2815" passes and one starting "2816" fails; a number shorter than four
// characters is compared whole.
ResultCode CheckStNr::run(plugin2::iface::IControlData&, WRUDaten& block, const ProcessingContext&,
                          plugin2::iface::IResultCollector& results) {
    const std::string steuernummer = util::trim(block.getWert(&steuernummer_));
    if (steuernummer.empty()) return result::kOk;
    const std::string empfaenger = util::trim(block.getEmpfaenger());
    const std::string id = util::trim(block.getEmpfaengerId());
    if (id == "F" && steuernummer.substr(0, 4) != empfaenger) {
        logMessage(log::kError, "Die ersten vier Stellen der Steuernummer stimmen nicht mit dem Empfaenger ueberein");
        results.addError(block.getNutzdatenTicket(), fehler::kSteuernummerEmpfaenger,
                         std::string(fehler::text(fehler::kSteuernummerEmpfaenger)));
        return result::kPlausibilitaetsfehler;
    }
    return result::kOk;
}

ResultCode CheckEingefuegtKennzeichen::run(plugin2::iface::IControlData&, WRUDaten& block, const ProcessingContext&,
                                           plugin2::iface::IResultCollector&) {
    // A hit is only remembered, so that the walk goes on and every flagged field reaches the log.
    // A null identifier or an exception ends the walk at once with an internal error, even after a
    // hit.
    bool gefunden = false;
    detail::MetaAbfrage metaAbfrage(meta_);
    // The block hands out a new iterator that the caller owns; the unique_ptr frees it on the
    // early returns too.
    const std::unique_ptr<mirtakrules_51_0::IDatenIterator> it(block.createIterator());
    for (; it->hasNext(); it->next()) {
        const mirtakrules_51_0::IIdentifier* feld = it->getIdentifier();
        if (feld == nullptr) {
            logMessage(log::kError, "Daten-Iterator liefert einen ungueltigen Identifier");
            return result::kInternerFehler;
        }
        const std::string& pfad = feld->getPfad();
        try {
            const mirtakrules_51_0::IMetaFeld* metaFeld = metaAbfrage.feldStreng(pfad);
            // A field without meta data gets a warning and does not fail the block; continue still
            // advances the iterator.
            if (metaFeld == nullptr) {
                logMessage(log::kWarning, "Unbekanntes Feld \"", pfad,
                           "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt "
                           "aufgebaut.");
                continue;
            }
            // any_cast throws if the entry holds something other than a string; the handler below
            // turns that into an internal error.
            const std::string& kennzeichen = boost::any_cast<const std::string&>(
                metaFeld->getWert(mirtakrules_51_0::MetaFeld::KEY_EingefuegtKennzeichen));
            if (kennzeichen == "J" || kennzeichen == "P") {
                logMessage(log::kError, "Nutzdaten enthalten das Feld \"", pfad,
                           "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"");
                gefunden = true;
            }
        } catch (const std::exception& e) {
            // Meta data of an unexpected kind are a fault of the data type, not of the block.
            logMessage(log::kError, "Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"", pfad,
                       "\" : ", e.what());
            return result::kInternerFehler;
        }
    }
    return gefunden ? result::kEingefuegtKennzeichen : result::kOk;
}

// Only the first character counts, so "L" and "Land" select the same check. An empty setting means
// "F", and without that test art_ would be empty and match no kind.
CheckEmpfaenger::CheckEmpfaenger(const std::string& gueltigerEmpfaenger)
    : art_(gueltigerEmpfaenger.empty() ? std::string("F") : gueltigerEmpfaenger.substr(0, 1)) {}

ResultCode CheckEmpfaenger::run(plugin2::iface::IControlData&, WRUDaten& block, const ProcessingContext& context,
                                plugin2::iface::IResultCollector&) {
    return check(util::trim(block.getEmpfaenger()), util::trim(block.getEmpfaengerId()), context.getDefdaten());
}

// Gets trimmed values from run. In each kind that checks anything the id is tested first, so a
// wrong id is reported as such even when the definition data are missing.
ResultCode CheckEmpfaenger::check(const std::string& wert, const std::string& id,
                                  const plugin2::iface::ISteuernummerDefinition* defdaten) const {
    // Shared by the kinds "F" and "L", the only ones that use the definition data.
    const auto ohneDefdaten = [] {
        return empfaengerFehler("Interner Fehler: Es liegen keine Definitionsdaten der Steuernummern vor",
                                result::kInternerFehler);
    };
    // These two kinds accept one fixed recipient each, "CS" for C and "OP" for O, and so work
    // without definition data.
    if (art_ == "C" || art_ == "O") {
        if (id != "L") return empfaengerFehler(kEmpfaengerIdL, result::kEmpfaengerUnzulaessig);
        if (art_ == "C" && wert != "CS") {
            return empfaengerFehler("Als Empfaenger im NutzdatenHeader ist der Wert 'CS' anzugeben",
                                    result::kEmpfaengerUnzulaessig);
        }
        if (art_ == "O" && wert != "OP") {
            return empfaengerFehler("Als Empfaenger im NutzdatenHeader ist der Wert 'OP' anzugeben",
                                    result::kEmpfaengerUnzulaessig);
        }
        return result::kOk;
    }
    if (art_ == "F") {
        if (id != "F") {
            return empfaengerFehler(
                "Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben",
                result::kEmpfaengerUnzulaessig);
        }
        if (defdaten == nullptr) return ohneDefdaten();
        const std::optional<std::int32_t> nummer = detail::toIntStrict(wert);
        // The test for a failed conversion must stand first, as the number may be dereferenced
        // only when there is one.
        if (!nummer || !defdaten->istGueltigeBundesfinanzamtsnummer(*nummer)) {
            return empfaengerFehler("Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer",
                                    result::kUngueltigeBundesfinanzamtsnummer);
        }
        return result::kOk;
    }
    if (art_ == "L") {
        if (id != "L") return empfaengerFehler(kEmpfaengerIdL, result::kEmpfaengerUnzulaessig);
        if (defdaten == nullptr) return ohneDefdaten();
        if (!defdaten->istGueltigesLaenderkuerzel(wert)) {
            return empfaengerFehler("Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel",
                                    result::kUngueltigesLaenderkuerzel);
        }
        return result::kOk;
    }
    if (art_ == "X") {
        logMessage(log::kDetail, "Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert");
        return result::kOk;
    }
    // Reached with any other first character, lower case included: "f" is not "F". Such a setting
    // leaves the recipient unchecked and the block passes with a warning.
    logMessage(log::kWarning, "Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet");
    return result::kOk;
}

}  // namespace tarq::wru2
