// The two steps that change data: the split of Kennzahl 09 into the adviser and
// client fields of a block, with the check of its software manufacturer, and the
// recipient of the first block, as a Land code, written into the request's
// transfer-header data.
#pragma once

#include <string>

#include "frame/payload/WRUIdentifier.h"
#include "frame/steps/INutzdatenProcessingStep.h"
#include "frame/steps/IProcessingStep.h"
#include "frame/steps/StepTypeName.h"

namespace tarq::wru2 {

class AnreichernKennzahl09 : public LeafStep<INutzdatenProcessingStep> {
public:
    static constexpr const char* kBeraterName = "/Anmeldungssteuern/Steuerfall/Berater/Name";
    static constexpr const char* kBeraterBezeichnung = "/Anmeldungssteuern/Steuerfall/Berater/Bezeichnung";
    static constexpr const char* kBeraterTelefon = "/Anmeldungssteuern/Steuerfall/Berater/Telefon";
    static constexpr const char* kMandantName = "/Anmeldungssteuern/Steuerfall/Mandant/Name";

    explicit AnreichernKennzahl09(WRUIdentifier kennzahl09) : kennzahl09_(std::move(kennzahl09)) {}
    ResultCode run(plugin2::iface::IControlData& controlData, WRUDaten& block, const ProcessingContext& context,
                   plugin2::iface::IResultCollector& results) override;

private:
    WRUIdentifier kennzahl09_;
};

class AnreichernEmpfaenger : public LeafStep<IProcessingStep> {
public:
    ResultCode run(plugin2::iface::IRequest& request, const ProcessingContext& context,
                   plugin2::iface::IResultCollector& results) override;
};

}  // namespace tarq::wru2
