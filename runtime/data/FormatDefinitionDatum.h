// The format of date fields: a date in the field's pattern ("yyyyMMdd", "yyyy"),
// possibly with unknown parts written as zeros as far as the field allows, checked
// as a real date from 16 October 1583 on (from 1900 on with the extra check).
#pragma once

#include "runtime/data/IFormatDefinition.h"

#include <cstdint>
#include <string>

namespace mirtakrules_51_0 {

struct DatumFormatParameter;

class FormatDefinitionDatum : public IFormatDefinition {
public:
    explicit FormatDefinitionDatum(const DatumFormatParameter& parameter);

    int validate(FeldPruefKontext& kontext, const IMetaDataValidierung* metadaten) const override;
    const boost::any& getMetaInfo(const std::string& schluessel) const override;
    std::string getText(const IMetaDataValidierung* metadaten,
                        const DarstellungsInformation* darstellung) const override;
    int getTyp() const override { return 2; }
    std::string konvertiereWert(const std::string& wert, const DarstellungsKonfiguration* darstellung,
                                bool zurDarstellung,
                                const IDefdatenSteuernummer* steuernummerDefinition) const override;
    // By the latest completion of partly known dates.
    int vergleiche(const std::string& a, const std::string& b) const override;

    // The stored pattern of a single date.
    virtual const std::string& getDatumFormat() const { return format_; }
    // The catalogue placeholder that messages show the pattern in.
    virtual const char* getFormatPlatzhalter() const { return "<dateFormat>"; }

    bool istTeilbekannt() const { return teilbekanntheit_ != 0; }
    std::int32_t getTeilbekanntheit() const { return teilbekanntheit_; }

protected:
    // Day number (Julian Day Number) of 15 October 1583: dates up to it are rejected.
    static constexpr long kLetzterAbgelehnterTag = 2299526;

    FormatDefinitionDatum(const DatumFormatParameter& parameter, std::int32_t teilbekanntheit);

    // The pattern as messages show it: day letters "TT", month letters "MM", each
    // year letter a "J".
    static std::string formatFuerMeldung(const std::string& muster);
    // Reports the catalogue text of the id with the placeholder set to the pattern.
    int meldeDatumFehler(int id, const std::string& schluessel, const std::string& meldungsMuster,
                         const FeldPruefKontext& kontext) const;
    static std::int32_t vzJahr(const IMetaDataValidierung* metadaten);

    boost::any typName_;
    boost::any formatWert_;
    boost::any laenge_;
    std::string format_;
    bool zusatzPruefung_;
    std::int32_t teilbekanntheit_;
};

// Stored pattern with "d" as "T" and "y" as "J", as the metadata publishes it.
std::string datumFormatFuerMetadaten(const std::string& muster);

}  // namespace mirtakrules_51_0
