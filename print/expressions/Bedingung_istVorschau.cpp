/*
 * Takes the three shared global values and demands all of them at once; a print mode left at its
 * start value 0 differs from live and so still counts as a preview.
 */
#include "print/expressions/Bedingung_istVorschau.h"

#include "print/PrintKeys.h"

namespace tarq::print2 {

namespace keys = tarq::pemo::printkeys;

bool Bedingung_istVorschau::evaluate(FormatState& state) {
    FormatStateVariables* global = nullptr;
    const Druckumstaende umstaende = leseUmstaende(state, "print\\expressions\\Bedingung_istVorschau", global);
    return (umstaende.betriebsmodus == keys::kBetriebsmodusClient ||
            umstaende.betriebsmodus == keys::kBetriebsmodusUnbekannt) &&
           umstaende.dokumentTyp != keys::kDokumentTypFZD && umstaende.druckmodus != keys::kDruckmodusEcht;
}

}  // namespace tarq::print2
