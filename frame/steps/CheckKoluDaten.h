// The check of a block's Kolu data: whether the data type and the request's test
// marker allow them, the form of the Kolu id, the Verifikations id and every
// reference id, and that each referenced field has a value and may carry one.
#pragma once

#include <string>

#include "frame/steps/INutzdatenProcessingStep.h"
#include "frame/steps/StepTypeName.h"

namespace mirtakrules_51_0 {
class IMetaDatenartVZApp;
}

namespace tarq::wru2 {

class CheckKoluDaten : public LeafStep<INutzdatenProcessingStep> {
public:
    // The test markers are separated by "|"; the meta data are not owned.
    CheckKoluDaten(const mirtakrules_51_0::IMetaDatenartVZApp& meta, bool koluErlaubt, bool nurTestmerkerListe,
                   std::string testmerkerListe)
        : meta_(meta), koluErlaubt_(koluErlaubt), nurTestmerkerListe_(nurTestmerkerListe),
          testmerkerListe_(std::move(testmerkerListe)) {}
    ResultCode run(plugin2::iface::IControlData& controlData, WRUDaten& block, const ProcessingContext& context,
                   plugin2::iface::IResultCollector& results) override;

    // Whether the Kolu id is well formed, its check character included.
    static bool isKoluId(const std::string& koluId);
    // Empty when the id is a UUID of version 4, else the reason.
    static std::string uuidFehler(const std::string& referenzId);

private:
    bool erlaubt(plugin2::iface::IControlData& controlData) const;

    const mirtakrules_51_0::IMetaDatenartVZApp& meta_;
    bool koluErlaubt_;
    bool nurTestmerkerListe_;
    std::string testmerkerListe_;
};

}  // namespace tarq::wru2
