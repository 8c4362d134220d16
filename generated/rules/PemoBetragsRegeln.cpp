#include "generated/rules/PemoBetragsRegeln.h"

#include "generated/rules/detail/BetragsRegelVorlagen.h"

namespace tarq_pemo_2023 {

namespace {

using detail::Pflichtfeld;
using detail::Summe;

void pflichtfeld(mirtakrules_51_0::MainValidatorController& steuerung, Pflichtfeld regel) {
    detail::pruefePflichtfeld(steuerung, detail::pflichtfeldRegel(regel));
}

void summe(mirtakrules_51_0::MainValidatorController& steuerung, Summe regel) {
    detail::pruefeSumme(steuerung, detail::summenRegel(regel));
}

}  // namespace

void Pemo_Kz09_Pflichtfeld(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    pflichtfeld(steuerung, Pflichtfeld::Kz09);
}

void Pemo_Kz49_Soli_Pflichtfeld(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    pflichtfeld(steuerung, Pflichtfeld::Kz49_Soli);
}

void Pemo_Kz83_Gesamtbetrag_Pflichtfeld(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    pflichtfeld(steuerung, Pflichtfeld::Kz83_Gesamtbetrag);
}

void Pemo_Kz86_AnzahlAN_Pflichtfeld(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    pflichtfeld(steuerung, Pflichtfeld::Kz86_AnzahlAN);
}

void Pemo_LoSt_Pflichtfeld(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    pflichtfeld(steuerung, Pflichtfeld::LoSt);
}

void Pemo_Steuernummer_Pflichtfeld(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    pflichtfeld(steuerung, Pflichtfeld::Steuernummer);
}

void Pemo_Jahr_Pflichtfeld(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    pflichtfeld(steuerung, Pflichtfeld::Jahr);
}

void Pemo_Zeitraum_Pflichtfeld(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    pflichtfeld(steuerung, Pflichtfeld::Zeitraum);
}

void Pemo_Kz42_Summenwert(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    summe(steuerung, Summe::Kz42);
}

void Pemo_Kz49_Summenwert(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    summe(steuerung, Summe::Kz49);
}

void Pemo_Kz61_Summenwert(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    summe(steuerung, Summe::Kz61);
}

void Pemo_Kz62_Summenwert(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    summe(steuerung, Summe::Kz62);
}

void Pemo_Kz63_Summenwert(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    summe(steuerung, Summe::Kz63);
}

void Pemo_Kz64_Summenwert(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    summe(steuerung, Summe::Kz64);
}

void Pemo_Kz65_Summenwert(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    summe(steuerung, Summe::Kz65);
}

void Pemo_Kz66_Summenwert(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    summe(steuerung, Summe::Kz66);
}

void Pemo_Kz67_Summenwert(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    summe(steuerung, Summe::Kz67);
}

void Pemo_Kz68_Summenwert(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    summe(steuerung, Summe::Kz68);
}

void Pemo_Kz72_Summenwert(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    summe(steuerung, Summe::Kz72);
}

void Pemo_Kz73_Summenwert(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    summe(steuerung, Summe::Kz73);
}

void Pemo_Kz74_Summenwert(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    summe(steuerung, Summe::Kz74);
}

void Pemo_Kz78_Summenwert(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    summe(steuerung, Summe::Kz78);
}

void Pemo_Kz48_Summenplausi(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    summe(steuerung, Summe::Kz48_Summenplausi);
}

void Pemo_Kz83_Summenplausi(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    summe(steuerung, Summe::Kz83_Summenplausi);
}

void Pemo_Jahr_gleich_VZ(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    detail::pruefeJahrGleichVZ(steuerung);
}

void Pemo_Zeitraum_Zukunft(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    detail::pruefeZeitraumZukunft(steuerung);
}

void Pemo_Zeitraum_nicht_beendet(mirtakrules_51_0::IValidatorIntern&, mirtakrules_51_0::MainValidatorController& steuerung, const std::vector<std::int32_t>&) {
    detail::pruefeZeitraumNichtBeendet(steuerung);
}

}  // namespace tarq_pemo_2023
