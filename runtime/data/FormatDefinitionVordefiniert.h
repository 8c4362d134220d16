// The format of a field of a predefined type (tax number, IBAN, e-mail address, ...):
// checks and converts its values through the type's verifier and reports a verifier's
// error id as a formal finding under the type's error key, with the catalogue's text.
#pragma once

#include "runtime/data/IFormatDefinition.h"
#include "runtime/verifiers/VordefinierterFeldtyp.h"

#include <cstdint>
#include <string>

namespace mirtakrules_51_0 {

struct VordefiniertFormatParameter;

class FormatDefinitionVordefiniert : public IFormatDefinition {
public:
    // A field's format from its generated record.
    explicit FormatDefinitionVordefiniert(const VordefiniertFormatParameter& parameter);
    // A format for checking a computed value; lengths of 0 or less check no length.
    FormatDefinitionVordefiniert(std::int32_t minLaenge, std::int32_t maxLaenge, std::string typName);

    // A type name outside the seventeen throws std::runtime_error from the first check.
    int validate(FeldPruefKontext& kontext, const IMetaDataValidierung* metadaten) const override;
    const boost::any& getMetaInfo(const std::string& schluessel) const override;
    std::string getText(const IMetaDataValidierung* metadaten,
                        const DarstellungsInformation* darstellung) const override;
    int getTyp() const override { return 6; }
    std::string konvertiereWert(const std::string& wert, const DarstellungsKonfiguration* darstellung,
                                bool zurDarstellung,
                                const IDefdatenSteuernummer* steuernummerDefinition) const override;
    int vergleiche(const std::string& a, const std::string& b) const override;

    // 0 valid, 1 invalid (a test identification number too); reports nothing and
    // checks no e-mail length.
    int pruefeWert(const std::string& wert, const IDefdatenSteuernummer* steuernummerDefinition) const;

private:
    // The key of a verifier's error id; a key that names nothing throws.
    std::string fehlerKey(int fehlerId) const;
    int pruefeEMailLaenge(const FeldPruefKontext& kontext) const;

    boost::any feldtyp_;
    std::int32_t minLaenge_;
    boost::any minLaengeWert_;
    std::int32_t maxLaenge_;
    boost::any maxLaengeWert_;
    std::string typName_;
    VordefinierterFeldtyp typ_;
};

}  // namespace mirtakrules_51_0
