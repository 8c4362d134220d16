/*
 * Gives the rule templates one narrow way to the run's controller. Starting a rule, reporting and
 * reading values pass straight through steuerung_, while date parts and comparisons go to free
 * functions of the runtime. Logic of its own sits in the sum and in the three presence predicates,
 * which stop at the first field that decides.
 */
#include "generated/rules/detail/RegelZugriff.h"

#include "runtime/control/MainValidatorController.h"
#include "runtime/control/RuntimeController.h"
#include "runtime/control/RegelWertOperationen.h"

namespace tarq_pemo_2023::detail {

namespace {

using mirtakrules_51_0::False;
using mirtakrules_51_0::True;
using mirtakrules_51_0::Unknown;

}  // namespace

void RegelZugriff::starteRegel(const std::string& pfad, const std::int32_t& schweregrad, bool behalteUsb) {
    steuerung_.starteRegel(pfad, schweregrad, behalteUsb);
}

void RegelZugriff::meldeErgebnis(const std::string& feld, const IterationState& zustand, const std::string& fehlerId,
                                 const std::string& meldung) {
    steuerung_.meldeErgebnis(feld, zustand, fehlerId, meldung);
}

void RegelZugriff::meldeAusnahme(const std::string& feld, const IterationState& zustand, const std::string& fehlerId,
                                 const std::exception& ausnahme) {
    steuerung_.meldeAusnahme(feld, zustand, fehlerId, ausnahme);
}

// The reference is resolved against the iteration state first, since the controller is asked for
// the state by internal identifier.
std::int32_t RegelZugriff::zustand(const IterationState& z, const FeldReferenz& referenz, bool mitContainern) const {
    return steuerung_.getFeldzustand(steuerung_.getRtInternalIdentifier(z, referenz), mitContainern);
}

// Finding nothing, or an empty list, gives Unknown and not False, so callers must not take it for
// a definite no. The parameter is z because one named zustand would hide the method called in the
// loop.
ValidationResult RegelZugriff::istVorhanden(const IterationState& z, const std::vector<FeldReferenz>& liste) const {
    for (const FeldReferenz& r : liste)
        if (zustand(z, r, true) != mirtakrules_51_0::FeldzustandOhneWert) return True;
    return Unknown;
}

// One field filled and one without a value gives True here but False from sindAlleLeer; an empty
// list gives False here and True there.
ValidationResult RegelZugriff::istLeer(const IterationState& z, const std::vector<FeldReferenz>& liste) const {
    for (const FeldReferenz& r : liste)
        if (zustand(z, r, false) != mirtakrules_51_0::FeldzustandMitWert) return True;
    return False;
}

ValidationResult RegelZugriff::sindAlleLeer(const IterationState& z, const std::vector<FeldReferenz>& liste) const {
    for (const FeldReferenz& r : liste)
        if (zustand(z, r, false) == mirtakrules_51_0::FeldzustandMitWert) return False;
    return True;
}

// An empty list gives the plain 0 the sum starts from. The first identifier that is not
// addressable discards the subtotal: after 100 and 50, such a third field yields the undefined
// number, not 150.
WRURationalNumber RegelZugriff::summe(const IterationState& z, const std::vector<FeldReferenz>& liste) const {
    WRURationalNumber summe(0, false, false, false, false);
    for (const FeldReferenz& r : liste) {
        const auto identifier = steuerung_.getRtInternalIdentifier(z, r);
        if (!steuerung_.istAdressierbar(identifier, false)) return WRURationalNumber(0, true, false, false, false);
        summe = summe + steuerung_.getZahl(identifier);
    }
    return summe;
}

WRURationalNumber RegelZugriff::getZahl(const IterationState& z, const FeldReferenz& referenz) const {
    return steuerung_.getZahl(z, referenz);
}

WRUString RegelZugriff::getString(const IterationState& z, const FeldReferenz& referenz) const {
    return steuerung_.getString(z, referenz);
}

WRUDate RegelZugriff::getDatum(const IterationState& z, const FeldReferenz& referenz) const {
    return steuerung_.getDatum(z, referenz);
}

WRUDate RegelZugriff::heute() const { return steuerung_.heute(); }

WRUDate RegelZugriff::getVeranlagungszeitraum() const { return steuerung_.getVeranlagungszeitraum(); }

// The qualified name is needed here and in the methods below: inside the class, a bare jahr(datum)
// would find this method again and recurse without end.
WRURationalNumber RegelZugriff::jahr(const WRUDate& datum) const { return mirtakrules_51_0::jahr(datum); }

WRURationalNumber RegelZugriff::monat(const WRUDate& datum) const { return mirtakrules_51_0::monat(datum); }

WRURationalNumber RegelZugriff::quartal(const WRUDate& datum) const { return mirtakrules_51_0::quartal(datum); }

ValidationResult RegelZugriff::vergleiche(std::int32_t code, const WRURationalNumber& links,
                                          const WRURationalNumber& rechts) const {
    return mirtakrules_51_0::vergleiche(code, links, rechts);
}

ValidationResult RegelZugriff::vergleiche(std::int32_t code, const WRUDate& links, const WRUDate& rechts) const {
    return mirtakrules_51_0::vergleiche(code, links, rechts);
}

ValidationResult RegelZugriff::vergleiche(std::int32_t code, const WRUString& links, const std::string& literal) const {
    return mirtakrules_51_0::vergleiche(code, links, literal);
}

}  // namespace tarq_pemo_2023::detail
