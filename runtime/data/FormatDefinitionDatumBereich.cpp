/*
 * Checks, converts and compares date ranges, reusing the single-date format for patterns, messages
 * and limits. validate works on the displayed form: it looks for the separator, rejects empty
 * sides, converts both dates strictly, compares their order and finally tests the lower limit on
 * the start date. The later steps rely on the earlier ones, above all the limit test, which covers
 * the end date only because the order is already settled. Comparison uses the stored form instead.
 */
#include "runtime/data/FormatDefinitionDatumBereich.h"

#include "runtime/control/IFormaleFehlerConstants.h"
#include "runtime/core/RuntimeStrings.h"
#include "runtime/core/TeilbekanntesDatum.h"
#include "runtime/data/DarstellungsKonfiguration.h"
#include "runtime/data/FeldPruefKontext.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/detail/FormatFehlerIds.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <stdexcept>

namespace mirtakrules_51_0 {

namespace {

using K = IFormaleFehlerConstants;

}  // namespace

// The base constructor has already filled the metadata for a single date; the body replaces it,
// and the inherited getMetaInfo then describes the range. For "yyyyMMdd" joined by "-" the
// published pattern is "JJJJMMTT-JJJJMMTT" and the length 17.
FormatDefinitionDatumBereich::FormatDefinitionDatumBereich(const DatumFormatParameter& p)
    : FormatDefinitionDatum(p, kBekannt),
      trenner_(p.trenner == nullptr ? "" : p.trenner),
      bereichOption_(p.bereichOption) {
    typName_ = std::string("DatumBereich");
    const std::string bereich = format_ + trenner_ + format_;
    formatWert_ = datumFormatFuerMetadaten(bereich);
    laenge_ = static_cast<int>(utf8Length(bereich));
}

int FormatDefinitionDatumBereich::validate(FeldPruefKontext& kontext, const IMetaDataValidierung* metadaten) const {
    const DarstellungsKonfiguration* darstellung = kontext.getDarstellung();
    const std::string anzeigeMuster = darstellung != nullptr ? darstellung->displayPattern(format_) : format_;
    const std::string anzeigeTrenner = darstellung != nullptr ? darstellung->getBereichTrenner(trenner_) : trenner_;
    const std::string meldungsMuster = formatFuerMeldung(anzeigeMuster + anzeigeTrenner + anzeigeMuster);
    const std::string& wert = kontext.getWert();

    // A missing separator has its own error key, though it shares the catalogue text with the
    // other format errors of a range.
    if (wert.find(anzeigeTrenner) == std::string::npos) {
        return meldeDatumFehler(detail::FEHLER_DATUM_BEREICH_FORMAT, K::datumBereichTrennerFehlt, meldungsMuster,
                                kontext);
    }
    const auto seiten = splitAtSeparator(wert, anzeigeTrenner);
    if (seiten[0].empty() || seiten[1].empty()) {
        return meldeDatumFehler(detail::FEHLER_DATUM_BEREICH_FORMAT, K::datumBereichFormatFalsch, meldungsMuster,
                                kontext);
    }
    // The whole value is split again here, this time into dates, because the default year and the
    // range option affect both sides together. For patterns without a year this has to happen
    // before the order of the dates can be judged.
    auto daten = splitDatumBereich(wert, anzeigeTrenner, anzeigeMuster,
                                   darstellung != nullptr && darstellung->istDatumKonvertierbar(format_),
                                   vzJahr(metadaten), bereichOption_);
    boost::posix_time::ptime anfang;
    boost::posix_time::ptime ende;
    try {
        anfang = daten[0].toPtimeStrict();
        ende = daten[1].toPtimeStrict();
    } catch (const std::runtime_error&) {
        return meldeDatumFehler(detail::FEHLER_DATUM_BEREICH_FORMAT, K::datumBereichFormatFalsch, meldungsMuster,
                                kontext);
    }
    // Equal dates pass, so a range may cover a single day: "20230101-20230101" is valid,
    // "20230301-20230201" is not.
    if (ende < anfang) {
        return meldeDatumFehler(detail::FEHLER_DATUM_BEREICH_ENDE_VOR_ANFANG, K::datumBereichNichtGueltig,
                                meldungsMuster, kontext);
    }
    const boost::gregorian::date anfangsTag = anfang.date();
    // Testing the start is enough, since the end is not earlier. A start from 1900 on also lies
    // beyond the older limit below, hence the early return.
    if (zusatzPruefung_) {
        if (anfangsTag.year() < 1900) {
            return meldeDatumFehler(detail::FEHLER_DATUM_BEREICH_VOR_1900, K::datumBereichDatumFalsch,
                                    meldungsMuster, kontext);
        }
        return 0;
    }
    if (anfangsTag.julian_day() <= kLetzterAbgelehnterTag) {
        return meldeDatumFehler(detail::FEHLER_DATUM_BEREICH_VOR_GREGORIANISCH, K::datumBereichDatumFalsch,
                                meldungsMuster, kontext);
    }
    return 0;
}

std::string FormatDefinitionDatumBereich::konvertiereWert(const std::string& wert,
                                                          const DarstellungsKonfiguration* darstellung,
                                                          bool zurDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty() || darstellung == nullptr) {
        return wert;
    }
    return zurDarstellung ? darstellung->rangeToDisplay(wert, format_, trenner_, bereichOption_)
                          : darstellung->rangeFromDisplay(wert, format_, trenner_, bereichOption_);
}

// Ranges with the same start count as equal whatever their end: "20230101-20230131" against
// "20230101-20231231" gives 0.
int FormatDefinitionDatumBereich::vergleiche(const std::string& a, const std::string& b) const {
    return FormatDefinitionDatum::vergleiche(splitAtSeparator(a, trenner_)[0], splitAtSeparator(b, trenner_)[0]);
}

}  // namespace mirtakrules_51_0
