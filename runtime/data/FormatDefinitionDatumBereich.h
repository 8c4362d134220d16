// The format of date-range fields: two dates of the field's pattern joined by the
// range separator; the end may not lie before the start, and for patterns without
// a year the range option decides which side crosses the year end.
#pragma once

#include "runtime/data/FormatDefinitionDatum.h"

#include <cstdint>
#include <string>

namespace mirtakrules_51_0 {

class FormatDefinitionDatumBereich : public FormatDefinitionDatum {
public:
    // The single dates of a range are always fully known, whatever the record says.
    explicit FormatDefinitionDatumBereich(const DatumFormatParameter& parameter);

    int validate(FeldPruefKontext& kontext, const IMetaDataValidierung* metadaten) const override;
    int getTyp() const override { return 3; }
    std::string konvertiereWert(const std::string& wert, const DarstellungsKonfiguration* darstellung,
                                bool zurDarstellung,
                                const IDefdatenSteuernummer* steuernummerDefinition) const override;
    // By the start dates only.
    int vergleiche(const std::string& a, const std::string& b) const override;
    const char* getFormatPlatzhalter() const override { return "<timeIntervalFormat>"; }

    const std::string& getTrenner() const { return trenner_; }
    std::int32_t getBereichOption() const { return bereichOption_; }

private:
    std::string trenner_;
    std::int32_t bereichOption_;
};

}  // namespace mirtakrules_51_0
