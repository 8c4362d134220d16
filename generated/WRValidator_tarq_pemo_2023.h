// The data type's validator: the frame's entry into the rules run time. It validates
// one payload block per checkAll, answers the data type's metadata and its fixed
// keys. Its set-up runs once per object, on the first call that needs it.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include <boost/any.hpp>

#include "runtime/control/IWRValidator.h"

namespace mirtakrules_51_0 {
class EBilanzMetaDatenartVZApp;
struct IMetaDataValidierung;
}  // namespace mirtakrules_51_0

namespace tarq_pemo_2023 {

class Meta_tarq_pemo_2023;
class R_tarq_pemo_2023;

class WRValidator_tarq_pemo_2023 : public mirtakrules_51_0::IWRValidator {
public:
    // Does no work: the set-up waits for the first checkAll or getMetaDatenartVZApp.
    WRValidator_tarq_pemo_2023();
    WRValidator_tarq_pemo_2023(const WRValidator_tarq_pemo_2023&) = delete;
    WRValidator_tarq_pemo_2023& operator=(const WRValidator_tarq_pemo_2023&) = delete;
    ~WRValidator_tarq_pemo_2023() override;

    // Runs the formal check and the rules of the mode's rule kind. A failing run is
    // logged (when the logger logs errors) and leaves as ValidatorException; one
    // that is none already carries the original text.
    void checkAll(mirtakrules_51_0::IDaten& daten, const mirtakrules_51_0::ApplikationsBedingungen& bedingungen,
                  mirtakrules_51_0::IErgebnis& ergebnis, const mirtakrules_51_0::ValidierungsModus& modus,
                  mirtakrules_51_0::ILogger& logger) override;
    // Never null once the set-up has succeeded; a failing set-up throws.
    mirtakrules_51_0::IMetaDatenartVZApp* getMetaDatenartVZApp() override;
    // The fixed key table; an unknown key throws std::runtime_error.
    boost::any getWert(const std::string& schluessel) override;

private:
    void richteEin();

    // A set-up that throws leaves the flag unset, so the next call tries again.
    std::once_flag eingerichtet_;
    Meta_tarq_pemo_2023* meta_ = nullptr;
    mirtakrules_51_0::IMetaDataValidierung* metaValidierung_ = nullptr;
    std::unique_ptr<R_tarq_pemo_2023> regeln_;
    std::unique_ptr<mirtakrules_51_0::EBilanzMetaDatenartVZApp> eBilanz_;
};

// A new validator, owned by the caller.
const WRValidator_tarq_pemo_2023* ErzeugeWRValidator_tarq_pemo_2023();
// Destroys a validator made by ErzeugeWRValidator_tarq_pemo_2023; null is ignored.
void ReleaseWRValidator_tarq_pemo_2023(const WRValidator_tarq_pemo_2023* validator);

}  // namespace tarq_pemo_2023
