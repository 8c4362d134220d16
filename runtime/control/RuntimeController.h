// The rule interface of one check run as the generated rules see it: resolves field
// references at an iteration state, tells whether an occurrence is addressable and
// holds a value, and reads values as strings, numbers and dates with their flags.
#pragma once

#include <cstdint>
#include <string>

#include <boost/date_time/posix_time/ptime.hpp>

#include "runtime/core/RtInternalIdentifier.h"
#include "runtime/core/WRUDate.h"
#include "runtime/core/WRURationalNumber.h"
#include "runtime/core/WRUString.h"

namespace mirtakrules_51_0 {

class FeldReferenz;
class GebundeneFeldReferenz;
class IErgebnis;
class IterationState;
class RtDaten;
class ValidationLogger;
class ValidierungsModus;
struct IMetaDataValidierung;

// State of one addressed occurrence.
inline constexpr std::int32_t FeldzustandMitWert = 0;
inline constexpr std::int32_t FeldzustandOhneWert = 1;
inline constexpr std::int32_t FeldzustandNichtAdressierbar = 2;

class RuntimeController {
public:
    // Nothing is owned; all must outlive the controller.
    RuntimeController(const IMetaDataValidierung& meta, IErgebnis& ergebnis, const ValidationLogger& logger,
                      const ValidierungsModus& modus, RtDaten& daten);
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;
    virtual ~RuntimeController() = default;

    // Called when a rule is skipped, with the reason.
    virtual void regelNichtAusgewertet(const std::string& grund) = 0;

    // A repeatable reference throws std::invalid_argument.
    RtInternalIdentifier getRtInternalIdentifier(const IterationState& zustand, const FeldReferenz& referenz) const;
    // False when the run found the occurrence (or, with mitContainern and outside an
    // H model, one of its groups) formally invalid.
    bool istAdressierbar(const RtInternalIdentifier& identifier, bool mitContainern) const;
    std::int32_t getFeldzustand(const RtInternalIdentifier& identifier, bool mitContainern) const;
    // Lowers the upper bounds to what the run's data hold; whether any was lowered.
    bool begrenzeAufDaten(GebundeneFeldReferenz& referenz) const;

    WRUString getString(const RtInternalIdentifier& identifier) const;
    WRUString getString(const IterationState& zustand, const FeldReferenz& referenz) const;
    // The converted text without flags; "" when not addressable or not stored.
    std::string getText(const RtInternalIdentifier& identifier) const;
    WRURationalNumber getZahl(const RtInternalIdentifier& identifier) const;
    WRURationalNumber getZahl(const IterationState& zustand, const FeldReferenz& referenz) const;
    // As getZahl, without asking for formal errors.
    WRURationalNumber getZahlDirekt(const RtInternalIdentifier& identifier) const;
    WRUDate getDatum(const RtInternalIdentifier& identifier) const;
    WRUDate getDatum(const IterationState& zustand, const FeldReferenz& referenz) const;
    WRUDate getBereichsanfang(const RtInternalIdentifier& identifier) const;
    WRUDate getBereichsende(const RtInternalIdentifier& identifier) const;
    // Code points [start, ende) of the text; the caller guarantees 0 <= start <= ende.
    WRUString getTeilstring(const RtInternalIdentifier& identifier, std::int32_t start, std::int32_t ende) const;
    WRURationalNumber getZahlAusTeilstring(const RtInternalIdentifier& identifier, std::int32_t start,
                                           std::int32_t ende) const;
    WRURationalNumber getZahlAusTeilstring(const IterationState& zustand, const FeldReferenz& referenz,
                                           std::int32_t start, std::int32_t ende) const;
    WRURationalNumber getLaenge(const RtInternalIdentifier& identifier) const;
    WRURationalNumber getLaenge(const IterationState& zustand, const FeldReferenz& referenz) const;
    WRURationalNumber getErsterIndex(const IterationState& zustand, const FeldReferenz& referenz) const;
    WRURationalNumber getLetzterIndex(const IterationState& zustand, const FeldReferenz& referenz) const;

    WRUDate heute() const;
    WRUDate jetzt() const;
    WRUDate getVeranlagungszeitraum() const;
    // Level 0 is the first index level below the sub-area; 1 beyond the stored ones.
    std::int32_t getMaxIndex(std::int32_t ebene) const;
    std::int32_t getMaxLetzteEbene() const;
    std::int32_t getUsbAnzahl() const;
    WRURationalNumber anzahlUsbInstanzen() const;
    WRURationalNumber anzahlInstanzen(const std::string& topElement, std::int32_t usb) const;

    const ValidationLogger& getLogger() const { return logger_; }
    RtDaten& getDaten() const { return daten_; }

protected:
    const IMetaDataValidierung& getMeta() const { return meta_; }
    IErgebnis& getErgebnis() const { return ergebnis_; }
    const ValidierungsModus& getModus() const { return modus_; }

private:
    WRUDate getBereichsdatum(const RtInternalIdentifier& identifier, bool anfang) const;

    const IMetaDataValidierung& meta_;
    IErgebnis& ergebnis_;
    const ValidationLogger& logger_;
    const ValidierungsModus& modus_;
    RtDaten& daten_;
    const boost::posix_time::ptime bezugszeit_;
};

// Takes the text over, both flags cleared.
WRUString alsWRUString(std::string text);

}  // namespace mirtakrules_51_0
