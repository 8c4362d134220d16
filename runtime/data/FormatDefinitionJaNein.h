// The format of a yes/no field: one text for yes and one for no, each replaceable
// by the yes and no texts of the display settings.
#pragma once

#include "runtime/data/detail/WahrheitswertFormat.h"

#include <string>

namespace mirtakrules_51_0 {

struct JaNeinFormatParameter;

class FormatDefinitionJaNein : public detail::WahrheitswertFormat {
public:
    explicit FormatDefinitionJaNein(const JaNeinFormatParameter& parameter);

    int validate(FeldPruefKontext& kontext, const IMetaDataValidierung* metadaten) const override;
    int getTyp() const override { return 5; }
    std::string konvertiereWert(const std::string& wert, const DarstellungsKonfiguration* darstellung,
                                bool zurDarstellung,
                                const IDefdatenSteuernummer* steuernummerDefinition) const override;
    // The yes text sorts before every other text; all others compare equal.
    int vergleiche(const std::string& a, const std::string& b) const override;
};

}  // namespace mirtakrules_51_0
