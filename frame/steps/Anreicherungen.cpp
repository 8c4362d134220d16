/*
 * Two steps that write data, one into a payload block and one into the request's transfer details.
 * The block step compares the manufacturer id held in Kennzahl 09 with the one in the transfer
 * details; a longer value is first split at "*" and its other parts go into further fields. The
 * request step reads the first block's recipient and sets value and id in the transfer details,
 * for which it may need the definition data from the context. Both answer with a result code, and
 * only the block step adds an error to the collector.
 */
#include "frame/steps/Anreicherungen.h"

#include <vector>

#include "frame/Logging.h"
#include "frame/payload/WRUDaten.h"
#include "frame/payload/WRUNutzdatenListe.h"
#include "frame/steps/ProcessingContext.h"
#include "frame/steps/StepErrors.h"
#include "host/IControlData.h"
#include "host/IRequest.h"
#include "host/IResultCollector.h"
#include "host/ISteuernummerDefinition.h"
#include "host/ITransferDetails.h"
#include "util/Conversions.h"
#include "util/StringUtils.h"

namespace tarq::wru2 {

namespace {

// One index per path level: the four target paths have four elements each, so every level refers
// to its first occurrence.
WRUIdentifier ziel(const char* pfad) { return WRUIdentifier(pfad, {1, 1, 1, 1}); }

// Writes only into a field the block does not hold yet.
void fuelleLeeresFeld(WRUDaten& block, const char* pfad, const std::string& text) {
    const WRUIdentifier feld = ziel(pfad);
    if (!text.empty() && !block.hasWert(feld)) block.addWert(&feld, text);
}

}  // namespace

ResultCode AnreichernKennzahl09::run(plugin2::iface::IControlData& controlData, WRUDaten& block,
                                     const ProcessingContext&, plugin2::iface::IResultCollector& results) {
    // A missing field is no error in this step.
    if (!block.hasWert(kennzahl09_)) {
        logMessage(log::kDetail,
                   "Feld fuer Kennzahl 09 existiert nicht, es wird davon ausgegangen, dass dies bereits in "
                   "MirtakRules geprueft worden ist");
        return result::kOk;
    }
    const plugin2::iface::ITransferDetails* transfer = controlData.getTransferDetails();
    // Without transfer details the id stays empty, so a five-character Kennzahl 09 then fails the
    // comparison at the end.
    const std::string herstellerId = transfer == nullptr ? std::string() : transfer->getHerstellerId();
    const std::string wert = block.getWert(&kennzahl09_);

    std::string herstellerKz09 = wert;
    // Five characters are the bare manufacturer id. Anything else must have six parts:
    // "12345*Name*Bez*030*1234*Mandant" gives id "12345", telephone "0301234" and client
    // "Mandant".
    if (wert.size() != 5) {
        const std::vector<std::string> teile = util::split(wert, "*");
        if (teile.size() != 6) {
            logMessage(log::kError, "Feld fuer Kennzahl 09 ist nicht korrekt formatiert");
            return result::kOk;
        }
        // The fields are filled before the id is compared, so they stay in the block even if the
        // step then fails.
        herstellerKz09 = teile[0];
        fuelleLeeresFeld(block, kBeraterName, teile[1]);
        fuelleLeeresFeld(block, kBeraterBezeichnung, teile[2]);
        fuelleLeeresFeld(block, kBeraterTelefon, teile[3] + teile[4]);
        const WRUIdentifier mandant = ziel(kMandantName);
        // Tests the content and not the presence, unlike fuelleLeeresFeld: a client name that is
        // present but empty is also passed on to addWert.
        if (!teile[5].empty() && block.getWert(&mandant).empty()) block.addWert(&mandant, teile[5]);
    }
    if (herstellerKz09 != herstellerId) {
        results.addError(block.getNutzdatenTicket(), fehler::kHerstellerKz09,
                         std::string(fehler::text(fehler::kHerstellerKz09)));
        return result::kPlausibilitaetsfehler;
    }
    return result::kOk;
}

ResultCode AnreichernEmpfaenger::run(plugin2::iface::IRequest& request, const ProcessingContext& context,
                                     plugin2::iface::IResultCollector&) {
    // The cast gives null for a missing payload as well as for one of another type, so the check
    // below covers both.
    const auto* liste = dynamic_cast<const WRUNutzdatenListe*>(request.getNutzdaten());
    plugin2::iface::IControlData* control = request.getControlData();
    plugin2::iface::ITransferDetails* transfer = control == nullptr ? nullptr : control->getTransferDetails();
    if (liste == nullptr || liste->size() == 0) {
        logMessage(log::kError, "Es liegen keine Nutzdaten vor");
        return result::kInkonsistenterZustand;
    }
    if (transfer == nullptr) {
        logMessage(log::kError, "Inkonsistenter Zustand: Die Anfrage hat keine Steuerdaten");
        return result::kInkonsistenterZustand;
    }
    // Only the first block decides; the list was found non-empty above, which at(0) relies on.
    const WRUDaten& erster = liste->at(0);
    if (erster.getEmpfaengerId() == "F") {
        const plugin2::iface::ISteuernummerDefinition* defdaten = context.getDefdaten();
        if (defdaten == nullptr) {
            logMessage(log::kError, "Interner Fehler: Es liegen keine Definitionsdaten der Steuernummern vor");
            return result::kInternerFehler;
        }
        // The first two characters give the Land number: "2815" leads to 28. A shorter text is
        // taken whole, as substr from position 0 accepts it.
        const std::int32_t nummer = util::toInt(erster.getEmpfaenger().substr(0, 2), 0);
        transfer->setEmpfaengerWert(defdaten->getLaenderkuerzel(nummer));
    } else {
        transfer->setEmpfaengerWert(erster.getEmpfaenger());
    }
    // Set on both paths, since the value is handed on as a Land code whatever id the block had.
    // The error returns above leave the transfer details untouched.
    transfer->setEmpfaengerId("L");
    return result::kOk;
}

}  // namespace tarq::wru2
