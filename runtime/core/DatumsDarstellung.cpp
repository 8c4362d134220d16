/*
 * Turns date texts from a field's pattern into the configured display pattern and back. The
 * constructor checks the settings once, and the other methods rely on the rules it enforces, above
 * all that separator, range separator and order are given together or not at all. Each conversion
 * derives the display pattern from the field pattern and then goes through convert, which parses,
 * reformats and puts unknown parts back. Range conversions split the text, find a year for each
 * half and convert the halves separately. The length methods measure the display pattern itself,
 * not a formatted date.
 */
#include "runtime/core/DatumsDarstellung.h"

#include <stdexcept>

#include "runtime/core/DatePatterns.h"
#include "runtime/core/TeilbekanntesDatum.h"
#include "runtime/data/DarstellungsInformation.h"
#include "runtime/data/UngueltigeDarstellungsInformationException.h"

namespace mirtakrules_51_0 {

namespace {

// Marks a setting that was not given. An empty string is different: it counts as given.
const std::string kNull = "null";

bool isGiven(const std::string& setting) {
    return setting != kNull;
}

bool isAllowedOrder(const std::string& order) {
    static const char* const kOrders[] = {"JMT", "JTM", "MTJ", "MJT", "TMJ", "TJM"};
    for (const char* allowed : kOrders) {
        if (order == allowed) {
            return true;
        }
    }
    return false;
}

// Never returns normally, so the checks in the constructor need no else branch and later checks
// can rely on the earlier ones.
void fail(const std::string& message) {
    throw UngueltigeDarstellungsInformationException(message);
}

std::string withoutQuotes(std::string text) {
    std::erase(text, '\'');
    return text;
}

// Counts characters, not bytes, of a UTF-8 text.
std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are skipped. The two bytes C3 BC
        // count as one character: C3 masks to C0 and is counted, BC masks to 80 and is not.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

// Writes every single `letter` as a pair when the pattern holds no pair of it.
std::string doubledWhenSingle(const std::string& pattern, char letter) {
    const std::string pair(2, letter);
    // A pattern that already holds a pair stays as it is; doubling its letters would turn "dd"
    // into "dddd".
    if (pattern.find(pair) != std::string::npos) {
        return pattern;
    }
    std::string result;
    for (const char c : pattern) {
        result += c == letter ? pair : std::string(1, c);
    }
    return result;
}

// Writes the record's date in the target pattern, the year of day-and-month
// patterns supplied.
std::string reformat(TeilbekanntesDatum& record, const std::string& targetPattern,
                     std::int32_t year) {
    // Copied before the record is aligned, so that the test for a missing year below looks at the
    // format as it was passed in.
    const std::string originalFormat = record.format;
    record.alignTrailingSeparator();
    // A pattern with day and month only lacks the year that a full date needs, so the year is
    // appended before toPtime is called.
    if (hasDayMonthNoYear(originalFormat)) {
        record.appendDefaultYear(year);
    }
    return formatDate(record.toPtime(), targetPattern);
}

// Converts a text from one pattern to another, keeping unknown parts unknown.
std::string convert(const std::string& text, const std::string& fromPattern,
                    const std::string& toPattern, bool fillUnknown, std::int32_t year) {
    TeilbekanntesDatum source(text, fromPattern);
    // Carries the parts filled in on the source over to the target. Without fillUnknown it stays
    // empty, and the restoring step gets nothing to put back.
    std::vector<DatumPart> replaced;
    if (fillUnknown) {
        source.fillUnknownParts(replaced);
    }
    // The target record is built from the reformatted text together with toPattern, so the unknown
    // parts are restored at their places in the new pattern, not in the old one.
    TeilbekanntesDatum target(reformat(source, toPattern, year), toPattern);
    target.restoreUnknownParts(replaced);
    return target.value;
}

}  // namespace

const DatumPart& datumPartForLetter(char letter) {
    switch (letter) {
        case 'J':
            return DatumPart::jahr();
        case 'M':
            return DatumPart::monat();
        case 'T':
            return DatumPart::tag();
        default:
            throw std::runtime_error(std::string("Unerlaubte Eingabe ") + letter);
    }
}

DatumsDarstellung::DatumsDarstellung(std::int32_t defaultYear,
                                     const DarstellungsInformation& settings)
    : trenner_(settings.getWert("DatumTrenner")),
      bereichTrenner_(settings.getWert("DatumBereichTrenner")),
      defaultYear_(defaultYear) {
    const std::string& order = settings.getWert("DatumReihenfolge");
    if (isGiven(order)) {
        // Only the six permutations of J, M and T pass, so datumPartForLetter cannot throw in the
        // loop below and no part occurs twice.
        if (!isAllowedOrder(order)) {
            fail("Ungueltige Reihenfolge '" + order + "' fuer Datumsbestandteile.");
        }
        for (const char letter : order) {
            reihenfolge_.push_back(datumPartForLetter(letter));
        }
    }
    const std::string& nullen = settings.getWert("DatumNullenOptional");
    nullenOptional_ = nullen == "j";

    // A missing setting counts as "n"; only "j" switches optional zeros on.
    if (nullen != kNull && nullen != "j" && nullen != "n") {
        fail("Schluessel 'DatumNullenOptional' hat unzulaessigen Wert '" + nullen + "'");
    }
    if (trenner_ == " ") {
        fail("Datumstrenner darf nicht das Leerzeichen sein");
    }
    // Separators are single bytes: the pattern machinery works byte by byte.
    if (isGiven(trenner_) && trenner_.size() > 1) {
        // An empty separator is allowed and gives patterns such as "ddMMyyyy"; the range
        // separator, in contrast, must be exactly one byte.
        fail("Datumstrenner darf nur ein Zeichen umfassen ('" + trenner_ + "')");
    }
    if (isGiven(bereichTrenner_) && bereichTrenner_.size() != 1) {
        fail("DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }
    // Counts how many of the three linked settings are present. Since only 0 or 3 pass, a
    // non-empty reihenfolge_ guarantees that neither separator holds the text "null", which
    // displayPattern would otherwise write into the pattern.
    const int given = int{isGiven(trenner_)} + int{isGiven(bereichTrenner_)} +
                      int{!reihenfolge_.empty()};
    if (given != 0 && given != 3) {
        fail("Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder "
             "'DatumReihenfolge' ein Wert spezifiziert wird, muss fuer die anderen Schluessel "
             "auch ein Wert spezifiziert werden.");
    }
    // Without a separator, single digits would be ambiguous: "111" could be 1 November or 11
    // January.
    if (nullenOptional_ && (!isGiven(trenner_) || trenner_.empty())) {
        fail("DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    }
    // With equal separators a range text could not be split reliably between its two dates. The
    // isGiven test is needed because two missing settings are both "null" and therefore equal.
    if (isGiven(trenner_) && trenner_ == bereichTrenner_) {
        fail("DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
    }
}

// Picks the configured parts that occur in the field pattern and joins them in the configured
// order. With order "TMJ" and separator ".", "yyyyMMdd" becomes "dd.MM.yyyy", or "d.M.yyyy" with
// optional zeros, and "yyyyMM" becomes "MM.yyyy".
std::string DatumsDarstellung::displayPattern(const std::string& fieldPattern) const {
    // Patterns with an hour and settings without an order keep the field's own form.
    if (fieldPattern.find("HH") != std::string::npos || reihenfolge_.empty()) {
        return fieldPattern;
    }
    std::string pattern;
    bool first = true;
    for (const DatumPart& part : reihenfolge_) {
        if (!part.occursIn(fieldPattern)) {
            continue;
        }
        std::string token;
        if (part.sameAs(DatumPart::jahr())) {
            // The year takes four digits even when zeros are optional; that setting shortens day
            // and month only.
            token = "yyyy";
        } else {
            token = std::string(nullenOptional_ ? 1 : 2, part.letter());
        }
        // The separator goes before each part except the first one written, so a skipped part
        // leaves no stray separator behind.
        pattern += (first ? "" : trenner_) + token;
        first = false;
    }
    return pattern;
}

bool DatumsDarstellung::needsTrailingDot(const std::string& pattern) const {
    if (!isGiven(trenner_) || trenner_ != "." || !hasDayMonthNoYear(pattern) ||
        reihenfolge_.empty()) {
        return false;
    }
    // Holds for exactly the orders that put the day before the month: TMJ and TJM start with the
    // day, JTM ends with the month. So "dd.MM" asks for a final dot, while "MM.dd" from MTJ, MJT
    // or JMT does not.
    return reihenfolge_.front().sameAs(DatumPart::tag()) ||
           reihenfolge_.back().sameAs(DatumPart::monat());
}

std::string DatumsDarstellung::getBereichTrenner(const std::string& fieldSeparator) const {
    return isGiven(bereichTrenner_) ? bereichTrenner_ : fieldSeparator;
}

std::string DatumsDarstellung::dateToDisplay(const std::string& value,
                                             const std::string& fieldPattern,
                                             bool fillUnknown) const {
    return dateToDisplay(value, fieldPattern, fillUnknown, defaultYear_);
}

// Takes the year from the caller because the two ends of a range may need different years; the
// shorter overload passes the configured default.
std::string DatumsDarstellung::dateToDisplay(const std::string& value,
                                             const std::string& fieldPattern, bool fillUnknown,
                                             std::int32_t year) const {
    return convert(value, fieldPattern, displayPattern(fieldPattern), fillUnknown, year);
}

std::string DatumsDarstellung::dateFromDisplay(const std::string& text,
                                               const std::string& fieldPattern,
                                               bool fillUnknown) const {
    return dateFromDisplay(text, fieldPattern, fillUnknown, defaultYear_);
}

std::string DatumsDarstellung::dateFromDisplay(const std::string& text,
                                               const std::string& fieldPattern, bool fillUnknown,
                                               std::int32_t year) const {
    // Mirrors dateToDisplay with the two patterns swapped. Callers pass the field pattern in both
    // directions, never the display pattern.
    return convert(text, displayPattern(fieldPattern), fieldPattern, fillUnknown, year);
}

std::string DatumsDarstellung::rangeToDisplay(const std::string& text,
                                              const std::string& fieldSeparator,
                                              const std::string& fieldPattern,
                                              std::int32_t option) const {
    const std::array<std::string, 2> texts = splitAtSeparator(text, fieldSeparator);
    // Each half gets its own year, used by reformat only where the pattern has day and month but
    // no year.
    const std::array<std::int32_t, 2> years = rangeYears(
        fieldPattern, texts, option, defaultYear_, needsTrailingDot(fieldPattern));
    return dateToDisplay(texts[0], fieldPattern, false, years[0]) +
           getBereichTrenner(fieldSeparator) +
           dateToDisplay(texts[1], fieldPattern, false, years[1]);
}

std::string DatumsDarstellung::rangeFromDisplay(const std::string& text,
                                                const std::string& fieldSeparator,
                                                const std::string& fieldPattern,
                                                std::int32_t option) const {
    // The input is split at the display separator and joined again with the field's separator, the
    // reverse of rangeToDisplay.
    const std::array<std::string, 2> texts =
        splitAtSeparator(text, getBereichTrenner(fieldSeparator));
    // The years are derived from the display pattern because the two texts are still in display
    // form here.
    const std::string pattern = displayPattern(fieldPattern);
    const std::array<std::int32_t, 2> years =
        rangeYears(pattern, texts, option, defaultYear_, needsTrailingDot(pattern));
    return dateFromDisplay(texts[0], fieldPattern, false, years[0]) + fieldSeparator +
           dateFromDisplay(texts[1], fieldPattern, false, years[1]);
}

// Counts the pattern's characters without its single quotes. With optional zeros "d.M.yyyy" gives
// 8, the length of 1.1.2024.
std::size_t DatumsDarstellung::shortestDisplayLength(const std::string& fieldPattern) const {
    return characterCount(withoutQuotes(displayPattern(fieldPattern)));
}

std::size_t DatumsDarstellung::longestDisplayLength(const std::string& fieldPattern) const {
    std::string pattern = displayPattern(fieldPattern);
    // The dot is added before the letters are doubled, so "d.M" grows to "dd.MM." and gives 6,
    // while the shortest form has 3.
    if (needsTrailingDot(pattern)) {
        pattern += '.';
    }
    // Accounts for two-digit days and months where the pattern writes single letters: "d.M.yyyy"
    // becomes "dd.MM.yyyy", 10 characters.
    pattern = doubledWhenSingle(doubledWhenSingle(pattern, 'd'), 'M');
    return characterCount(withoutQuotes(pattern));
}

std::size_t DatumsDarstellung::shortestRangeDisplayLength(const std::string& fieldPattern,
                                                          const std::string& fieldSeparator) const {
    return 2 * shortestDisplayLength(fieldPattern) +
           characterCount(getBereichTrenner(fieldSeparator));
}

std::size_t DatumsDarstellung::longestRangeDisplayLength(const std::string& fieldPattern,
                                                         const std::string& fieldSeparator) const {
    // Two dates of 10 characters and a one-character separator give 21.
    return 2 * longestDisplayLength(fieldPattern) +
           characterCount(getBereichTrenner(fieldSeparator));
}

}  // namespace mirtakrules_51_0
