#include "generated/rules/detail/RegelZugriff.h"

#include <stdexcept>

#include "runtime/control/MainValidatorController.h"
#include "runtime/control/RuntimeController.h"
#include "runtime/core/Comparisons.h"

namespace tarq_pemo_2023::detail {

namespace {

using mirtakrules_51_0::False;
using mirtakrules_51_0::True;
using mirtakrules_51_0::Unknown;

// A date part as a number: undefined stays undefined, an unknown date may be any value.
WRURationalNumber datumsTeil(const WRUDate& datum, std::int32_t wert) {
    if (datum.isUndefined()) return WRURationalNumber(0, true, false, false, false);
    if (datum.isUnknown()) return WRURationalNumber(0, false, true, true, false);
    return WRURationalNumber(datum.hasValue() ? wert : 0, false, false, false, false);
}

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

std::int32_t RegelZugriff::zustand(const IterationState& z, const FeldReferenz& referenz, bool mitContainern) const {
    return steuerung_.getFeldzustand(steuerung_.getRtInternalIdentifier(z, referenz), mitContainern);
}

ValidationResult RegelZugriff::istVorhanden(const IterationState& z, const std::vector<FeldReferenz>& liste) const {
    for (const FeldReferenz& r : liste)
        if (zustand(z, r, true) != mirtakrules_51_0::FeldzustandOhneWert) return True;
    return Unknown;
}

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

WRURationalNumber RegelZugriff::jahr(const WRUDate& datum) const {
    return datumsTeil(datum, datum.hasValue() ? static_cast<std::int32_t>(datum.getWert().date().year()) : 0);
}

WRURationalNumber RegelZugriff::monat(const WRUDate& datum) const {
    return datumsTeil(datum, datum.hasValue() ? static_cast<std::int32_t>(datum.getWert().date().month()) : 0);
}

WRURationalNumber RegelZugriff::quartal(const WRUDate& datum) const {
    const WRURationalNumber m = monat(datum);
    const std::int64_t n = m.toInt();
    return WRURationalNumber(static_cast<std::int32_t>(n == 0 ? 0 : (n - 1) / 3 + 1), m.isUndefined(),
                             m.mayBeGreater(), m.mayBeSmaller(), false);
}

ValidationResult RegelZugriff::vergleiche(std::int32_t code, const WRURationalNumber& links,
                                          const WRURationalNumber& rechts) const {
    return mirtakrules_51_0::compareNumbers(code, links, rechts);
}

ValidationResult RegelZugriff::vergleiche(std::int32_t code, const WRUDate& links, const WRUDate& rechts) const {
    if (code < 0 || code > 5)
        throw std::runtime_error("Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" +
                                 std::to_string(code) + ">");
    bool gilt = false;
    if (links.hasValue() && rechts.hasValue()) {
        const auto& l = links.getWert();
        const auto& r = rechts.getWert();
        const bool relationen[] = {l > r, l != r, l < r, l == r, l >= r, l <= r};
        gilt = relationen[code];
    }
    if (!gilt || links.isUndefined() || rechts.isUndefined()) return True;
    return links.isUnknown() || rechts.isUnknown() ? Unknown : False;
}

ValidationResult RegelZugriff::vergleiche(std::int32_t code, const WRUString& links, const std::string& literal) const {
    if (code == 0 || code == 2 || code == 4 || code == 5)
        throw std::runtime_error(
            "Fehlerhafte Codeerzeugung: Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    if (code != 1 && code != 3)
        throw std::runtime_error("Fehlerhafte Codeerzeugung: Unbekannter Vergleichsoperator <" +
                                 std::to_string(code) + ">");
    if (links.isUnknown() || links.isUndefined()) return True;
    const std::string& text = links.getText();
    if (text.empty() || literal.empty()) return True;
    return (code == 3) == (text == literal) ? False : True;
}

}  // namespace tarq_pemo_2023::detail
