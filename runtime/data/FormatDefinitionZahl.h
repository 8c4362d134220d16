// The format of number and money-amount fields given as decimal text: checks sign,
// zero, separator, decimal places, digits, leading zeros, length and range in a
// fixed order and reports the first violation with a text chosen by kind of number.
#pragma once

#include "runtime/core/RationalNumber.h"
#include "runtime/data/IFormatDefinition.h"
#include "runtime/data/detail/ZahlMuster.h"

#include <cstdint>
#include <string>

namespace mirtakrules_51_0 {

struct ZahlFormatParameter;

class FormatDefinitionZahl : public IFormatDefinition {
public:
    explicit FormatDefinitionZahl(const ZahlFormatParameter& parameter);

    int validate(FeldPruefKontext& kontext, const IMetaDataValidierung* metadaten) const override;
    const boost::any& getMetaInfo(const std::string& schluessel) const override;
    // "0", then the display separator and a zero per decimal place when the number
    // of places is exact. Throws std::invalid_argument without metadata.
    std::string getText(const IMetaDataValidierung* metadaten,
                        const DarstellungsInformation* darstellung) const override;
    int getTyp() const override { return 0; }
    std::string konvertiereWert(const std::string& wert, const DarstellungsKonfiguration* darstellung,
                                bool zurDarstellung,
                                const IDefdatenSteuernummer* steuernummerDefinition) const override;
    int vergleiche(const std::string& a, const std::string& b) const override;

    // Read by sums and number conversions: a missing value may lower a sum only
    // where negative values are allowed.
    bool istNegativErlaubt() const { return negativErlaubt_; }

private:
    // The checks in their order; each has its catalogue id per kind of number.
    enum class Pruefung {
        UngueltigeZeichen = 1, ZuLang = 2, Vorzeichen = 3, Plus = 4, Null = 5, FuehrendeNullen = 6,
        DezimalTrenner = 7, OhneDezimalTrenner = 8, Vorkommastellen = 9, Nachkommastellen = 10,
        NullMitVorzeichen = 11, ZuKurz = 12, ZuKlein = 13, ZuGross = 14,
    };
    int meldungsId(Pruefung pruefung) const;
    std::string meldungsText(Pruefung pruefung, const FeldPruefKontext& kontext, char trenner,
                             int trennerIndex) const;

    boost::any typName_;
    std::int32_t anzahlVorkommastellen_;
    std::int32_t anzahlNachkommastellen_;
    boost::any nachkommastellenWert_;
    std::int32_t maxNachkommastellen_;
    std::int32_t minLaenge_;
    boost::any minLaengeWert_;
    std::int32_t maxLaenge_;
    boost::any maxLaengeWert_;
    bool fuehrendeNullenErlaubt_;
    bool nullErlaubt_;
    bool negativErlaubt_;
    std::int32_t art_;  // 1 plain number, 0 money amount
    RationalNumber minWert_;
    RationalNumber maxWert_;
    std::string minWertText_;
    std::string maxWertText_;
    // Set up once with the format; a shape the record does not call for matches
    // nothing. The separator is "." or "," by the display's separator index.
    detail::ZahlMuster exaktMuster_;     // [-]?[0-9]+S[0-9]{n}
    detail::ZahlMuster optionalMuster_;  // [-]?[0-9]+(S[0-9]{0,m})?
    detail::ZahlMuster bereichMuster_;   // [-]?[0-9]+S[0-9]{n,m}
    detail::ZahlMuster vorkommaMuster_;  // [-]?[0-9]{1,v}
    std::string nullen_;
};

}  // namespace mirtakrules_51_0
