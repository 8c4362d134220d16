// The run time's view of the host's tax-number definition data: per federal state the
// display format, the tax offices, the check-digit procedure and the excluded patterns.
// A returned reference stays valid until the next call of the same operation on the same object.
#pragma once

#include <string>
#include <vector>

namespace mirtakrules_51_0 {

class IFormatierung;
class IPruefziffernverfahrenDefinition;

class IDefdatenSteuernummer {
public:
    virtual ~IDefdatenSteuernummer() = default;

    // State numbers are the two-digit Bundeslandnummer (first two digits of the stored form).
    virtual const IFormatierung& getFormatierung(int bundeslandnummer) = 0;
    // Whether the four-digit tax office exists.
    virtual bool istGueltigeBundesfinanzamtsnummer(int bundesfinanzamtsnummer) = 0;
    virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(
        int bundeslandnummer, int bundesfinanzamtsnummer, int bezirksnummer) = 0;
    virtual std::string getLaenderkuerzel(int bundesfinanzamtsnummer) = 0;
    // Whole-value patterns of numbers that the state excludes.
    virtual const std::vector<std::string>& getNegativmuster(int bundeslandnummer) = 0;
    virtual bool istGueltigesLaenderkuerzel(const std::string& laenderkuerzel) = 0;
    virtual bool istGueltigeFinanzamtsnummer(int finanzamtsnummer) = 0;
};

}  // namespace mirtakrules_51_0
