// A check-digit procedure of tax numbers as the host's definition data describe it:
// the procedure's name with one factor (and, for some procedures, one summand) per digit.
#pragma once

#include <string>
#include <vector>

namespace mirtakrules_51_0 {

class IPruefziffernverfahrenDefinition {
public:
    virtual ~IPruefziffernverfahrenDefinition() = default;

    // "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or "11er-Verfahren-NRW".
    virtual const std::string& getName() const = 0;
    // One factor per digit position 1 to 12 of the stored form.
    virtual const std::vector<int>& getFaktoren() const = 0;
    // Summands per digit position; read by "2er-Verfahren" only.
    virtual const std::vector<int>& getSummanden() const = 0;
};

}  // namespace mirtakrules_51_0
