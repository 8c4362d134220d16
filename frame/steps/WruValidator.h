// The validation bridge: the per-block step that hands a payload block to the
// generated rules validator with the request's validation mode, reports empty
// contexts as formal errors and turns the findings' counts into a result code.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/payload/WRUDaten.h"
#include "frame/payload/WRUErklDaten.h"
#include "frame/steps/INutzdatenProcessingStep.h"
#include "frame/steps/StepTypeName.h"
#include "runtime/control/IApplikationsBed.h"
#include "runtime/control/IWRValidator.h"

namespace mirtakrules_51_0 {
class IMetaDatenartVZApp;
}

namespace tarq::wru2 {

class ProcessingContext;
class WruErgebnisAdapter;

// Key of the host setting that holds a test date (YYYYMMDDhhmmss) to validate
// against instead of the current time; messages call it 'test.datum'. The module
// holds it only scrambled and unscrambles it once, when it is loaded.
extern const std::string kTestDatumSettingKey;
// Key of the host setting with the comma-separated manufacturer ids whose real
// cases may skip the release-date checks.
inline constexpr const char* kPrivilegierteHerstellerSettingKey = "tarq.wru.privilegierteHersteller";
inline constexpr const char* kFreigabedatumBedingung = "TARQ_DV_Freigabedatum_pruefen";
inline constexpr const char* kOhneFreigabedatumFlag = "TARQ_VALIDIERE_OHNE_FREIGABEDATUM";

// Base of the plug-in's application conditions: the context of the current run,
// set before every run; the pointers are not owned.
class WruApplikationsbedingung : public mirtakrules_51_0::IApplikationsBed {
public:
    void setContext(plugin2::iface::IControlData* controlData, WRUDaten* block, const ProcessingContext* context,
                    WruErgebnisAdapter* ergebnis) {
        controlData_ = controlData;
        block_ = block;
        context_ = context;
        ergebnis_ = ergebnis;
    }
    plugin2::iface::IControlData* getControlData() const { return controlData_; }
    WRUDaten* getBlock() const { return block_; }
    const ProcessingContext* getContext() const { return context_; }
    WruErgebnisAdapter* getErgebnis() const { return ergebnis_; }

private:
    plugin2::iface::IControlData* controlData_ = nullptr;
    WRUDaten* block_ = nullptr;
    const ProcessingContext* context_ = nullptr;
    WruErgebnisAdapter* ergebnis_ = nullptr;
};

// Answers whether the checks of the release date stay active (true) or are
// switched off for this request (false).
class CheckFreigabedatumPruefen : public WruApplikationsbedingung {
public:
    bool init(const mirtakrules_51_0::IDaten& daten, const mirtakrules_51_0::IIdentifier& feld,
              mirtakrules_51_0::FormaleFehlerMenge& scratch, const mirtakrules_51_0::FormaleFehlerMenge& formaleFehler,
              mirtakrules_51_0::ILogger* logger) override;
};

// A block as the result adapter reads it during a run with the empty-context
// check: a container's path reads "x", everything else as the wrapped block.
// It is a copy of the block, made with it: every call answers what the block
// answered then, its values shared with the block's rather than copied. getWert
// (but for containers), createIterator, getIndizierterPfad, getNutzdatenTicket and,
// for a tax case, getPrivateKennnummer ask the wrapped block itself. Nothing may be
// written through it: addWert throws, and the other setters change only the copy.
class WRUDatenWrapper : public WRUDaten {
public:
    WRUDatenWrapper(const WRUDaten& block, const mirtakrules_51_0::IMetaDatenartVZApp* meta);
    std::string getWert(const mirtakrules_51_0::IIdentifier* feld) const override;
    std::string getIndizierterPfad(const mirtakrules_51_0::IIdentifier* feld) const override;
    mirtakrules_51_0::IDatenIterator* createIterator() const override;
    const std::string& getNutzdatenTicket() const override;
    // Throws std::runtime_error.
    void addWert(const mirtakrules_51_0::IIdentifier* feld, std::string wert) override;

private:
    const WRUDaten& block_;
    const mirtakrules_51_0::IMetaDatenartVZApp* meta_;
};

// The same for a tax-case block.
class WRUErklDatenWrapper : public WRUErklDaten {
public:
    WRUErklDatenWrapper(const WRUErklDaten& block, const mirtakrules_51_0::IMetaDatenartVZApp* meta);
    std::string getWert(const mirtakrules_51_0::IIdentifier* feld) const override;
    std::string getIndizierterPfad(const mirtakrules_51_0::IIdentifier* feld) const override;
    mirtakrules_51_0::IDatenIterator* createIterator() const override;
    const std::string& getNutzdatenTicket() const override;
    std::string getPrivateKennnummer(const mirtakrules_51_0::IIdentifier& feld) const override;
    // Throws std::runtime_error.
    void addWert(const mirtakrules_51_0::IIdentifier* feld, std::string wert) override;

private:
    const WRUErklDaten& block_;
    const mirtakrules_51_0::IMetaDatenartVZApp* meta_;
};

class WruValidator : public LeafStep<INutzdatenProcessingStep> {
public:
    // `validator` is not owned and must not be null (std::invalid_argument).
    WruValidator(mirtakrules_51_0::IWRValidator* validator, bool pruefeLeereKontexte);
    // Takes the empty-context flag from the meta data's Q-XML schema version.
    explicit WruValidator(mirtakrules_51_0::IWRValidator* validator);
    WruValidator(const WruValidator&) = delete;
    WruValidator& operator=(const WruValidator&) = delete;

    ResultCode run(plugin2::iface::IControlData& controlData, WRUDaten& block, const ProcessingContext& context,
                   plugin2::iface::IResultCollector& results) override;

    bool pruefeLeereKontexte() const { return pruefeLeereKontexte_; }

private:
    void registriere(const std::string& name, std::unique_ptr<WruApplikationsbedingung> bedingung);

    mirtakrules_51_0::ApplikationsBedingungen bedingungen_;
    std::vector<std::unique_ptr<WruApplikationsbedingung>> handler_;
    mirtakrules_51_0::IWRValidator* validator_;
    bool pruefeLeereKontexte_;
};

}  // namespace tarq::wru2
