// The collector of a validation run's findings. The frame implements it to forward
// findings to the host; ErgebnisFacade keeps them in memory. Texts are copied by an
// implementation that keeps them; the address is only read during the call.
#pragma once

#include <cstdint>
#include <string>

namespace mirtakrules_51_0 {

class IIdentifier;

class IErgebnis {
public:
    virtual ~IErgebnis() = default;

    virtual void addInfo(const std::string& regel, const std::string& fehlerId,
                         const IIdentifier& feld, const std::string& text) = 0;
    virtual void addHinweis(const std::string& regel, const std::string& fehlerId,
                            const IIdentifier& feld, const std::string& text) = 0;
    virtual void addFehler(const std::string& regel, const std::string& fehlerId,
                           const IIdentifier& feld, const std::string& text) = 0;
    // The number of errors reported to this collector so far.
    virtual std::int32_t getAnzahlFehler() const = 0;
};

}  // namespace mirtakrules_51_0
