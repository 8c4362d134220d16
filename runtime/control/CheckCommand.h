// The base of a validation run: everything the run needs (logger, mode, display
// configuration, rule runner, metadata, data store, character test) and the formal
// check of every payload value before any rule runs.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/control/LegalCharTester.h"
#include "runtime/control/RtDaten.h"
#include "runtime/control/ValidationLogger.h"
#include "runtime/control/ValidierungsModus.h"
#include "runtime/core/RtInternalIdentifier.h"
#include "runtime/data/DarstellungsKonfiguration.h"

namespace mirtakrules_51_0 {

class IDefdatenSteuernummer;
class IFormatDefinition;
class IErgebnis;
class IIdentifier;
class ILogger;
struct IMetaDataValidierung;
struct IValidatorIntern;

class CheckCommand {
public:
    // The runner, the metadata and the logger are not owned; the mode is copied.
    // Display settings with an invalid decimal separator throw
    // UngueltigeDarstellungsInformationException.
    CheckCommand(IValidatorIntern& regeln, const ValidierungsModus& modus, const IMetaDataValidierung& meta,
                 ILogger* logger);
    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;
    virtual ~CheckCommand() = default;

    // Checks every payload entry, reports formal findings (rule kinds 0 and 3 only)
    // and loads the accepted values into the data store.
    void formalePruefung(IErgebnis& ergebnis);
    // A formal finding under the rule "formalePruefung": "<fieldName>" becomes the
    // address's indexed path. Nothing is reported for rule kinds 1 and 2.
    void meldeFehler(IErgebnis& ergebnis, const IIdentifier& adresse, const std::string& fehlerSchluessel,
                     std::string text, bool mitDebugZeile);

    std::int32_t getAnzahlErgebnis2() const { return anzahlErgebnis2_; }
    bool istFormaleFehlerMelden() const { return formaleFehlerMelden_; }

protected:
    using GesammelteWerte = std::map<RtInternalIdentifier, std::pair<std::string, std::string>>;

    ValidationLogger logger_;
    ValidierungsModus modus_;
    DarstellungsKonfiguration darstellung_;
    IValidatorIntern* regeln_;
    const IMetaDataValidierung* meta_;
    RtDaten daten_;
    LegalCharTester zeichenTester_;
    bool formaleFehlerMelden_;
    std::int32_t anzahlErgebnis2_ = 0;
    IDefdatenSteuernummer* steuernummerDefinition_;

private:
    void pruefeFeld(IErgebnis& ergebnis, const IIdentifier& adresse, GesammelteWerte& werte);
    void pruefeGruppe(IErgebnis& ergebnis, const IIdentifier& adresse, GesammelteWerte& werte);
    bool pruefeIndizes(IErgebnis& ergebnis, const IIdentifier& adresse, const std::vector<long>& maxima);
    bool pruefeUsb(IErgebnis& ergebnis, const IIdentifier& adresse, int maxUsb);
    int pruefeWert(IErgebnis& ergebnis, const IIdentifier& adresse, const std::string& wert,
                   const IFormatDefinition* format);
    // maxUsb: the field's sub-area limit, IndexNone for none.
    void sammle(GesammelteWerte& werte, RtInternalIdentifier identifier, int maxUsb, std::string text,
                std::string konvertiert);
    void uebernehmeWerte(GesammelteWerte& werte);
    void meldeUnbekannteFelder(IErgebnis& ergebnis);
    // The catalogue text of the id with its further placeholders filled.
    void melde(IErgebnis& ergebnis, const IIdentifier& adresse, const std::string& fehlerSchluessel,
               int katalogId, const std::vector<std::pair<std::string, std::string>>& platzhalter = {},
               bool mitDebugZeile = true);
};

}  // namespace mirtakrules_51_0
