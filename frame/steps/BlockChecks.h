// The envelope checks of one payload block: its header's Zusatz/Info texts, a
// header value against allowed values, the tax number against the recipient tax
// office, the inserted-flag of its fields, and the recipient against the data
// type's kind of recipient.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "frame/payload/WRUIdentifier.h"
#include "frame/steps/INutzdatenProcessingStep.h"
#include "frame/steps/RequestChecks.h"
#include "frame/steps/StepTypeName.h"

namespace mirtakrules_51_0 {
class IMetaDatenartVZApp;
}

namespace tarq::plugin2::iface {
class ISteuernummerDefinition;
}

namespace tarq::wru2 {

class CheckNdhZusatzInfo : public LeafStep<INutzdatenProcessingStep> {
public:
    ResultCode run(plugin2::iface::IControlData& controlData, WRUDaten& block, const ProcessingContext& context,
                   plugin2::iface::IResultCollector& results) override;
};

class CheckContent : public LeafStep<INutzdatenProcessingStep> {
public:
    // A failed check enters the error into the collector and returns 610001002.
    // The allowed text holds the values separated by ",", ":" or ";".
    CheckContent(std::string name, HeaderWert wert, const std::string& erlaubt, std::int32_t fehlernummer,
                 std::string fehlertext);
    // A failed check returns the code and enters nothing.
    CheckContent(std::string name, HeaderWert wert, const std::string& erlaubt, ResultCode code);
    ResultCode run(plugin2::iface::IControlData& controlData, WRUDaten& block, const ProcessingContext& context,
                   plugin2::iface::IResultCollector& results) override;
    const std::vector<std::string>& getErlaubteWerte() const { return erlaubt_; }

private:
    std::string name_;
    HeaderWert wert_;
    std::vector<std::string> erlaubt_;
    std::int32_t fehlernummer_;
    std::string fehlertext_;
    ResultCode code_;
};

class CheckStNr : public LeafStep<INutzdatenProcessingStep> {
public:
    explicit CheckStNr(WRUIdentifier steuernummer) : steuernummer_(std::move(steuernummer)) {}
    ResultCode run(plugin2::iface::IControlData& controlData, WRUDaten& block, const ProcessingContext& context,
                   plugin2::iface::IResultCollector& results) override;

private:
    WRUIdentifier steuernummer_;
};

class CheckEingefuegtKennzeichen : public LeafStep<INutzdatenProcessingStep> {
public:
    // Not owned; the meta data outlive the step.
    explicit CheckEingefuegtKennzeichen(const mirtakrules_51_0::IMetaDatenartVZApp& meta) : meta_(meta) {}
    ResultCode run(plugin2::iface::IControlData& controlData, WRUDaten& block, const ProcessingContext& context,
                   plugin2::iface::IResultCollector& results) override;

private:
    const mirtakrules_51_0::IMetaDatenartVZApp& meta_;
};

class CheckEmpfaenger : public LeafStep<INutzdatenProcessingStep> {
public:
    // The kind is the first character of the data type's valid receiver; "F" when empty.
    explicit CheckEmpfaenger(const std::string& gueltigerEmpfaenger);
    ResultCode run(plugin2::iface::IControlData& controlData, WRUDaten& block, const ProcessingContext& context,
                   plugin2::iface::IResultCollector& results) override;
    // The recipient value and id (trimmed) against the kind; the definition object
    // may be null only for kinds that do not ask it.
    ResultCode check(const std::string& wert, const std::string& id,
                     const plugin2::iface::ISteuernummerDefinition* defdaten) const;

private:
    std::string art_;
};

}  // namespace tarq::wru2
