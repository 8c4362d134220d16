// The generated rule runner as a validation run sees it: init() once per run, right
// before runRules(), which runs the rules of the mode's rule kind.
#pragma once

namespace mirtakrules_51_0 {

class RuntimeController;
class ValidierungsModus;

struct IValidatorIntern {
    virtual ~IValidatorIntern() = default;

    virtual void init(RuntimeController& controller) = 0;
    virtual void runRules(RuntimeController& controller, const ValidierungsModus& modus) = 0;
};

}  // namespace mirtakrules_51_0
