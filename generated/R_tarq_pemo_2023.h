// The data type's rule runner: picks the rule groups by the mode's rule kind and
// calls every rule of a group in its fixed order, timing each one through the
// run's logger. The groups are straight call lists, not tables.
#pragma once

#include <cstdint>
#include <vector>

#include "runtime/control/IValidatorIntern.h"

namespace mirtakrules_51_0 {
class MainValidatorController;
}

namespace tarq_pemo_2023 {

class Meta_tarq_pemo_2023;

class R_tarq_pemo_2023 : public mirtakrules_51_0::IValidatorIntern {
public:
    // The metadata is not owned and not read by the rules.
    explicit R_tarq_pemo_2023(const Meta_tarq_pemo_2023* meta);
    R_tarq_pemo_2023(const R_tarq_pemo_2023&) = delete;
    R_tarq_pemo_2023& operator=(const R_tarq_pemo_2023&) = delete;
    ~R_tarq_pemo_2023() override;

    void init(mirtakrules_51_0::RuntimeController& controller) override;
    // Rule kinds 0 to 3; any other throws std::runtime_error and runs nothing. The
    // controller must be the run's MainValidatorController.
    void runRules(mirtakrules_51_0::RuntimeController& controller,
                  const mirtakrules_51_0::ValidierungsModus& modus) override;

    // The group dispatchers. A rule that lets an exception pass ends the group: its
    // time is not logged and no later rule runs.
    void runPflichtfeldregeln(mirtakrules_51_0::MainValidatorController& c, const std::vector<std::int32_t>& index);
    void runPflichtfeldregelnAlle(mirtakrules_51_0::MainValidatorController& c,
                                  const std::vector<std::int32_t>& index);
    void runFehlerregeln(mirtakrules_51_0::MainValidatorController& c, const std::vector<std::int32_t>& index);
    void runHinweisregeln(mirtakrules_51_0::MainValidatorController& c, const std::vector<std::int32_t>& index);
    void runAlleRegeln(mirtakrules_51_0::MainValidatorController& c, const std::vector<std::int32_t>& index);

private:
    using Gruppe = void (R_tarq_pemo_2023::*)(mirtakrules_51_0::MainValidatorController&,
                                              const std::vector<std::int32_t>&);

    void checkFehler(mirtakrules_51_0::MainValidatorController& c);
    void checkHinweise(mirtakrules_51_0::MainValidatorController& c);
    void checkAlle(mirtakrules_51_0::MainValidatorController& c);
    // Calls the group once for each instance of the root element the data hold.
    void loopRegeln(mirtakrules_51_0::MainValidatorController& c, Gruppe gruppe);

    const Meta_tarq_pemo_2023* meta_;
};

}  // namespace tarq_pemo_2023
