// Entry points of the data type's rules on the return's own figures: the amount
// fields, the manufacturer id, the tax number, the year, the return period and the
// church tax by state. Each is one rule with the three-argument rule form.
#pragma once

#include <cstdint>
#include <vector>

namespace mirtakrules_51_0 {
class MainValidatorController;
struct IValidatorIntern;
}

namespace tarq_pemo_2023 {

// The rule form: runner, the run's controller and the index vector of the group
// call. The runner and the index vector are not read: every rule addresses the
// only occurrence of its fields itself.
using BetragsRegel = void(mirtakrules_51_0::IValidatorIntern& runner, mirtakrules_51_0::MainValidatorController& steuerung,
                          const std::vector<std::int32_t>& indizes);

// Mandatory amount and tax-number fields (mandatory-field group).
BetragsRegel Pemo_Kz09_Pflichtfeld;
BetragsRegel Pemo_Kz49_Soli_Pflichtfeld;
BetragsRegel Pemo_Kz83_Gesamtbetrag_Pflichtfeld;
BetragsRegel Pemo_Kz86_AnzahlAN_Pflichtfeld;
BetragsRegel Pemo_LoSt_Pflichtfeld;
BetragsRegel Pemo_Steuernummer_Pflichtfeld;

// Breakdown by year given without its total.
BetragsRegel Pemo_Kz42_EinzelwertOhneSumme;
BetragsRegel Pemo_Kz49_EinzelwertOhneSumme;
BetragsRegel Pemo_Kz61_EinzelwertOhneSumme;
BetragsRegel Pemo_Kz62_EinzelwertOhneSumme;
BetragsRegel Pemo_Kz63_EinzelwertOhneSumme;
BetragsRegel Pemo_Kz64_EinzelwertOhneSumme;
BetragsRegel Pemo_Kz65_EinzelwertOhneSumme;
BetragsRegel Pemo_Kz66_EinzelwertOhneSumme;
BetragsRegel Pemo_Kz67_EinzelwertOhneSumme;
BetragsRegel Pemo_Kz68_EinzelwertOhneSumme;
BetragsRegel Pemo_Kz72_EinzelwertOhneSumme;
BetragsRegel Pemo_Kz73_EinzelwertOhneSumme;
BetragsRegel Pemo_Kz74_EinzelwertOhneSumme;
BetragsRegel Pemo_Kz78_EinzelwertOhneSumme;

// Total given without any breakdown by year.
BetragsRegel Pemo_Kz42_SummeOhneEinzelwert;
BetragsRegel Pemo_Kz49_SummeOhneEinzelwert;
BetragsRegel Pemo_Kz61_SummeOhneEinzelwert;
BetragsRegel Pemo_Kz62_SummeOhneEinzelwert;
BetragsRegel Pemo_Kz63_SummeOhneEinzelwert;
BetragsRegel Pemo_Kz64_SummeOhneEinzelwert;
BetragsRegel Pemo_Kz65_SummeOhneEinzelwert;
BetragsRegel Pemo_Kz66_SummeOhneEinzelwert;
BetragsRegel Pemo_Kz67_SummeOhneEinzelwert;
BetragsRegel Pemo_Kz68_SummeOhneEinzelwert_tarq;
BetragsRegel Pemo_Kz72_SummeOhneEinzelwert;
BetragsRegel Pemo_Kz73_SummeOhneEinzelwert;
BetragsRegel Pemo_Kz74_SummeOhneEinzelwert;
BetragsRegel Pemo_Kz78_SummeOhneEinzelwert;

// Total against the sum of its breakdown by year.
BetragsRegel Pemo_Kz42_Summenwert;
BetragsRegel Pemo_Kz49_Summenwert;
BetragsRegel Pemo_Kz61_Summenwert;
BetragsRegel Pemo_Kz62_Summenwert;
BetragsRegel Pemo_Kz63_Summenwert;
BetragsRegel Pemo_Kz64_Summenwert;
BetragsRegel Pemo_Kz65_Summenwert;
BetragsRegel Pemo_Kz66_Summenwert;
BetragsRegel Pemo_Kz67_Summenwert;
BetragsRegel Pemo_Kz68_Summenwert;
BetragsRegel Pemo_Kz72_Summenwert;
BetragsRegel Pemo_Kz73_Summenwert;
BetragsRegel Pemo_Kz74_Summenwert;
BetragsRegel Pemo_Kz78_Summenwert;

// Zero-value hints (hint group).
BetragsRegel Pemo_Kz33_Nullwertangabe_Hinweis;
BetragsRegel Pemo_Kz43_Nullwertangabe_Hinweis;
BetragsRegel Pemo_Kz45_Nullwertangabe_Hinweis;
BetragsRegel Pemo_Kz47_Nullwertangabe_Hinweis;
BetragsRegel Pemo_Kz61_Nullwertangabe_Hinweis;
BetragsRegel Pemo_Kz62_Nullwertangabe_Hinweis;
BetragsRegel Pemo_Kz63_Nullwertangabe_Hinweis;
BetragsRegel Pemo_Kz64_Nullwertangabe_Hinweis;
BetragsRegel Pemo_Kz65_Nullwertangabe_Hinweis;
BetragsRegel Pemo_Kz66_Nullwertangabe_Hinweis;
BetragsRegel Pemo_Kz67_Nullwertangabe_Hinweis;
BetragsRegel Pemo_Kz68_Nullwertangabe_Hinweis;
BetragsRegel Pemo_Kz70_Nullwertangabe_Hinweis;
BetragsRegel Pemo_Kz72_Nullwertangabe_Hinweis;
BetragsRegel Pemo_Kz73_Nullwertangabe_Hinweis;
BetragsRegel Pemo_Kz74_Nullwertangabe_Hinweis;
BetragsRegel Pemo_Kz78_Nullwertangabe_Hinweis;
BetragsRegel Pemo_Kz90_Nullwertangabe_Hinweis;
BetragsRegel Pemo_Kz86_Nullwertangabe_HW;

// The computed totals Kz48 and Kz83.
BetragsRegel Pemo_Kz48_Summenplausi;
BetragsRegel Pemo_Kz83_Summenplausi;

// Fields that must be given together.
BetragsRegel Pemo_Kz23_Begr_Gemeinsam;
BetragsRegel Pemo_Kz23_Hinweis;
BetragsRegel Pemo_Kz48_BedingtesPflichtfeld;
BetragsRegel Pemo_Kz90_Gemeinsam;
BetragsRegel Pemo_Kz91_BedingtesPflichtfeld;
BetragsRegel Pemo_KZ29_bei_positiver_Kz83;

// Single plausibility checks.
BetragsRegel Kz68_Jahreszuordnung_Arbeitnehmerkammer_nicht_gewuenscht_tarq;
BetragsRegel Pemo_Kz45_Plausibilitaets_Pruefung;
BetragsRegel Pemo_Laenge_Kz09;

// Year and return period.
BetragsRegel Pemo_Jahr_Pflichtfeld;
BetragsRegel Pemo_Zeitraum_Pflichtfeld;
BetragsRegel Pemo_Jahr_gleich_VZ;
BetragsRegel Pemo_Zeitraum_Zukunft;
BetragsRegel Pemo_Zeitraum_nicht_beendet;

// Amounts for the previous and the following year.
BetragsRegel Pemo_Vorjahrangabe_unzulaessig;
BetragsRegel Pemo_Folgejahrangabe_unzulaessig;

// Church tax by federal state, keyed on the tax number.
BetragsRegel Pemo_LoKi_BB;
BetragsRegel Pemo_LoKi_BE;
BetragsRegel Pemo_LoKi_BW;
BetragsRegel Pemo_LoKi_BY;
BetragsRegel Pemo_LoKi_HB;
BetragsRegel Pemo_LoKi_HE;
BetragsRegel Pemo_LoKi_HH;
BetragsRegel Pemo_LoKi_MV;
BetragsRegel Pemo_LoKi_ND;
BetragsRegel Pemo_LoKi_NW;
BetragsRegel Pemo_LoKi_RP;
BetragsRegel Pemo_LoKi_SH;
BetragsRegel Pemo_LoKi_SL;
BetragsRegel Pemo_LoKi_SN;
BetragsRegel Pemo_LoKi_ST;
BetragsRegel Pemo_LoKi_TH;

}  // namespace tarq_pemo_2023
