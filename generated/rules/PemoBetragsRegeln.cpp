// The mandatory-field, breakdown-sum, total, year and period rules of the return:
// each entry point runs its row through the rule templates.
#include "generated/rules/PemoBetragsRegeln.h"

#include "generated/rules/detail/BetragsRegelVorlagen.h"

namespace tarq_pemo_2023 {

namespace {

using detail::Pflichtfeld;
using detail::Summe;

// The two helpers let the definitions below name their row by an enum value alone; the row reaches
// the template as an ordinary argument.
void pflichtfeld(mirtakrules_51_0::MainValidatorController& c, Pflichtfeld regel) {
    detail::pruefePflichtfeld(c, regel);
}

void summe(mirtakrules_51_0::MainValidatorController& c, Summe regel) {
    detail::pruefeSumme(c, regel);
}

}  // namespace

// Gives each entry point the signature of the rule runner's Regel type. The validator and the
// index stay unnamed because these rules work from the controller alone.
#define TARQ_PEMO_REGEL(NAME)                                                                            \
    void NAME(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& c, \
              const std::vector<std::int32_t>&)

TARQ_PEMO_REGEL(Pemo_Kz09_Pflichtfeld) { pflichtfeld(c, Pflichtfeld::Kz09); }
TARQ_PEMO_REGEL(Pemo_Kz49_Soli_Pflichtfeld) { pflichtfeld(c, Pflichtfeld::Kz49_Soli); }
TARQ_PEMO_REGEL(Pemo_Kz83_Gesamtbetrag_Pflichtfeld) { pflichtfeld(c, Pflichtfeld::Kz83_Gesamtbetrag); }
TARQ_PEMO_REGEL(Pemo_Kz86_AnzahlAN_Pflichtfeld) { pflichtfeld(c, Pflichtfeld::Kz86_AnzahlAN); }
TARQ_PEMO_REGEL(Pemo_LoSt_Pflichtfeld) { pflichtfeld(c, Pflichtfeld::LoSt); }
TARQ_PEMO_REGEL(Pemo_Steuernummer_Pflichtfeld) { pflichtfeld(c, Pflichtfeld::Steuernummer); }
TARQ_PEMO_REGEL(Pemo_Jahr_Pflichtfeld) { pflichtfeld(c, Pflichtfeld::Jahr); }
TARQ_PEMO_REGEL(Pemo_Zeitraum_Pflichtfeld) { pflichtfeld(c, Pflichtfeld::Zeitraum); }

// Uses KZ twice: Kz42 yields the function Pemo_Kz42_Summenwert and the row Summe::Kz42, so both
// names must exist in the same spelling.
#define TARQ_PEMO_SUMMENWERT(KZ) \
    TARQ_PEMO_REGEL(Pemo_##KZ##_Summenwert) { summe(c, Summe::KZ); }
// The order of these lines has no effect on a run; runFehlerregeln fixes the call order.
TARQ_PEMO_SUMMENWERT(Kz42)
TARQ_PEMO_SUMMENWERT(Kz49)
TARQ_PEMO_SUMMENWERT(Kz61)
TARQ_PEMO_SUMMENWERT(Kz62)
TARQ_PEMO_SUMMENWERT(Kz63)
TARQ_PEMO_SUMMENWERT(Kz64)
TARQ_PEMO_SUMMENWERT(Kz65)
TARQ_PEMO_SUMMENWERT(Kz66)
TARQ_PEMO_SUMMENWERT(Kz67)
TARQ_PEMO_SUMMENWERT(Kz68)
TARQ_PEMO_SUMMENWERT(Kz72)
TARQ_PEMO_SUMMENWERT(Kz73)
TARQ_PEMO_SUMMENWERT(Kz74)
TARQ_PEMO_SUMMENWERT(Kz78)
#undef TARQ_PEMO_SUMMENWERT

TARQ_PEMO_REGEL(Pemo_Kz48_Summenplausi) { summe(c, Summe::Kz48_Summenplausi); }
// Written out like the rule above, since the macro would give the name the ending Summenwert.
TARQ_PEMO_REGEL(Pemo_Kz83_Summenplausi) { summe(c, Summe::Kz83_Summenplausi); }

// These three take no row, as each has a check function of its own. The year rule is in the error
// list, the two period rules are in the hint list.
TARQ_PEMO_REGEL(Pemo_Jahr_gleich_VZ) { detail::pruefeJahrGleichVZ(c); }
TARQ_PEMO_REGEL(Pemo_Zeitraum_Zukunft) { detail::pruefeZeitraumZukunft(c); }
TARQ_PEMO_REGEL(Pemo_Zeitraum_nicht_beendet) { detail::pruefeZeitraumNichtBeendet(c); }

#undef TARQ_PEMO_REGEL

}  // namespace tarq_pemo_2023
