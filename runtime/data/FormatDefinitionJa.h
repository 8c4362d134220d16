// The format of a checkbox field: either ticked, written as one fixed text (or the
// yes text of the display settings), or absent.
#pragma once

#include "runtime/data/detail/WahrheitswertFormat.h"

#include <string>

namespace mirtakrules_51_0 {

struct JaFormatParameter;

class FormatDefinitionJa : public detail::WahrheitswertFormat {
public:
    explicit FormatDefinitionJa(const JaFormatParameter& parameter);

    int validate(FeldPruefKontext& kontext, const IMetaDataValidierung* metadaten) const override;
    int getTyp() const override { return 4; }
    std::string konvertiereWert(const std::string& wert, const DarstellungsKonfiguration* darstellung,
                                bool zurDarstellung,
                                const IDefdatenSteuernummer* steuernummerDefinition) const override;
    int vergleiche(const std::string& a, const std::string& b) const override;
};

}  // namespace mirtakrules_51_0
