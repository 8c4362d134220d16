// The check of one value against its field format: the value, its address, where
// findings go and what the formats read while checking. Also the one way in which
// a format reports a formal finding, with the catalogue lookups and field names.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace mirtakrules_51_0 {

class DarstellungsKonfiguration;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IIdentifier;
class ValidationLogger;

class FeldPruefKontext {
public:
    // Findings are not passed to the collector when `stumm` is set; the result
    // codes stay the same. Everything but the value is borrowed.
    FeldPruefKontext(std::string wert, const IIdentifier* identifier, IErgebnis* ergebnis, bool stumm,
                     const DarstellungsKonfiguration* darstellung,
                     const IDefdatenSteuernummer* steuernummerDefinition, ValidationLogger* logger,
                     const IDaten* daten)
        : wert_(std::move(wert)), identifier_(identifier), ergebnis_(ergebnis), stumm_(stumm),
          darstellung_(darstellung), steuernummerDefinition_(steuernummerDefinition), logger_(logger),
          daten_(daten) {}

    const std::string& getWert() const { return wert_; }
    const IIdentifier* getIdentifier() const { return identifier_; }
    IErgebnis* getErgebnis() const { return ergebnis_; }
    bool istStumm() const { return stumm_; }
    const DarstellungsKonfiguration* getDarstellung() const { return darstellung_; }
    // The host's tax-number definition data; may be null.
    const IDefdatenSteuernummer* getDaten() const { return steuernummerDefinition_; }
    ValidationLogger* getLogger() const { return logger_; }
    const IDaten* getNutzdaten() const { return daten_; }

private:
    std::string wert_;
    const IIdentifier* identifier_;
    IErgebnis* ergebnis_;
    bool stumm_;
    const DarstellungsKonfiguration* darstellung_;
    const IDefdatenSteuernummer* steuernummerDefinition_;
    ValidationLogger* logger_;
    const IDaten* daten_;
};

// Catalogue text of a run-time formal error id, placeholders in run-time form
// ("$<fieldName>$", "<minLength>", ...); an id the catalogue lacks throws.
std::string fehlerText(int id);
// Catalogue text by error key and verifier id.
std::string fehlerTextZuSchluessel(const std::string& fehlerSchluessel, int id);

// The address's indexed path in the payload, as messages show it.
std::string feldname(const IDaten* daten, const IIdentifier* identifier);
// Every "<fieldName>" replaced by the indexed path.
std::string fuelleFeldname(const std::string& text, const IDaten* daten, const IIdentifier* identifier);
// "$Feld.Wert$" by the value first, then "$Feld$" by "$" + indexed path + "$".
std::string ersetzeFeldPlatzhalter(const std::string& text, const IDaten* daten,
                                   const IIdentifier* identifier, const std::string& wert);
std::string ersetzeFeldPlatzhalter(const std::string& text, const FeldPruefKontext& kontext);

// Fills the field name into the text and reports it under the key; 2 for the
// hint-grade key "testIDNummer", else 1.
int meldeFormalenFehler(const std::string& fehlerSchluessel, const std::string& text,
                        const FeldPruefKontext& kontext);
// Reports a length (in characters) below the minimum or above the maximum, each
// bound ignored when not positive; the minimum wins. 0 when the length fits.
int pruefeLaenge(std::int64_t laenge, std::int32_t minLaenge, std::int32_t maxLaenge,
                 const FeldPruefKontext& kontext);
// Adds the finished text as an error of the rule "formalePruefung" unless `stumm`.
int meldeAnErgebnis(IErgebnis* ergebnis, const std::string& fehlerSchluessel, const IIdentifier* identifier,
                    const std::string& text, bool stumm);

}  // namespace mirtakrules_51_0
