// The rule controller a validation run hands to every generated rule: the rule
// interface plus the current rule, the reporting of findings with their message
// placeholders resolved, exceptions of a rule reported as its findings, and the
// host's application conditions.
#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "runtime/control/RuntimeController.h"
#include "runtime/core/ValidationResult.h"

namespace mirtakrules_51_0 {

class CheckCommand;
class RtExternalIdentifier;

class MainValidatorController : public RuntimeController {
public:
    // The command reports the formal findings a rule finds; nothing is owned.
    MainValidatorController(IErgebnis& ergebnis, RtDaten& daten, const ValidationLogger& logger,
                            const ValidierungsModus& modus, const IMetaDataValidierung& meta, CheckCommand& kommando);
    ~MainValidatorController() override = default;

    void regelNichtAusgewertet(const std::string& grund) override;

    // The first call of every rule. behalteUsb: a finding keeps the external sub-area
    // number of its address instead of taking the state's level 0.
    void starteRegel(std::string_view regel, const std::int32_t& schweregrad, bool behalteUsb);
    void meldeErgebnis(const std::string& feldId, const IterationState& zustand, const std::string& fehlerId,
                       const std::string& meldung);
    // The exception's text is reported as it stands; its "$" signs are not tokens.
    void meldeAusnahme(const std::string& feldId, const IterationState& zustand, const std::string& fehlerId,
                       const std::exception& ausnahme);
    // By the current rule's severity: 0 error, 1 hint, any other info.
    void fuegeErgebnisEin(const std::string& fehlerId, const std::string& meldung,
                          const RtExternalIdentifier& adresse);
    // False when the condition's init answers true, else True; a missing or failing
    // condition throws ValidatorException.
    ValidationResult applikationsbedingung(const std::string& name, const RtInternalIdentifier& adresse);
    // Formal finding of a rule (id 85 takes the field's mandatory-field text); the
    // field's value reads as undefined afterwards.
    void meldeFormalenFehler(const std::string& feldId, const IterationState& zustand,
                             const std::string& fehlerSchluessel, std::int32_t fehlerId);
    std::string ersetzePlatzhalter(const std::string& meldung, const IterationState& zustand) const;

    const std::string& getAktuelleRegel() const { return aktuelleRegel_; }
    std::int32_t getSchweregrad() const { return schweregrad_; }

private:
    RtExternalIdentifier meldeAdresse(const std::string& feldId, const IterationState& zustand,
                                      bool usbAusZustand) const;
    std::string loeseToken(const std::string& token, const IterationState& zustand) const;
    std::string loeseIndexToken(const std::string& token, const IterationState& zustand) const;
    std::string loeseReferenz(const std::string& text, const IterationState& zustand) const;
    [[noreturn]] void wirf(const std::string& meldung) const;

    std::string aktuelleRegel_;
    bool behalteUsb_ = false;
    std::int32_t schweregrad_ = 0;
    CheckCommand& kommando_;
};

// Decimal text in the classic locale.
std::string toString(std::int64_t zahl);

}  // namespace mirtakrules_51_0
