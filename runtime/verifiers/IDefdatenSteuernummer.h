// The run time's view of the host's tax-number definition data: per federal state the
// display format, the tax offices, the check-digit procedure and the excluded patterns.
// A returned reference stays valid until the next call of the same operation on the same
// object. The operations are const for their callers; an implementation may refresh
// the snapshot it hands out (one object serves one request, never two threads).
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
    virtual const IFormatierung& getFormatierung(int bundeslandnummer) const = 0;
    // Whether the four-digit tax office exists.
    virtual bool istGueltigeBundesfinanzamtsnummer(int bundesfinanzamtsnummer) const = 0;
    virtual const IPruefziffernverfahrenDefinition& getPruefziffernverfahren(
        int bundeslandnummer, int bundesfinanzamtsnummer, int bezirksnummer) const = 0;
    virtual std::string getLaenderkuerzel(int bundesfinanzamtsnummer) const = 0;
    // Whole-value patterns of numbers that the state excludes.
    virtual const std::vector<std::string>& getNegativmuster(int bundeslandnummer) const = 0;
    virtual bool istGueltigesLaenderkuerzel(const std::string& laenderkuerzel) const = 0;
    virtual bool istGueltigeFinanzamtsnummer(int finanzamtsnummer) const = 0;
};

}  // namespace mirtakrules_51_0
