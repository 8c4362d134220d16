/*
 * Answers the reads of validation rules against one run's data: a field reference plus iteration
 * state becomes an address, and the value there comes back as a flagged string, number or date.
 * getString is the hub: getZahl, getDatum, the substring and length reads and the rounding of
 * field values build on it. An address hit by a formal error reads as undefined and an empty text
 * as unknown, and those flags travel on into the derived values. References that resolve to an
 * EinfacheAdresse take a shorter path than the full identifier, and both paths must give the same
 * result.
 */
#include "runtime/control/RuntimeController.h"

#include <algorithm>
#include <exception>

#include "runtime/control/RegelWertOperationen.h"
#include "runtime/control/RtDaten.h"
#include "runtime/control/UsbNummerierung.h"
#include "runtime/control/ValidationLogger.h"
#include "runtime/control/ValidierungsModus.h"
#include "runtime/core/FeldReferenz.h"
#include "runtime/core/GebundeneFeldReferenz.h"
#include "runtime/core/IndexCodes.h"
#include "runtime/core/RuntimeStrings.h"
#include "runtime/core/SemanticIndexMap.h"
#include "runtime/core/TeilbekanntesDatum.h"
#include "runtime/data/DarstellungsKonfiguration.h"
#include "runtime/data/FormatDefinitionDatum.h"
#include "runtime/data/FormatDefinitionDatumBereich.h"
#include "runtime/data/FormatDefinitionZahl.h"
#include "runtime/data/IMetaDataValidierung.h"

