/*
 * Gives print conditions access to a scope's variable store and collects the values they share
 * from the global one. A missing store is only logged and answered with false by the lookup, but
 * the collecting step turns that answer into an exception. A condition that gets past it can
 * therefore use the global store without a check of its own.
 */
#include "print/expressions/Basic_Bedingung.h"

#include "frame/Logging.h"
#include "host/PrintException.h"
#include "host/PrintOutputNames.h"
#include "print/PrintKeys.h"

namespace tarq::print2 {

namespace keys = tarq::pemo::printkeys;

bool Basic_Bedingung::getVariablen(const Basic_Bedingung& /*bedingung*/, FormatState& state, int scope,
                                   FormatStateVariables*& variablen) {
    if (state.getVariables(scope, variablen) && variablen != nullptr) {
        return true;
    }
    wru2::logMessage(wru2::log::kError, "Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", scope,
                     " nicht zugreifen - Bedingung wird ignoriert!");
    return false;
}

Basic_Bedingung::Druckumstaende Basic_Bedingung::leseUmstaende(FormatState& state, const char* quelle,
                                                               FormatStateVariables*& global) const {
    // Cleared first, so a failed lookup cannot leave the caller with an old pointer.
    global = nullptr;
    if (!getVariablen(*this, state, keys::kScopeGlobal, global)) {
        throw PrintException("Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.", quelle,
                             33);
    }
    Druckumstaende umstaende;
    // The answers of these reads are not checked: the struct starts with empty texts and mode 0,
    // and the conditions compare against those.
    global->getStringVariable(keys::kBetriebsmodus, umstaende.betriebsmodus);
    global->getStringVariable(keys::kDokumentTyp, umstaende.dokumentTyp);
    // Without the engine's print-mode variable the print is taken as not live.
    global->getIntVariable(getTARQPRINT2_CONTEXT_PRINT_MODE(), umstaende.druckmodus);
    return umstaende;
}

}  // namespace tarq::print2
