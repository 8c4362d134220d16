// The rule interface of one check run as the generated rules see it: resolves field
// references at an iteration state, tells whether an occurrence is addressable and
// holds a value, and reads values as strings, numbers and dates with their flags.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <boost/date_time/posix_time/ptime.hpp>

#include "runtime/core/RtInternalIdentifier.h"
#include "runtime/core/ValidationResult.h"
#include "runtime/core/WRUDate.h"
#include "runtime/core/WRURationalNumber.h"
#include "runtime/core/WRUString.h"

namespace mirtakrules_51_0 {

template <typename In, typename Out>
class Combiner;
class EinfacheAdresse;
class FeldReferenz;
class GebundeneFeldReferenz;
class IErgebnis;
class IterationState;
class RepetitionNotUniqueErrorCache;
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

    // Presence and emptiness over references (RuntimeControllerVorhanden.cpp).
    ValidationResult istVorhanden(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen) const;
    ValidationResult istLeer(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen) const;
    ValidationResult sindAlleLeer(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen) const;
    ValidationResult sindAlleVorhanden(const IterationState& zustand,
                                       const std::vector<FeldReferenz>& referenzen) const;
    ValidationResult sindAlleOderKeinerVorhanden(const IterationState& zustand,
                                                 const std::vector<FeldReferenz>& referenzen) const;
    ValidationResult hoechstensEinerVorhanden(const IterationState& zustand,
                                              const std::vector<FeldReferenz>& referenzen) const;
    ValidationResult genauEinerVorhanden(const IterationState& zustand,
                                         const std::vector<FeldReferenz>& referenzen) const;
    bool istKeinWertVorhanden(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen) const;
    bool hatEinVorkommenMitWert(GebundeneFeldReferenz& gebunden) const;
    bool hatEinVorkommenNichtLeer(GebundeneFeldReferenz& gebunden) const;

    // Group instances, numbering and rows (RuntimeControllerInstanzen.cpp). An index
    // or sub-area number of 0 is not given; the sub-area number is an internal one.
    ValidationResult istInstanzLeer(const std::string& topElement, std::int32_t index, std::int32_t usb) const;
    ValidationResult istInstanzLeer(const std::string& topElement, std::int32_t index, std::int32_t usb,
                                    const IterationState& zustand, const FeldReferenz& referenz) const;
    ValidationResult istInstanzVorhanden(const std::string& topElement, std::int32_t index, std::int32_t usb) const;
    ValidationResult istInstanzVorhanden(const std::string& topElement, std::int32_t index, std::int32_t usb,
                                         const IterationState& zustand, const FeldReferenz& referenz) const;
    // The codes -6 and -4 resolved through the semantic-index map (-5 when no
    // instance holds the value); any other index unchanged.
    std::int32_t loeseIndexCodeAuf(const std::string& topElement, std::int32_t index, const IterationState& zustand,
                                   const FeldReferenz& referenz) const;
    ValidationResult sindUsbNummernLueckenlos(const std::string& topElement) const;
    ValidationResult sindInstanzNummernLueckenlos(const std::string& topElement, std::int32_t usb) const;
    // The opposite direction: True for second indices with a gap, Unknown for 1 to n.
    ValidationResult hatLueckeInNummern(const IterationState& zustand,
                                        const std::vector<FeldReferenz>& referenzen) const;
    // Unknown when the current row holds values while the row before it is empty.
    ValidationResult zeilenNichtAufsteigend(const IterationState& zustand,
                                            const std::vector<FeldReferenz>& referenzen) const;
    // False, with the rule reported as not evaluated, when a sub-area index field
    // of the payload was wrong.
    bool pruefeUsbIndexFelder();

