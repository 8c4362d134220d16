/*
 * Runs the formal check on one payload block and, if the stop mode allows it, the rules. execute
 * first puts the conditions and the payload into the shared daten_, which the rules then reach
 * through the controller, and runRules does the checking. Calling runRules directly relies on
 * daten_ having been filled before.
 */
#include "runtime/control/ValidationCommand.h"

#include "runtime/control/IErgebnis.h"
#include "runtime/control/IValidatorIntern.h"
#include "runtime/control/MainValidatorController.h"

namespace mirtakrules_51_0 {

void ValidationCommand::execute(const IDaten& daten, const ApplikationsBedingungen& bedingungen,
                                IErgebnis& ergebnis) {
    const std::int64_t start = logger_.startZeit();
    daten_.setApplikationsBedingungen(bedingungen);
    daten_.setDaten(&daten);
    runRules(ergebnis);
    if (logger_.isZeitmessungAktiv()) {
        logger_.logDauer("Die Validierung der neuen Schnittstelle benoetigt ", start);
    }
}

void ValidationCommand::runRules(IErgebnis& ergebnis) {
    formalePruefung(ergebnis);
    if (!continueAfterFormalCheck(ergebnis)) {
        return;
    }
    // Built only after the stop test; it lives on the stack, so the rules must not keep it beyond
    // this call.
    MainValidatorController controller(ergebnis, daten_, logger_, modus_, *meta_, *this);
    logger_.logText2("Starte alleRegeln");
    regeln_->init(controller);
    regeln_->runRules(controller, modus_);
}

bool ValidationCommand::continueAfterFormalCheck(IErgebnis& ergebnis) const {
    if (modus_.abbruchModus == ValidierungsModus::AbbruchNachFormalerPruefung) {
        if (logger_.isDebugAktiv()) {
            logger_.logText2("Ende der Plausibilitaetspruefung, da nur formale Pruefung.");
        }
        return false;
    }
    if (modus_.abbruchModus == ValidierungsModus::AbbruchBeiFormalenFehlern) {
        // One reported error is allowed for each field whose format check ended with 2.
        if (ergebnis.getAnzahlFehler() <= anzahlErgebnis2_) {
            // With anzahlErgebnis2_ at 2, two reported errors still let the rules run and a third
            // one ends the run here.
            return true;
        }
        if (logger_.isDebugAktiv()) {
            logger_.logText2("Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung");
        }
        return false;
    }
    return true;
}

}  // namespace mirtakrules_51_0
