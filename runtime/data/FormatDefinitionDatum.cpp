/*
 * Checks, converts, compares and describes single dates held in a stored pattern. validate reads
 * the value in the display pattern if there are display settings, handles unknown parts, converts
 * strictly and then tests the lower date limit; the first step that fails reports its finding and
 * ends the check with that code, and 0 means valid. The metadata members are filled once on
 * construction and handed out by getMetaInfo. The range format builds on the same members and
 * helpers.
 */
#include "runtime/data/FormatDefinitionDatum.h"

#include "runtime/control/IFormaleFehlerConstants.h"
#include "runtime/control/ValidationLogger.h"
#include "runtime/core/RuntimeStrings.h"
#include "runtime/core/TeilbekanntesDatum.h"
#include "runtime/data/DarstellungsKonfiguration.h"
#include "runtime/data/FeldPruefKontext.h"
#include "runtime/data/FormatParameter.h"
#include "runtime/data/IMetaDataValidierung.h"
#include "runtime/data/detail/FormatFehlerIds.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include <stdexcept>
#include <vector>

namespace mirtakrules_51_0 {

namespace {

using K = IFormaleFehlerConstants;

std::string text(const char* t) { return t == nullptr ? std::string() : std::string(t); }

}  // namespace

// Month letters are the same in both notations and stay: "dd.MM.yyyy" becomes "TT.MM.JJJJ".
std::string datumFormatFuerMetadaten(const std::string& muster) {
    return replaceChar(replaceChar(muster, 'd', 'T'), 'y', 'J');
}

FormatDefinitionDatum::FormatDefinitionDatum(const DatumFormatParameter& p)
    : FormatDefinitionDatum(p, p.teilbekanntheit) {}

// The type name is stored as a std::string on purpose: boost::any gives a value back only as the
// exact type put in, so readers must ask for std::string here and for int in the length.
FormatDefinitionDatum::FormatDefinitionDatum(const DatumFormatParameter& p, std::int32_t teilbekanntheit)
    : typName_(std::string("Datum")),
      format_(text(p.format)),
      zusatzPruefung_(p.zusatzPruefung),
      teilbekanntheit_(teilbekanntheit) {
    formatWert_ = datumFormatFuerMetadaten(format_);
    // Quote marks only enclose literal text in the pattern and do not appear in a value:
    // "yyyy-MM-dd'T'HH:mm" counts 16 characters, not 18.
    laenge_ = static_cast<int>(utf8Length(replaceAll(format_, "'", "")));
}

// Doubled letters shrink to one before they are expanded, so "d" and "dd" both end as "TT";
// expanding "dd" directly would give "TTTT". "d.M.yyyy" thus becomes "TT.MM.JJJJ". The "a" step
// has to come last, because the month step would otherwise double the M letters of "AM/PM".
std::string FormatDefinitionDatum::formatFuerMeldung(const std::string& muster) {
    std::string m = replaceAll(muster, "dd", "d");
    m = replaceAll(m, "d", "TT");
    m = replaceAll(m, "MM", "M");
    m = replaceAll(m, "y", "J");
    m = replaceAll(m, "M", "MM");
    return replaceAll(m, "a", "AM/PM");
}

int FormatDefinitionDatum::meldeDatumFehler(int id, const std::string& schluessel,
                                            const std::string& meldungsMuster,
                                            const FeldPruefKontext& kontext) const {
    // The placeholder comes from a virtual method, so the range format reuses this helper with its
    // own placeholder. The field name is filled in afterwards by meldeFormalenFehler.
    return meldeFormalenFehler(schluessel, replaceAll(fehlerText(id), getFormatPlatzhalter(), meldungsMuster),
                               kontext);
}

std::int32_t FormatDefinitionDatum::vzJahr(const IMetaDataValidierung* metadaten) {
    if (metadaten == nullptr) {
        throw std::invalid_argument("Date formats need the data type's metadata for the default year");
    }
    return metadaten->getVZJahr();
}

int FormatDefinitionDatum::validate(FeldPruefKontext& kontext, const IMetaDataValidierung* metadaten) const {
    if (const ValidationLogger* logger = kontext.getLogger(); logger != nullptr && logger->getLogStufe()) {
        logger->logText1("Validiere Datum <###> .");
    }
    const DarstellungsKonfiguration* darstellung = kontext.getDarstellung();
    const std::string anzeigeMuster = darstellung != nullptr ? darstellung->displayPattern(format_) : format_;
    const std::string meldungsMuster = formatFuerMeldung(anzeigeMuster);

    TeilbekanntesDatum datum(kontext.getWert(), anzeigeMuster);
    // The default year is fetched for each value, even one that carries its own year, so missing
    // metadata throws here and is not reported as a finding.
    datum.prepare(format_, darstellung != nullptr && darstellung->istDatumKonvertierbar(format_), vzJahr(metadaten));
    if (teilbekanntheit_ != 0) {
        if (!datum.hasParts()) {
            return meldeDatumFehler(detail::FEHLER_DATUM_FORMAT, K::datumFormatFalsch, meldungsMuster, kontext);
        }
        // The check answers a catalogue id, and an empty text under that id means the unknown
        // parts are acceptable.
        const std::string text = fehlerText(datum.checkTeilbekanntheit(teilbekanntheit_));
        if (!text.empty()) {
            return meldeFormalenFehler(K::datumFalsch, text, kontext);
        }
        std::vector<DatumPart> ersetzt;
        // Unknown parts have to be filled before the strict conversion, since a day or month of
        // zero is no real date.
        datum.fillUnknownParts(ersetzt);
    }
    boost::posix_time::ptime zeitpunkt;
    try {
        zeitpunkt = datum.toPtimeStrict();
    } catch (const std::runtime_error&) {
        return meldeDatumFehler(detail::FEHLER_DATUM_FORMAT, K::datumFormatFalsch, meldungsMuster, kontext);
    }
    const boost::gregorian::date tag = zeitpunkt.date();
    // With the extra check, 31 December 1899 fails and 1 January 1900 passes. The limit below then
    // no longer matters, as it lies earlier.
    if (zusatzPruefung_ && tag.year() < 1900) {
        return meldeDatumFehler(detail::FEHLER_DATUM_VOR_1900, K::datumFalsch, meldungsMuster, kontext);
    }
    // The comparison includes the limit itself: 15 October 1583 has day number 2299526 and fails,
    // the next day has 2299527 and passes.
    if (tag.julian_day() <= kLetzterAbgelehnterTag) {
        return meldeDatumFehler(detail::FEHLER_DATUM_VOR_GREGORIANISCH, K::datumFalsch, meldungsMuster, kontext);
    }
    return 0;
}

const boost::any& FormatDefinitionDatum::getMetaInfo(const std::string& schluessel) const {
    // Both keys share one member because the pattern fixes the length. The returned reference
    // points into this object and must not outlive it.
    if (schluessel == "MinLaenge" || schluessel == "MaxLaenge") {
        return laenge_;
    }
    if (schluessel == "Feldtyp") {
        return typName_;
    }
    if (schluessel == "Format") {
        return formatWert_;
    }
    return leer_;
}

std::string FormatDefinitionDatum::getText(const IMetaDataValidierung*, const DarstellungsInformation*) const {
    return std::string();
}

std::string FormatDefinitionDatum::konvertiereWert(const std::string& wert,
                                                   const DarstellungsKonfiguration* darstellung,
                                                   bool zurDarstellung, const IDefdatenSteuernummer*) const {
    if (wert.empty() || darstellung == nullptr) {
        return wert;
    }
    return zurDarstellung ? darstellung->dateToDisplay(wert, format_, istTeilbekannt())
                          : darstellung->dateFromDisplay(wert, format_, istTeilbekannt());
}

// Both values are read in the stored pattern, not in a display pattern, so displayed values need
// konvertiereWert first. Exceptions from the conversion reach the caller.
int FormatDefinitionDatum::vergleiche(const std::string& a, const std::string& b) const {
    const auto x = TeilbekanntesDatum(a, format_).toLatestPtime();
    const auto y = TeilbekanntesDatum(b, format_).toLatestPtime();
    return x < y ? -1 : (y < x ? 1 : 0);
}

}  // namespace mirtakrules_51_0