    // Aggregation over occurrences (RuntimeControllerAggregate.cpp). An overflow
    // throws std::overflow_error, which the calling rule reports as its finding.
    // The combine loop; instantiated for the five combiner kinds.
    template <typename In, typename Out>
    Out combine(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen,
                Combiner<In, Out>& combiner, bool restrict) const;
    WRURationalNumber summe(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen) const;
    WRURationalNumber maxWert(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen) const;
    WRURationalNumber minWert(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen) const;
    WRURationalNumber ersteZahl(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen) const;
    WRUDate maxDatum(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen) const;
    WRUDate minDatum(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen) const;
    WRUDate erstesDatum(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen) const;
    WRUString ersterString(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen) const;
    WRURationalNumber anzahlVerschiedenerZahlen(const IterationState& zustand,
                                                const std::vector<FeldReferenz>& referenzen) const;
    WRURationalNumber anzahlVerschiedenerTexte(const IterationState& zustand,
                                               const std::vector<FeldReferenz>& referenzen) const;
    WRURationalNumber anzahlVerschiedenerDaten(const IterationState& zustand,
                                               const std::vector<FeldReferenz>& referenzen) const;
    WRURationalNumber maxWert(const std::set<WRURationalNumber>& werte) const;
    WRURationalNumber minWert(const std::set<WRURationalNumber>& werte) const;
    WRUDate maxDatum(const std::vector<WRUDate>& werte) const;
    WRUDate minDatum(const std::vector<WRUDate>& werte) const;
    WRURationalNumber anzahlVorhanden(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen) const;
    // Key references with their member references, in the rule's order.
    using Instanzgruppen = std::vector<std::pair<FeldReferenz, std::vector<FeldReferenz>>>;
    // Key combinations in which some member holds a value, each counted once.
    WRURationalNumber anzahlBelegterInstanzen(const IterationState& zustand, const Instanzgruppen& gruppen) const;
    WRURationalNumber anzahlGleicherTexte(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen,
                                          const std::string& text) const;
    WRURationalNumber anzahlGleicherZahlen(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen,
                                           const WRURationalNumber& wert) const;
    WRURationalNumber hoechsterBelegterIndex(const IterationState& zustand,
                                             const std::vector<FeldReferenz>& referenzen) const;
    // Sums the products of the first and the last reference's occurrences in step.
    WRURationalNumber summeDerProdukte(const IterationState& zustand,
                                       const std::vector<FeldReferenz>& referenzen) const;

    // Value-set, distinctness and overlap tests (RuntimeControllerWertemengen.cpp).
    ValidationResult istEinerVon(const IterationState& zustand, const FeldReferenz& referenz,
                                 const std::set<WRUString>& menge) const;
    ValidationResult istKeinerVon(const IterationState& zustand, const FeldReferenz& referenz,
                                  const std::set<WRUString>& menge) const;
    ValidationResult istEineZahlVon(const IterationState& zustand, const FeldReferenz& referenz,
                                    const std::set<WRURationalNumber>& menge) const;
    ValidationResult istKeineZahlVon(const IterationState& zustand, const FeldReferenz& referenz,
                                     const std::set<WRURationalNumber>& menge) const;
    // Whether the reference's field has a number format: values then compare as numbers.
    bool istZahlFeld(const FeldReferenz& referenz) const;
    ValidationResult sindAlleVerschieden(const IterationState& zustand,
                                         const std::vector<FeldReferenz>& referenzen) const;
    // A range bound that is no date throws std::runtime_error, reported by the rule.
    ValidationResult sindZeitraeumeUeberschneidungsfrei(const IterationState& zustand,
                                                        const std::vector<FeldReferenz>& referenzen) const;
    ValidationResult ueberschneidetKeinenZeitraum(const IterationState& zustand, const FeldReferenz& erste,
                                                  const std::vector<FeldReferenz>& referenzen) const;