namespace mirtakrules_51_0 {

namespace bpt = boost::posix_time;

namespace {

// Placeholder time for dates that carry no value; the flags passed beside it tell whether the date
// is unknown or undefined.
const bpt::ptime kKeinDatum{bpt::not_a_date_time};

// Only a number format can forbid negative values.
bool negativErlaubt(const IFormatDefinition* format) {
    // The cast also yields null for a null format, so a path without a format, or with a
    // non-number one, allows negative values.
    const auto* zahl = dynamic_cast<const FormatDefinitionZahl*>(format);
    return zahl == nullptr || zahl->istNegativErlaubt();
}

// A count or length of a read text: open upward when the text is unknown.
WRURationalNumber zahlMitFlagsVon(std::int32_t wert, const WRUString& text) {
    // The flag order differs between the value types: numbers take undefined before unknown, while
    // WRUString and WRUDate take unknown before undefined. Swapping them compiles without
    // complaint, since all are bool.
    return WRURationalNumber(wert, text.isUndefined(), text.isUnknown(), false, false);
}

// Accepts ASCII digits only, so a sign, separator or blank fails the test. An empty text passes,
// because all_of is true for an empty range.
bool nurZiffern(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The path must be that of the field the text came from, since its format decides whether a minus
// sign is acceptable.
WRURationalNumber zahlAus(const WRUString& text, const IMetaDataValidierung& meta, const std::string& pfad) {
    return WRURationalNumber::fromString(text, negativErlaubt(meta.getFormatDefinition(pfad)));
}

// The field's text is read only when its format is a date format.
template <typename Text>
WRUDate datumAus(const IMetaDataValidierung& meta, const std::string& pfad, Text&& leseText) {
    // Null both when the path has no format and when the format is no date format; either way the
    // result is NO_DATE, whatever the field holds.
    const auto* format = dynamic_cast<const FormatDefinitionDatum*>(meta.getFormatDefinition(pfad));
    if (format == nullptr) {
        return NO_DATE;
    }
    const WRUString text = leseText();
    // Unknown and undefined texts are passed on as flags before parsing, so the pattern is applied
    // to real values only.
    if (!text.hasValue()) {
        return WRUDate(kKeinDatum, text.isUnknown(), text.isUndefined());
    }
    TeilbekanntesDatum datum(text.getText(), format->getDatumFormat());
    // The year cannot be completed from a period, so this test has to come before the completion
    // below.
    if (datum.isYearUnknown()) {
        return UNDEFINED_DATE;
    }
    // Only formats that permit unknown parts have them filled in, here with the start of the
    // period. The assessment year is handed to the conversion in either case.
    if (format->istTeilbekannt()) {
        datum.completeForPeriod(DatumErgaenzung::Anfang);
    }
    return WRUDate(datum.toPtimeForPeriod(DatumErgaenzung::Anfang, meta.getVZJahr()), false, false);
}

// Code points [start, ende) of the text with its flags.
WRUString teilstring(const WRUString& text, std::int32_t start, std::int32_t ende) {
    // Bounds outside the text give an empty part instead of an exception, and the flags are kept.
    // For "12345", start 1 and ende 3 give "23", while ende 6 exceeds the length 5 and gives "".
    std::string teil;
    if (text.hasValue() && start >= 0 && ende >= start &&
        static_cast<std::size_t>(ende) <= utf8Length(text.getText())) {
        teil = utf8Substring(text.getText(), static_cast<std::size_t>(start), static_cast<std::size_t>(ende - start));
    }
    return WRUString(std::move(teil), text.isUnknown(), text.isUndefined());
}

// A part holding anything but digits counts as 0 rather than as an error: "23" becomes 23, "2a"
// becomes 0. The flags of the text still reach the number, so an unknown part stays unknown.
WRURationalNumber zahlAusTeil(const WRUString& teil) {
    const RationalNumber wert =
        nurZiffern(teil.getText()) ? RationalNumber(std::string_view(teil.getText())) : RationalNumber(0);
    return WRURationalNumber(wert, teil.isUndefined(), teil.isUnknown(), false, false);
}

// Counts code points, not bytes: "Größe" has length 5 although it takes 7 bytes in UTF-8. This
// matches the unit of the bounds in teilstring.
WRURationalNumber laengeVon(const WRUString& text) {
    return zahlMitFlagsVon(static_cast<std::int32_t>(utf8Length(text.getText())), text);
}

}  // namespace

// The reference time is copied here once, so heute and jetzt return the same moment for the
// controller's whole life, however long the run takes.
RuntimeController::RuntimeController(const IMetaDataValidierung& meta, IErgebnis& ergebnis,
                                     const ValidationLogger& logger, const ValidierungsModus& modus, RtDaten& daten)
    : meta_(meta), ergebnis_(ergebnis), logger_(logger), modus_(modus), daten_(daten),
      bezugszeit_(modus.validierungsDatum) {}

RtInternalIdentifier RuntimeController::getRtInternalIdentifier(const IterationState& zustand,
                                                                const FeldReferenz& referenz) const {
    return resolveSingleIdentifier(referenz, zustand);
}

bool RuntimeController::istAdressierbar(const RtInternalIdentifier& identifier, bool mitContainern) const {
    return isFormallyValid(identifier, daten_, mitContainern && !meta_.istHModell());
}

std::int32_t RuntimeController::getFeldzustand(const RtInternalIdentifier& identifier, bool mitContainern) const {
    if (!istAdressierbar(identifier, mitContainern)) {
        return FeldzustandNichtAdressierbar;
    }
    // Addressability is decided first: a stored value with a formal error reports
    // FeldzustandNichtAdressierbar, never FeldzustandMitWert.
    return daten_.hatWert(identifier) ? FeldzustandMitWert : FeldzustandOhneWert;
}

// As for the address's identifier, whose semantic index is none.
bool RuntimeController::istAdressierbar(const EinfacheAdresse& adresse, bool mitContainern) const {
    const AdressSicht sicht = adresse.sicht();
    // The metadata are asked about the H model only when a group's mark would count.
    return !daten_.hatFormalenFehler(sicht, false) &&
           !(mitContainern && daten_.istContainerMitFormalemFehler(sicht) && !meta_.istHModell());
}

std::int32_t RuntimeController::getFeldzustand(const EinfacheAdresse& adresse, bool mitContainern) const {
    if (!istAdressierbar(adresse, mitContainern)) {
        return FeldzustandNichtAdressierbar;
    }
    // Tests storage, not content: a stored value whose converted text is empty counts as
    // FeldzustandMitWert here, while getString reports it as unknown.
    return daten_.finde(adresse.sicht()) != nullptr ? FeldzustandMitWert : FeldzustandOhneWert;
}

// Works in two steps, since the sub-area bound at position 0 depends on the top element of the
// path, while the index levels from position 1 on are bounded by the data themselves. The
// reference is changed in place.
bool RuntimeController::begrenzeAufDaten(GebundeneFeldReferenz& referenz) const {
    const std::string top = erstesPfadelement(meta_.getPfadName(referenz.getPfad()));
    const bool usbGesenkt = referenz.begrenzeBis(0, daten_.getMaxUsbNummer({top}));
    // The call stands left of the || on purpose: with usbGesenkt first, a lowered sub-area bound
    // would short-circuit it and leave the index levels unbounded.
    return referenz.begrenzeAufDaten(daten_, 1) || usbGesenkt;
}

WRUString RuntimeController::getString(const RtInternalIdentifier& identifier) const {
    if (!istAdressierbar(identifier, false)) {
        // Undefined means the field may not be read because of a formal error; unknown, below,
        // means it may be read but yields no text. Rules depend on this difference.
        return UNDEFINED_STRING;
    }
    std::string text = daten_.getWertKonvertiert(identifier);
    return text.empty() ? UNKNOWN_STRING : alsWRUString(std::move(text));
}

// Same outcome as the identifier overload, but it looks the value up once and applies the
// address's attribute to it itself, where the other relies on getWertKonvertiert. A change to one
// overload has to be made in the other.
WRUString RuntimeController::getString(const EinfacheAdresse& adresse) const {
    if (!istAdressierbar(adresse, false)) {
        return UNDEFINED_STRING;
    }
    const RtDaten::Wert* wert = daten_.finde(adresse.sicht());
    std::string text =
        wert == nullptr ? std::string() : daten_.wendeAttributAn(adresse.getPfad(), adresse.getAttribut(), wert->second);
    return text.empty() ? UNKNOWN_STRING : alsWRUString(std::move(text));
}

WRUString RuntimeController::getString(const IterationState& zustand, const FeldReferenz& referenz) const {
    EinfacheAdresse adresse;
    // loeseAuf returns false when the reference does not reduce to one simple address; only then
    // is the full identifier built, which throws for a repeatable reference.
    return adresse.loeseAuf(referenz, zustand) ? getString(adresse)
                                               : getString(getRtInternalIdentifier(zustand, referenz));
}

std::string RuntimeController::getText(const RtInternalIdentifier& identifier) const {
    return istAdressierbar(identifier, false) ? daten_.getWertKonvertiert(identifier)
                                              : std::string();
}

WRURationalNumber RuntimeController::getZahl(const RtInternalIdentifier& identifier) const {
    return zahlAus(getString(identifier), meta_, identifier.getPfad());
}

WRURationalNumber RuntimeController::getZahl(const EinfacheAdresse& adresse) const {
    return zahlAus(getString(adresse), meta_, adresse.getPfad());
}

WRURationalNumber RuntimeController::getZahl(const IterationState& zustand, const FeldReferenz& referenz) const {
    return zahlAus(getString(zustand, referenz), meta_, referenz.getPfad());
}

// Skips istAdressierbar, so a formally invalid occurrence still delivers its stored number and the
// text handed on is never the undefined one. An empty text still reads as unknown.
WRURationalNumber RuntimeController::getZahlDirekt(const RtInternalIdentifier& identifier) const {
    std::string text = daten_.getWertKonvertiert(identifier);
    const WRUString wert = text.empty() ? UNKNOWN_STRING : alsWRUString(std::move(text));
    return WRURationalNumber::fromString(wert, negativErlaubt(meta_.getFormatDefinition(identifier.getPfad())));
}

WRUDate RuntimeController::getDatum(const RtInternalIdentifier& identifier) const {
    // The read is passed as a lambda so that datumAus can check the format first and skip the
    // lookup for fields that are no dates.
    return datumAus(meta_, identifier.getPfad(), [&] { return getString(identifier); });
}

WRUDate RuntimeController::getDatum(const EinfacheAdresse& adresse) const {
    return datumAus(meta_, adresse.getPfad(), [&] { return getString(adresse); });
}

WRUDate RuntimeController::getDatum(const IterationState& zustand, const FeldReferenz& referenz) const {
    return datumAus(meta_, referenz.getPfad(), [&] { return getString(zustand, referenz); });
}

WRUDate RuntimeController::getBereichsanfang(const RtInternalIdentifier& identifier) const {
    return getBereichsdatum(identifier, true);
}

WRUDate RuntimeController::getBereichsende(const RtInternalIdentifier& identifier) const {
    return getBereichsdatum(identifier, false);
}

// Shared by getBereichsanfang and getBereichsende. The text is split into two partial dates, the
// wanted side is picked, its missing parts are completed towards the same boundary, and the result
// is converted.
WRUDate RuntimeController::getBereichsdatum(const RtInternalIdentifier& identifier, bool anfang) const {
    const IFormatDefinition* format = meta_.getFormatDefinition(identifier.getPfad());
    if (format == nullptr) {
        return NO_DATE;
    }
    const WRUString text = getString(identifier);
    // Tested before the date format, unlike in datumAus: a non-date field without a value
    // therefore returns a flagged date here, and NO_DATE only when it holds one.
    if (!text.hasValue()) {
        return WRUDate(kKeinDatum, text.isUnknown(), text.isUndefined());
    }
    // Any other format reads as a range without separator: both sides the whole text.
    const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(format);
    // A range format has to be a FormatDefinitionDatum as well, because the pattern for both sides
    // is taken from this pointer.
    const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(format);
    if (datum == nullptr) {
        return NO_DATE;
    }
    const std::int32_t jahr = meta_.getVZJahr();
    const DarstellungsKonfiguration darstellung(meta_.getDezimaltrenner(), modus_.darstellungsInformation, jahr);
    const std::string& muster = datum->getDatumFormat();
    auto seiten = splitDatumBereich(text.getText(), bereich != nullptr ? bereich->getTrenner() : std::string(),
                                    muster, darstellung.istDatumKonvertierbar(muster), jahr,
                                    bereich != nullptr ? bereich->getBereichOption() : kBereichOhneJahreswechsel);
    const DatumErgaenzung grenze = toDatumErgaenzung(anfang);
    // The numeric value of the enum doubles as the position in the split result, so renumbering
    // DatumErgaenzung would pick the wrong side.
    TeilbekanntesDatum& seite = seiten[static_cast<std::size_t>(value(grenze))];
    seite.completeForPeriod(grenze);
    return WRUDate(seite.toPtimeForPeriod(grenze, jahr), false, false);
}

WRUString RuntimeController::getTeilstring(const RtInternalIdentifier& identifier, std::int32_t start,
                                           std::int32_t ende) const {
    return teilstring(getString(identifier), start, ende);
}

WRURationalNumber RuntimeController::getZahlAusTeilstring(const RtInternalIdentifier& identifier, std::int32_t start,
                                                          std::int32_t ende) const {
    return zahlAusTeil(getTeilstring(identifier, start, ende));
}

WRURationalNumber RuntimeController::getZahlAusTeilstring(const IterationState& zustand, const FeldReferenz& referenz,
                                                          std::int32_t start, std::int32_t ende) const {
    return zahlAusTeil(teilstring(getString(zustand, referenz), start, ende));
}

WRURationalNumber RuntimeController::getLaenge(const RtInternalIdentifier& identifier) const {
    return laengeVon(getString(identifier));
}

WRURationalNumber RuntimeController::getLaenge(const IterationState& zustand, const FeldReferenz& referenz) const {
    return laengeVon(getString(zustand, referenz));
}

// Requires a stored, addressable value, whereas getLetzterIndex does not. An identifier without
// indices gives undefined, which also keeps front() off an empty list.
WRURationalNumber RuntimeController::getErsterIndex(const IterationState& zustand,
                                                    const FeldReferenz& referenz) const {
    const RtInternalIdentifier identifier = getRtInternalIdentifier(zustand, referenz);
    if (getFeldzustand(identifier, false) != FeldzustandMitWert || identifier.getIndices().empty()) {
        return UNDEFINED_NUMBER;
    }
    return WRURationalNumber(identifier.getIndices().front(), false, false, false, false);
}

WRURationalNumber RuntimeController::getLetzterIndex(const IterationState& zustand,
                                                     const FeldReferenz& referenz) const {
    // The last index may be a semantic code, so it is resolved to a real position first.
    // IndexNotFound is itself a number and would otherwise be returned as if it were an index.
    const RtInternalIdentifier aufgeloest = daten_.resolveSemanticIndex(getRtInternalIdentifier(zustand, referenz));
    if (aufgeloest.getIndices().empty() || aufgeloest.getIndices().back() == IndexNotFound) {
        return UNDEFINED_NUMBER;
    }
    return WRURationalNumber(aufgeloest.getIndices().back(), false, false, false, false);
}

WRUDate RuntimeController::heute() const {
    // Cuts the time of day: 14:30 on a given day becomes 00:00 of that day, so comparisons with
    // dates work by day. A special value such as not_a_date_time has no calendar date to cut to
    // and is passed through.
    return WRUDate(bezugszeit_.is_special() ? bezugszeit_ : bpt::ptime(bezugszeit_.date()), false, false);
}

WRUDate RuntimeController::jetzt() const {
    return WRUDate(bezugszeit_, false, false);
}

WRUDate RuntimeController::getVeranlagungszeitraum() const {
    return WRUDate(meta_.getVZBeginn(), false, false);
}

std::int32_t RuntimeController::getMaxIndex(std::int32_t ebene) const {
    // A negative level answers 1 and must be caught before the cast, which would turn -1 into a
    // huge unsigned level.
    return ebene < 0 ? 1 : daten_.getMaxIndexDerEbene(static_cast<std::size_t>(ebene));
}

std::int32_t RuntimeController::getMaxLetzteEbene() const {
    return daten_.getMaxLetzteEbene();
}

std::int32_t RuntimeController::getUsbAnzahl() const {
    // Position 0 is the sub-area, so this is a highest number. anzahlUsbInstanzen asks the data
    // for a count instead, and the two need not agree.
    return daten_.getMaxIndex(0);
}

WRURationalNumber RuntimeController::anzahlUsbInstanzen() const {
    // The third argument marks the count as unknown, the same flag zahlMitFlagsVon sets for an
    // unknown text: the number is open upward, not exact. anzahlInstanzen does the same.
    return WRURationalNumber(daten_.getAnzahlUsb(), false, true, false, false);
}

WRURationalNumber RuntimeController::anzahlInstanzen(const std::string& topElement, std::int32_t usb) const {
    return WRURationalNumber(daten_.getAnzahlInstanzen(topElement, usb), false, true, false, false);
}

// Takes the assessment year into the conversion through toPtimeWithYear. Exceptions are not caught
// here, in contrast to datumAusFeld, so they reach the calling rule.
WRUDate RuntimeController::datumAusText(const std::string& text, const std::string& muster) const {
    if (text.empty()) {
        return NO_DATE;
    }
    TeilbekanntesDatum datum(text, muster);
    if (!datum.hasParts()) {
        return NO_DATE;
    }
    return WRUDate(datum.toPtimeWithYear(meta_.getVZJahr()), false, false);
}

// Parses with the caller's pattern and ignores the field's own format, so it also works for fields
// whose format is no date format.
WRUDate RuntimeController::datumAusFeld(const RtInternalIdentifier& identifier, bool periodenbeginn,
                                        const std::string& muster) const {
    const WRUString text = getString(identifier);
    if (text.isUnknown() || text.isUndefined()) {
        return WRUDate(kKeinDatum, text.isUnknown(), text.isUndefined());
    }
    TeilbekanntesDatum datum(text.getText(), muster);
    // Asked before hasParts, so a text with an unknown year gives the undefined date rather than
    // NO_DATE.
    if (datum.isYearUnknown()) {
        return UNDEFINED_DATE;
    }
    if (!datum.hasParts()) {
        return NO_DATE;
    }
    try {
        // Completion has to precede toPtime, which is given neither a period nor a year to fill
        // gaps with.
        datum.completeForPeriod(toDatumErgaenzung(periodenbeginn));
        return WRUDate(datum.toPtime(), false, false);
    } catch (const std::exception&) {
        // A text the pattern does not fit reads as no date, as every date of a field does.
        return NO_DATE;
    }
}

// The namespace qualifier is needed here and in the number overloads below: inside the class the
// member hides the free function of the same name, and an unqualified call would recurse without
// end.
WRURationalNumber RuntimeController::rundeKaufmaennisch(const WRURationalNumber& zahl, std::int32_t k) const {
    return mirtakrules_51_0::rundeKaufmaennisch(zahl, k);
}
// The field overloads read through getZahl, so the flags of an unreadable or empty field enter the
// rounding together with the number.
WRURationalNumber RuntimeController::rundeKaufmaennisch(const RtInternalIdentifier& identifier, std::int32_t k) const {
    return mirtakrules_51_0::rundeKaufmaennisch(getZahl(identifier), k);
}
WRURationalNumber RuntimeController::rundeAuf(const WRURationalNumber& zahl, std::int32_t k) const {
    return mirtakrules_51_0::rundeAuf(zahl, k);
}
WRURationalNumber RuntimeController::rundeAuf(const RtInternalIdentifier& identifier, std::int32_t k) const {
    return mirtakrules_51_0::rundeAuf(getZahl(identifier), k);
}
WRURationalNumber RuntimeController::rundeAb(const WRURationalNumber& zahl, std::int32_t k) const {
    return mirtakrules_51_0::rundeAb(zahl, k);
}
WRURationalNumber RuntimeController::rundeAb(const RtInternalIdentifier& identifier, std::int32_t k) const {
    return mirtakrules_51_0::rundeAb(getZahl(identifier), k);
}
WRURationalNumber RuntimeController::betrag(const WRURationalNumber& zahl) const {
    return mirtakrules_51_0::betrag(zahl);
}
WRURationalNumber RuntimeController::betrag(const RtInternalIdentifier& identifier) const {
    return mirtakrules_51_0::betrag(getZahl(identifier));
}
WRURationalNumber RuntimeController::betrag(const IterationState& zustand, const FeldReferenz& referenz) const {
    return mirtakrules_51_0::betrag(getZahl(zustand, referenz));
}

// The returned value is meant to be handed back unchanged as start to logElapsed; both go through
// the same logger, so they share its clock and unit.
std::int64_t RuntimeController::startTime() const {
    return logger_.startZeit();
}

void RuntimeController::logElapsed(const std::string& label, std::int32_t anzahl, std::int64_t start) const {
    logger_.logDauerMitAnzahl(label, anzahl, start);
}

// Clears both flags even for an empty text, which is why the readers above test for empty first
// and return UNKNOWN_STRING themselves.
WRUString alsWRUString(std::string text) {
    return WRUString(std::move(text), false, false);
}

}  // namespace mirtakrules_51_0
