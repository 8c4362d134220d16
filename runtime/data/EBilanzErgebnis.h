// The result collector of a data type with substituted names: findings reported
// under the validator's addresses reach the wrapped collector under the payload's.
#pragma once

#include "runtime/control/IErgebnis.h"

namespace mirtakrules_51_0 {

class EBilanzIdentifierMap;

class EBilanzErgebnis : public IErgebnis {
public:
    // Both are borrowed for the run.
    EBilanzErgebnis(IErgebnis& ergebnis, EBilanzIdentifierMap& adressen) : ergebnis_(ergebnis), adressen_(adressen) {}

    void addInfo(const std::string& regel, const std::string& fehlerId, const IIdentifier& feld,
                 const std::string& text) override;
    void addHinweis(const std::string& regel, const std::string& fehlerId, const IIdentifier& feld,
                    const std::string& text) override;
    void addFehler(const std::string& regel, const std::string& fehlerId, const IIdentifier& feld,
                   const std::string& text) override;
    std::int32_t getAnzahlFehler() const override { return ergebnis_.getAnzahlFehler(); }

private:
    IErgebnis& ergebnis_;
    EBilanzIdentifierMap& adressen_;
};

}  // namespace mirtakrules_51_0
