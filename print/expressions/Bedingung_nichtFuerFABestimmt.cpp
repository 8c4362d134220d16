/*
 * Adds the signed flag to the three shared global values and demands all four at once; the flag is
 * the one BaseFixation2::exportSigned puts into the global store, so that has to run first.
 */
#include "print/expressions/Bedingung_nichtFuerFABestimmt.h"

#include <string>

#include "print/PrintKeys.h"

namespace tarq::print2 {

namespace keys = tarq::pemo::printkeys;

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState& state) {
    FormatStateVariables* global = nullptr;
    const Druckumstaende umstaende =
        leseUmstaende(state, "print\\expressions\\Bedingung_nichtFuerFABestimmt", global);
    std::string signiert;
    global->getStringVariable(keys::kIstSigniert, signiert);
    return umstaende.betriebsmodus == keys::kBetriebsmodusClient && umstaende.dokumentTyp != keys::kDokumentTypFZD &&
           umstaende.druckmodus == keys::kDruckmodusEcht && signiert == keys::kJa;
}

}  // namespace tarq::print2
