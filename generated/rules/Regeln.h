// The creation-date, data-supplier, adviser and employer rules, one named function
// per rule, in the three-parameter form the rule-group dispatchers call: the rule
// runner (by its interface, so the rules need not know the runner's class), the
// run's controller and the occurrence index; only the controller is read.
#pragma once

#include <cstdint>
#include <vector>

namespace mirtakrules_51_0 {
class MainValidatorController;
struct IValidatorIntern;
}

namespace tarq_pemo_2023 {

#define TARQ_PEMO_REGEL(NAME) \
    void NAME(mirtakrules_51_0::IValidatorIntern& regeln, mirtakrules_51_0::MainValidatorController& c, \
              const std::vector<std::int32_t>& index)

TARQ_PEMO_REGEL(Erstellungsdatum_Pflichtfeld);
TARQ_PEMO_REGEL(Name_Pflichtfeld);
TARQ_PEMO_REGEL(Strasse_Pflichtfeld);
TARQ_PEMO_REGEL(PLZ_Pflichtfeld);
TARQ_PEMO_REGEL(Ort_Pflichtfeld);

TARQ_PEMO_REGEL(Berater_Name);
TARQ_PEMO_REGEL(Berater_Adresse);
TARQ_PEMO_REGEL(Berater_Anschrift);
TARQ_PEMO_REGEL(Berater_Ort);
TARQ_PEMO_REGEL(Berater_PostfachOrt);
TARQ_PEMO_REGEL(Berater_PLZ);
TARQ_PEMO_REGEL(Berater_Land);
TARQ_PEMO_REGEL(Berater_Land_Ausland);
TARQ_PEMO_REGEL(Berater_Postfachanschrift);
TARQ_PEMO_REGEL(Berater_Hausnummerzusatz);
TARQ_PEMO_REGEL(Berater_Str_Hausnummer);

TARQ_PEMO_REGEL(Unternehmer_Name);
TARQ_PEMO_REGEL(Unternehmer_Adresse);
TARQ_PEMO_REGEL(Unternehmer_Anschrift);
TARQ_PEMO_REGEL(Unternehmer_Ort);
TARQ_PEMO_REGEL(Unternehmer_PostfachOrt);
TARQ_PEMO_REGEL(Unternehmer_PLZ);
TARQ_PEMO_REGEL(Unternehmer_Land);
TARQ_PEMO_REGEL(Unternehmer_Land_Ausland);
TARQ_PEMO_REGEL(Unternehmer_Postfachanschrift);
TARQ_PEMO_REGEL(Unternehmer_Hausnummerzusatz);
TARQ_PEMO_REGEL(Unternehmer_Str_Hausnummer);

#undef TARQ_PEMO_REGEL

}  // namespace tarq_pemo_2023
