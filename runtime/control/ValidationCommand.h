// One validation run of a payload block: the formal check, the stop test of the
// run's stop mode, and the rules of the requested rule kind. Built, executed once
// and destroyed within one validator call.
#pragma once

#include "runtime/control/CheckCommand.h"
#include "runtime/control/IWRValidator.h"

namespace mirtakrules_51_0 {

class IDaten;

class ValidationCommand : public CheckCommand {
public:
    using CheckCommand::CheckCommand;
    ~ValidationCommand() override = default;

    // Exceptions of the formal check and of the rule runner leave the run; findings
    // reported before stay in the collector.
    void execute(const IDaten& daten, const ApplikationsBedingungen& bedingungen, IErgebnis& ergebnis);
    void runRules(IErgebnis& ergebnis);
    bool continueAfterFormalCheck(IErgebnis& ergebnis) const;
};

}  // namespace mirtakrules_51_0
