// The operations of the rule interface that work on rule values alone: the
// comparisons with their operator codes, the pattern test, date parts, date
// arithmetic and constructions, rounding, and the presence tests on one value.
// The rule controller offers them to the generated rules.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "runtime/core/ValidationResult.h"
#include "runtime/core/WRUDate.h"
#include "runtime/core/WRURationalNumber.h"
#include "runtime/core/WRUString.h"

namespace mirtakrules_51_0 {

class WRUValue;

// Operator code c names the relation under which a rule fires: False when it holds,
// Unknown when it may hold, True when it does not. Codes a type does not accept
// throw std::runtime_error "Fehlerhafte Codeerzeugung: ...".
ValidationResult vergleiche(std::int32_t code, const WRURationalNumber& links, const WRURationalNumber& rechts);
ValidationResult vergleiche(std::int32_t code, const WRUDate& links, const WRUDate& rechts);
ValidationResult vergleiche(std::int32_t code, const WRUString& links, const std::string& rechts);
ValidationResult vergleiche(std::int32_t code, const std::string& links, const WRUString& rechts);
ValidationResult vergleiche(std::int32_t code, const WRUString& links, const WRUString& rechts);

// Code 12 asks for a match, every other code for a mismatch; an empty text gives
// True. The pattern must come from the generated tables (it is cached for good).
ValidationResult pruefeMuster(std::int32_t code, const WRUString& wert, const std::string& muster);

WRURationalNumber jahr(const WRUDate& datum);
WRURationalNumber monat(const WRUDate& datum);
WRURationalNumber tag(const WRUDate& datum);
WRURationalNumber stunde(const WRUDate& datum);
WRURationalNumber minute(const WRUDate& datum);
WRURationalNumber sekunde(const WRUDate& datum);
WRURationalNumber quartal(const WRUDate& datum);

// A shift beyond the calendar throws std::runtime_error, so that it becomes a
// finding of the rule rather than ending the run.
WRUDate plusJahre(const WRUDate& datum, const WRURationalNumber& anzahl);
WRUDate plusMonate(const WRUDate& datum, const WRURationalNumber& anzahl);
WRUDate plusTage(const WRUDate& datum, const WRURationalNumber& anzahl);
WRUDate plusStunden(const WRUDate& datum, const WRURationalNumber& anzahl);
WRUDate plusMinuten(const WRUDate& datum, const WRURationalNumber& anzahl);
WRUDate plusSekunden(const WRUDate& datum, const WRURationalNumber& anzahl);

// The second date minus the first in whole units.
WRURationalNumber jahreZwischen(const WRUDate& erstes, const WRUDate& zweites);
WRURationalNumber monateZwischen(const WRUDate& erstes, const WRUDate& zweites);
WRURationalNumber tageZwischen(const WRUDate& erstes, const WRUDate& zweites);
WRURationalNumber stundenZwischen(const WRUDate& erstes, const WRUDate& zweites);
WRURationalNumber minutenZwischen(const WRUDate& erstes, const WRUDate& zweites);
WRURationalNumber sekundenZwischen(const WRUDate& erstes, const WRUDate& zweites);

WRUDate datum(const WRURationalNumber& tag, const WRURationalNumber& monat, const WRURationalNumber& jahr);
WRUDate datumMitJahrhundert(const WRURationalNumber& tag, const WRURationalNumber& monat,
                            const WRURationalNumber& jahrhundert, const WRURationalNumber& jahrImJahrhundert);
WRUDate uhrzeit(const WRURationalNumber& stunde, const WRURationalNumber& minute, const WRURationalNumber& sekunde);
WRUDate datumUndUhrzeit(const WRUDate& datum, const WRUDate& uhrzeit);
WRUDate nurDatum(const WRUDate& datum);
WRUDate nurUhrzeit(const WRUDate& datum);

WRURationalNumber rundeKaufmaennisch(const WRURationalNumber& zahl, std::int32_t kommastellen);
WRURationalNumber rundeAuf(const WRURationalNumber& zahl, std::int32_t kommastellen);
WRURationalNumber rundeAb(const WRURationalNumber& zahl, std::int32_t kommastellen);
WRURationalNumber betrag(const WRURationalNumber& zahl);

ValidationResult istWertLeer(const WRUValue& wert);
ValidationResult istWertVorhanden(const WRUValue& wert);

// Membership of one field value in a set of allowed values.
ValidationResult istEinerVon(const WRUString& wert, const std::set<WRUString>& menge);
ValidationResult istKeinerVon(const WRUString& wert, const std::set<WRUString>& menge);
// `text` is the field's stored text, read as a plain decimal number.
ValidationResult istEineZahlVon(const std::string& text, const std::set<WRURationalNumber>& menge);
ValidationResult istKeineZahlVon(const std::string& text, const std::set<WRURationalNumber>& menge);

// The values of one row for the uniqueness test, each entry with its presence.
struct ZeilenSchluessel {
    std::vector<std::pair<std::string, bool>> texte;
    std::vector<std::pair<WRURationalNumber, bool>> zahlen;

    bool istLeer() const { return texte.empty() && zahlen.empty(); }
};

// True when the rows differ; Unknown when they agree on every filled position but
// share empty ones; False when they are equal throughout; True when every position
// is a shared gap or either key is empty.
ValidationResult vergleicheZeilenSchluessel(const ZeilenSchluessel& a, const ZeilenSchluessel& b);

}  // namespace mirtakrules_51_0
