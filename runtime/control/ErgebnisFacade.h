// A result collector that keeps every finding in the order reported, for checks
// outside a validation run (single-field validation takes the first text).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/control/IErgebnis.h"
#include "runtime/core/RtInternalIdentifier.h"

namespace mirtakrules_51_0 {

// One recorded finding.
struct ErgebnisEintrag {
    static constexpr std::int32_t ArtFehler = 0;
    static constexpr std::int32_t ArtHinweis = 1;
    static constexpr std::int32_t ArtInfo = 2;

    std::string fehlerId;
    std::int32_t art;
    std::string regel;
    std::string text;
    // The reported address's path, indices and sub-area number.
    RtInternalIdentifier feld;
};

class ErgebnisFacade : public IErgebnis {
public:
    ~ErgebnisFacade() override = default;

    void addInfo(const std::string& regel, const std::string& fehlerId, const IIdentifier& feld,
                 const std::string& text) override;
    void addHinweis(const std::string& regel, const std::string& fehlerId,
                    const IIdentifier& feld, const std::string& text) override;
    void addFehler(const std::string& regel, const std::string& fehlerId,
                   const IIdentifier& feld, const std::string& text) override;
    // Counts every entry, hints and infos as well.
    std::int32_t getAnzahlFehler() const override;
    // The number of all entries; the text does not restrict the count.
    virtual std::int32_t getAnzahlEintraege(const std::string& text) const;

    std::vector<ErgebnisEintrag> getEintraege() const { return eintraege_; }

private:
    void merke(std::int32_t art, const std::string& regel, const std::string& fehlerId,
               const IIdentifier& feld, const std::string& text);

    std::vector<ErgebnisEintrag> eintraege_;
};

}  // namespace mirtakrules_51_0
