// What the rules on the return's figures ask of the run's controller, in the form
// the rule templates call it: the presence predicates over lists of single
// references, the sum, value reads, and the comparisons and date parts they use.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "runtime/core/FeldReferenz.h"
#include "runtime/core/IterationState.h"
#include "runtime/core/ValidationResult.h"
#include "runtime/core/WRUDate.h"
#include "runtime/core/WRURationalNumber.h"
#include "runtime/core/WRUString.h"

namespace mirtakrules_51_0 {
class MainValidatorController;
}

namespace tarq_pemo_2023::detail {

using mirtakrules_51_0::FeldReferenz;
using mirtakrules_51_0::IterationState;
using mirtakrules_51_0::ValidationResult;
using mirtakrules_51_0::WRUDate;
using mirtakrules_51_0::WRURationalNumber;
using mirtakrules_51_0::WRUString;

// Holds the controller only for one rule call. The references of these rules are
// never repeatable, so every predicate resolves each one to a single occurrence.
class RegelZugriff {
public:
    explicit RegelZugriff(mirtakrules_51_0::MainValidatorController& steuerung) : steuerung_(steuerung) {}

    void starteRegel(const std::string& pfad, const std::int32_t& schweregrad, bool behalteUsb);
    void meldeErgebnis(const std::string& feld, const IterationState& zustand, const std::string& fehlerId,
                       const std::string& meldung);
    void meldeAusnahme(const std::string& feld, const IterationState& zustand, const std::string& fehlerId,
                       const std::exception& ausnahme);

    // True at the first occurrence with a value or rejected by the formal check, else Unknown.
    ValidationResult istVorhanden(const IterationState& zustand, const std::vector<FeldReferenz>& liste) const;
    // True at the first occurrence without a usable value, else False.
    ValidationResult istLeer(const IterationState& zustand, const std::vector<FeldReferenz>& liste) const;
    // False at the first occurrence with a usable value, else True.
    ValidationResult sindAlleLeer(const IterationState& zustand, const std::vector<FeldReferenz>& liste) const;
    // Absent fields add nothing but leave the sum open; a rejected one makes it undefined.
    WRURationalNumber summe(const IterationState& zustand, const std::vector<FeldReferenz>& liste) const;

    WRURationalNumber getZahl(const IterationState& zustand, const FeldReferenz& referenz) const;
    WRUString getString(const IterationState& zustand, const FeldReferenz& referenz) const;
    WRUDate getDatum(const IterationState& zustand, const FeldReferenz& referenz) const;
    WRUDate heute() const;
    WRUDate getVeranlagungszeitraum() const;

    WRURationalNumber jahr(const WRUDate& datum) const;
    WRURationalNumber monat(const WRUDate& datum) const;
    WRURationalNumber quartal(const WRUDate& datum) const;

    ValidationResult vergleiche(std::int32_t code, const WRURationalNumber& links, const WRURationalNumber& rechts) const;
    ValidationResult vergleiche(std::int32_t code, const WRUDate& links, const WRUDate& rechts) const;
    ValidationResult vergleiche(std::int32_t code, const WRUString& links, const std::string& literal) const;

private:
    std::int32_t zustand(const IterationState& zustand, const FeldReferenz& referenz, bool mitContainern) const;

    mirtakrules_51_0::MainValidatorController& steuerung_;
};

}  // namespace tarq_pemo_2023::detail
