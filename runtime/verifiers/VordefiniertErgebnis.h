// The result of a predefined-type check: either the verifier ran and gave an error
// id (0 valid) that the caller evaluates, or the check has already reported its own
// finding and the caller passes its return code on unchanged.
#pragma once

namespace mirtakrules_51_0 {

class VordefiniertErgebnis {
public:
    // The verifier ran: the return code is 1 and the result is to be evaluated.
    static VordefiniertErgebnis ausFehlerId(int fehlerId) { return {fehlerId, 1, true}; }
    // The check reported itself; `rueckgabe` is the report's code.
    static VordefiniertErgebnis ausRueckgabe(int rueckgabe) { return {0, rueckgabe, false}; }

    int getFehlerId() const { return fehlerId_; }
    int getRueckgabe() const { return rueckgabe_; }
    bool istGeprueft() const { return geprueft_; }

private:
    VordefiniertErgebnis(int fehlerId, int rueckgabe, bool geprueft)
        : fehlerId_(fehlerId), rueckgabe_(rueckgabe), geprueft_(geprueft) {}

    int fehlerId_;
    int rueckgabe_;
    bool geprueft_;
};

}  // namespace mirtakrules_51_0
