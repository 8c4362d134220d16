// The templates that evaluate the rows of the rules on the return's figures, each
// on the rule scheme and the run's controller: mandatory fields, a total against
// its parts, the year against the assessment year and the two period hints.
#pragma once

#include "generated/rules/detail/BetragsRegelTabellen.h"

namespace mirtakrules_51_0 {
class MainValidatorController;
}

namespace tarq_pemo_2023::detail {

void pruefePflichtfeld(mirtakrules_51_0::MainValidatorController& c, Pflichtfeld regel);
void pruefeSumme(mirtakrules_51_0::MainValidatorController& c, Summe regel);
void pruefeJahrGleichVZ(mirtakrules_51_0::MainValidatorController& c);
void pruefeZeitraumZukunft(mirtakrules_51_0::MainValidatorController& c);
void pruefeZeitraumNichtBeendet(mirtakrules_51_0::MainValidatorController& c);

}  // namespace tarq_pemo_2023::detail