    // Whether the tested references' values occur among the other references'
    // values, among literal texts, or among prepared sets. Values compare as numbers
    // when the first tested reference's field has a number format; the prepared
    // forms take the number set (used when `numerisch`), the text set, whether the
    // collected values are open, and whether the test is to be skipped.
    ValidationResult einerDerWerteEnthalten(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen,
                                            const std::vector<FeldReferenz>& andere) const;
    ValidationResult einerDerWerteEnthalten(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen,
                                            const std::set<std::string>& texte) const;
    ValidationResult einerDerWerteEnthalten(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen,
                                            const std::set<WRURationalNumber>& zahlen,
                                            const std::set<std::string>& texte, bool offen, bool ueberspringen,
                                            bool numerisch) const;
    ValidationResult keinerDerWerteEnthalten(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen,
                                             const std::vector<FeldReferenz>& andere) const;
    ValidationResult keinerDerWerteEnthalten(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen,
                                             const std::set<std::string>& texte) const;
    ValidationResult keinerDerWerteEnthalten(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen,
                                             const std::set<WRURationalNumber>& zahlen,
                                             const std::set<std::string>& texte, bool offen, bool numerisch) const;
    ValidationResult alleWerteEnthalten(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen,
                                        const std::vector<FeldReferenz>& andere) const;
    ValidationResult alleWerteEnthalten(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen,
                                        const std::set<std::string>& texte) const;
    ValidationResult alleWerteEnthalten(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen,
                                        const std::set<WRURationalNumber>& zahlen, const std::set<std::string>& texte,
                                        bool offen, bool ueberspringen, bool numerisch) const;
    // False when the state's row repeats the values of another row of the group
    // spanned by the layer positions (index positions of the state, 0 the sub-area)
    // and the last layer. The cache is filled by the first call and reused by later
    // calls with the same cache; the index-field paths feed a semantic level.
    ValidationResult sindWiederholungenEindeutig(const IterationState& zustand,
                                                 const std::vector<FeldReferenz>& referenzen,
                                                 const std::vector<std::int32_t>& ebenen,
                                                 RepetitionNotUniqueErrorCache& cache,
                                                 const std::vector<std::string>& indexFeldPfade) const;
    // The stored value checked against a predefined type (a type name outside the
    // seventeen throws std::runtime_error); True for an occurrence without value.
    ValidationResult entsprichtTyp(const IterationState& zustand, const FeldReferenz& referenz,
                                   const std::string& typName) const;
    ValidationResult entsprichtNichtTyp(const IterationState& zustand, const FeldReferenz& referenz,
                                        const std::string& typName) const;
    // Whether the first reference's value is among the table values of the keys;
    // an empty list throws std::out_of_range.
    ValidationResult istTabellenWert(const IterationState& zustand, const std::vector<FeldReferenz>& referenzen,
                                     const std::vector<WRUString>& schluessel) const;

    // Dates read from a text or a field in a date pattern (letters d, M, y).
    WRUDate datumAusText(const std::string& text, const std::string& muster) const;
    // A field date with unknown parts completed for the period start or end.
    WRUDate datumAusFeld(const RtInternalIdentifier& identifier, bool periodenbeginn, const std::string& muster) const;

    // Rounding and absolute value of numbers and of field values.
    WRURationalNumber rundeKaufmaennisch(const WRURationalNumber& zahl, std::int32_t kommastellen) const;
    WRURationalNumber rundeKaufmaennisch(const RtInternalIdentifier& identifier, std::int32_t kommastellen) const;
    WRURationalNumber rundeAuf(const WRURationalNumber& zahl, std::int32_t kommastellen) const;
    WRURationalNumber rundeAuf(const RtInternalIdentifier& identifier, std::int32_t kommastellen) const;
    WRURationalNumber rundeAb(const WRURationalNumber& zahl, std::int32_t kommastellen) const;
    WRURationalNumber rundeAb(const RtInternalIdentifier& identifier, std::int32_t kommastellen) const;
    WRURationalNumber betrag(const WRURationalNumber& zahl) const;
    WRURationalNumber betrag(const RtInternalIdentifier& identifier) const;
    WRURationalNumber betrag(const IterationState& zustand, const FeldReferenz& referenz) const;

    // Time measurement around a rule body, through the run's logger.
    std::int64_t startTime() const;
    void logElapsed(const std::string& label, std::int32_t anzahl, std::int64_t start) const;

    const ValidationLogger& getLogger() const { return logger_; }
    RtDaten& getDaten() const { return daten_; }

protected:
    const IMetaDataValidierung& getMeta() const { return meta_; }
    IErgebnis& getErgebnis() const { return ergebnis_; }
    const ValidierungsModus& getModus() const { return modus_; }

private:
    WRUDate getBereichsdatum(const RtInternalIdentifier& identifier, bool anfang) const;

    // The reads at a simple reference's one address, as at its identifier.
    bool istAdressierbar(const EinfacheAdresse& adresse, bool mitContainern) const;
    std::int32_t getFeldzustand(const EinfacheAdresse& adresse, bool mitContainern) const;
    WRUString getString(const EinfacheAdresse& adresse) const;
    WRURationalNumber getZahl(const EinfacheAdresse& adresse) const;
    WRUDate getDatum(const EinfacheAdresse& adresse) const;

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
