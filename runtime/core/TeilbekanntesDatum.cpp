/*
 * Treats a date as two parallel texts, value and format, and derives points in time from them even
 * when parts are unknown or absent. The editing methods change the texts in place and must keep
 * them matched, because a part is found by its position in the format. The conversions then parse
 * the result: toPtimeStrict throws on failure, while toPtimeWithYear and toPtimeForPeriod turn
 * exceptions into not_a_date_time. The free functions at the end split a range into two such
 * dates, settling the year of each first so that a range over New Year can come out in order.
 */
#include "runtime/core/TeilbekanntesDatum.h"

#include <stdexcept>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "runtime/core/Dates.h"

namespace mirtakrules_51_0 {

namespace {

namespace bg = boost::gregorian;
namespace bpt = boost::posix_time;

// A trailing separator gives a last empty piece; the empty text gives one piece.
std::vector<std::string> splitPieces(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos;
         at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string joinPieces(const std::vector<std::string>& pieces, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        text += (i == 0 ? "" : separator) + pieces[i];
    }
    return text;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool contains(const std::string& text, char c) {
    return text.find(c) != std::string::npos;
}

// Index of the separator-delimited piece of `format` that holds the letter.
std::size_t pieceIndex(const std::string& format, const std::string& separator, char letter) {
    // Only the first character of the separator counts, and the separator must not be empty. In
    // "dd.MM.yyyy" the letter M gives index 1; a letter missing from the format throws.
    const std::vector<std::string> pieces = splitPieces(format, separator[0]);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (contains(pieces[i], letter)) {
            return i;
        }
    }
    throw std::runtime_error("Illegales TeilbekanntesDatum " + format + ", " + separator);
}

}  // namespace

DatumErgaenzung toDatumErgaenzung(bool anfang) {
    return anfang ? DatumErgaenzung::Anfang : DatumErgaenzung::Ende;
}

DatumParts TeilbekanntesDatum::parseParts() const {
    const std::string letters = partLetters(format);
    if (letters.empty()) {
        return {};
    }
    const std::vector<std::uint16_t> numbers = parseNumbers(value, format);
    // A missing number would shift the pairing of letters and numbers, so the parts are taken all
    // together or not at all.
    if (numbers.empty() || numbers.size() != letters.size()) {
        return {};
    }
    DatumParts parts;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        parts.emplace(letters[i], numbers[i]);
    }
    return parts;
}

bpt::ptime TeilbekanntesDatum::toPtime() const {
    return partsToPtime(parseParts());
}

// Unlike toPtime, throws when no parts could be parsed or their numbers are invalid;
// endBeforeStart relies on that to recognise a date it cannot compare.
bpt::ptime TeilbekanntesDatum::toPtimeStrict() const {
    const DatumParts parts = parseParts();
    if (parts.empty()) {
        throw std::runtime_error(
            "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.");
    }
    if (!arePartsValid(parts)) {
        throw std::runtime_error(
            "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und "
            "Sekunde sind ungueltig.");
    }
    return partsToPtime(parts);
}

std::string TeilbekanntesDatum::partText(const DatumPart& part) const {
    if (!part.occursIn(format)) {
        return {};
    }
    const std::string separator = dateSeparator(format);
    if (!separator.empty()) {
        const std::size_t index = pieceIndex(format, separator, part.letter());
        const std::vector<std::string> pieces = splitPieces(value, separator[0]);
        return index < pieces.size() ? pieces[index] : std::string();
    }
    // Without separators the format letters mark the columns: in "yyyyMMdd" M covers positions 4
    // and 5, so "20240315" gives "03". A value that ends early gives a shorter or empty text.
    const std::size_t first = format.find(part.letter());
    const std::size_t last = format.rfind(part.letter());
    return first < value.size() ? value.substr(first, last - first + 1) : std::string();
}

bool TeilbekanntesDatum::isPartUnknown(const DatumPart& part) const {
    return partText(part) == part.unknownText();
}

bool TeilbekanntesDatum::isYearUnknown() const {
    return isPartUnknown(DatumPart::jahr());
}

bool TeilbekanntesDatum::setPartText(const DatumPart& part, const std::string& text) {
    const std::string before = value;
    const std::string separator = dateSeparator(format);
    if (!separator.empty()) {
        const std::size_t index = pieceIndex(format, separator, part.letter());
        std::vector<std::string> pieces = splitPieces(value, separator[0]);
        if (index < pieces.size()) {
            pieces[index] = text;
            value = joinPieces(pieces, separator);
        }
    } else {
        // Only the value's own characters are overwritten.
        const std::size_t first = format.find(part.letter());
        for (std::size_t i = 0; first != std::string::npos && i < text.size() &&
                                first + i < value.size();
             ++i) {
            value[first + i] = text[i];
        }
    }
    return value != before;
}

bool TeilbekanntesDatum::replaceIfUnknown(const DatumPart& part, const std::string& text) {
    if (part.occursIn(format) && isPartUnknown(part)) {
        return setPartText(part, text);
    }
    return false;
}

void TeilbekanntesDatum::fillUnknownParts(std::vector<DatumPart>& replaced) {
    // 2000 is a leap year, so 29 February of an unknown year still parses.
    const std::pair<const DatumPart*, const char*> fills[] = {
        {&DatumPart::tag(), "01"}, {&DatumPart::monat(), "01"}, {&DatumPart::jahr(), "2000"}};
    for (const auto& [part, text] : fills) {
        // Only parts that really changed are noted; restoreUnknownParts overwrites whatever is in
        // this list with the unknown mark, so a known part in it would be lost.
        if (replaceIfUnknown(*part, text)) {
            replaced.push_back(*part);
        }
    }
}

void TeilbekanntesDatum::restoreUnknownParts(const std::vector<DatumPart>& replaced) {
    for (const DatumPart& part : replaced) {
        setPartText(part, part.unknownText());
    }
}

void TeilbekanntesDatum::completeForPeriod(DatumErgaenzung bound) {
    replaceIfUnknown(DatumPart::monat(), monthForBound(bound));
    if (isPartUnknown(DatumPart::tag())) {
        // The provisional first day makes the text parseable, so that lastDayOfMonthText can find
        // the month's end: an unknown day in February 2024 becomes 01, then 29. The month has to
        // be filled in before this.
        setPartText(DatumPart::tag(), "01");
        if (bound == DatumErgaenzung::Ende) {
            setPartText(DatumPart::tag(), lastDayOfMonthText());
        }
    }
}

// Handles parts the format does not have at all, where completeForPeriod handles parts marked
// unknown. For the end bound, "2024" with "yyyy" becomes "122024" and then "31122024".
void TeilbekanntesDatum::completeAbsentParts(DatumErgaenzung bound) {
    if (contains(format, 'H')) {
        return;
    }
    const std::string separator = dateSeparator(format);
    if (!contains(format, 'M')) {
        format = "MM" + separator + format;
        value = monthForBound(bound) + separator + value;
    }
    if (!contains(format, 'd')) {
        format = "dd" + separator + format;
        std::string dayText = "01";
        if (bound == DatumErgaenzung::Ende) {
            // The format already carries the "dd" but the value does not, so the temporary date
            // gets its own "01". The month was added above because the last day depends on it.
            dayText = TeilbekanntesDatum("01" + separator + value, format).lastDayOfMonthText();
        }
        value = dayText + separator + value;
    }
}

std::string TeilbekanntesDatum::lastDayOfMonthText() const {
    return std::to_string(endOfMonth(toPtime().date()).day());
}

void TeilbekanntesDatum::appendDefaultYear(std::int32_t year) {
    if (contains(format, 'y') || contains(format, 'H')) {
        return;
    }
    const std::string separator = dateSeparator(format);
    // Looks at the format alone, then extends both texts: "24.12" with "dd.MM" gives "24.12.2024",
    // and so does "24.12." with "dd.MM.". An empty separator always matches here, so nothing is
    // put in between.
    if (!endsWith(format, separator)) {
        format += separator;
        value += separator;
    }
    format += "yyyy";
    value += std::to_string(year);
}

void TeilbekanntesDatum::alignTrailingSeparator() {
    const std::string separator = dateSeparator(format);
    if (separator.empty()) {
        return;
    }
    if (endsWith(value, separator) && !endsWith(format, separator)) {
        format += separator;
    } else if (endsWith(format, separator) && !endsWith(value, separator)) {
        value += separator;
    }
}

void TeilbekanntesDatum::prepare(const std::string& pattern, bool trailingSeparator,
                                 std::int32_t year) {
    if (trailingSeparator) {
        // Must run before the year is added: "24.12." with "dd.MM" would otherwise become
        // "24.12..2024".
        alignTrailingSeparator();
    }
    if (hasDayMonthNoYear(pattern)) {
        appendDefaultYear(year);
    }
}

// Changes the object: an appended year stays in value and format after the call, even when the
// result is not_a_date_time.
bpt::ptime TeilbekanntesDatum::toPtimeWithYear(std::int32_t year) {
    try {
        appendDefaultYear(year);
        return toPtime();
    } catch (...) {
        return bpt::ptime(bpt::not_a_date_time);
    }
}

bpt::ptime TeilbekanntesDatum::toPtimeForPeriod(DatumErgaenzung bound, std::int32_t year) {
    try {
        appendDefaultYear(year);
        // Needs the year in place already, since the last day of February depends on it.
        completeAbsentParts(bound);
        return toPtime();
    } catch (...) {
        return bpt::ptime(bpt::not_a_date_time);
    }
}

bpt::ptime TeilbekanntesDatum::toLatestPtime() const {
    if (contains(format, 'H')) {
        return toPtime();
    }
    const DatumParts parts = parseParts();
    std::int32_t day = partOr(parts, 'd', 1);
    std::int32_t month = partOr(parts, 'M', 1);
    std::int32_t year = partOr(parts, 'y', 1970);
    // Counts down from 4 for each of year, month and day that is absent or unknown. 4 means a full
    // date at midnight; less means the end of the day minus that many milliseconds, so the less is
    // known, the later the time: 23:59:59.997 with one part open, 23:59:59.999 with three.
    std::int32_t known = 4;
    if (!contains(format, 'y') || isYearUnknown()) {
        // 4000 is a leap year, so an open day in February becomes 29. Year and month are settled
        // before the day, whose upper limit is worked out from both.
        year = 4000;
        --known;
    }
    if (!contains(format, 'M') || isPartUnknown(DatumPart::monat())) {
        month = 12;
        --known;
    }
    if (!contains(format, 'd') || isPartUnknown(DatumPart::tag())) {
        // Guarded: a month outside 1..12 must reach the calendar's own error.
        day = month >= 1 && month <= 12 ? monthLength(month, year) : 1;
        --known;
    }
    const bg::date date(static_cast<unsigned short>(year), static_cast<unsigned short>(month),
                        static_cast<unsigned short>(day));
    if (known == 4) {
        return bpt::ptime(date);
    }
    return bpt::ptime(date, bpt::hours(24) - bpt::milliseconds(known));
}

std::int32_t TeilbekanntesDatum::checkTeilbekanntheit(std::int32_t kind) const {
    const std::string day = partText(DatumPart::tag());
    const std::string month = partText(DatumPart::monat());
    // "0" and "00" are kept apart: "00" is how an open day or month is written, while "0" has
    // error codes of its own. A part missing from the format gives an empty text and matches none
    // of these.
    const bool d0 = day == "0";
    const bool d00 = day == "00";
    const bool m0 = month == "0";
    const bool m00 = month == "00";
    const bool y0 = partText(DatumPart::jahr()) == "0000";
    switch (kind) {
        case kBekannt:
            return 0;
        case kTagOptional:
            if (d0) return kFehlerTag0;
            if (m0) return kFehlerTagOptionalMonat0;
            if (m00) return kFehlerTagOptionalMonat00;
            if (y0) return kFehlerJahr0000;
            return 0;
        case kMonatOptional:
            if (d0) return m00 ? kFehlerTag0Statt00 : kFehlerTag0;
            if (m0) return d00 ? kFehlerMonat0Tag00 : kFehlerMonat0TagBekannt;
            // An open month needs an open day: "00.00.2024" passes, "15.00.2024" does not.
            if (m00 && !d00) return kFehlerMonat00TagBekannt;
            if (y0) return kFehlerJahr0000;
            return 0;
        case kJahrOptional:
            // Must precede the next test, which would report "0.00.0000" as having a known day or
            // month instead of a wrongly written day.
            if (y0 && (m00 || m0) && d0) return kFehlerTag0Statt00;
            // An open year needs an open month and day: "00.00.0000" passes, "00.05.0000" fails
            // here.
            if (y0 && !((m00 || m0) && d00)) return kFehlerJahr0000TagOderMonatBekannt;
            if (d0) return m00 || m0 ? kFehlerTag0Statt00 : kFehlerTag0;
            if (m0) {
                if (d00) return y0 ? kFehlerMonat0Statt00 : kFehlerMonat0Tag00;
                return kFehlerMonat0TagBekannt;
            }
            if (m00 && !d00) return kFehlerMonat00TagBekannt;
            return 0;
        default:
            throw std::runtime_error("Unbekannte Art der Teilbekanntheit: '" + std::to_string(kind));
    }
}

std::string monthForBound(DatumErgaenzung bound) {
    return bound == DatumErgaenzung::Anfang ? "01" : "12";
}

std::array<std::string, 2> splitAtSeparator(const std::string& text, const std::string& separator) {
    if (separator.empty()) {
        // Without a separator the text is cut in half: "0101202431122024" gives two dates of eight
        // characters.
        return {text.substr(0, text.size() / 2), text.substr(text.size() / 2)};
    }
    const std::size_t at = text.find(separator);
    if (at == std::string::npos) {
        // A single date stands for a range that starts and ends on it.
        return {text, text};
    }
    return {text.substr(0, at), text.substr(at + 1)};
}

bool endBeforeStart(const std::string& start, const std::string& end, const std::string& pattern,
                    bool trailingSeparator, std::int32_t option) {
    if (option == kBereichOhneJahreswechsel) {
        return false;
    }
    TeilbekanntesDatum first(start, pattern);
    TeilbekanntesDatum second(end, pattern);
    // 2000 is a leap year: 29 February is a valid bound of a range without year.
    first.prepare(pattern, trailingSeparator, 2000);
    second.prepare(pattern, trailingSeparator, 2000);
    try {
        // With the same year on both sides, 10 January lies before 20 December, which marks a
        // range over New Year. Equal dates do not count, and a date that cannot be parsed strictly
        // gives false.
        return second.toPtimeStrict() < first.toPtimeStrict();
    } catch (const std::exception&) {
        return false;
    }
}

std::array<std::int32_t, 2> rangeYears(const std::string& pattern,
                                       const std::array<std::string, 2>& texts,
                                       std::int32_t option, std::int32_t year,
                                       bool trailingSeparator) {
    // Both dates keep the given year unless the range runs backwards. For 2024 the start then
    // moves to 2023 or the end to 2025, depending on the option; with another option both stay.
    std::array<std::int32_t, 2> years = {year, year};
    if (endBeforeStart(texts[0], texts[1], pattern, trailingSeparator, option)) {
        if (option == kBereichAnfangImVorjahr) {
            years[0] = year - 1;
        } else if (option == kBereichEndeImFolgejahr) {
            years[1] = year + 1;
        }
    }
    return years;
}

std::array<TeilbekanntesDatum, 2> splitDatumBereich(const std::string& text,
                                                    const std::string& rangeSeparator,
                                                    const std::string& pattern,
                                                    bool trailingSeparator, std::int32_t year,
                                                    std::int32_t option) {
    // For a pattern of day and month, "20.12.-10.01." split at "-" with 2024 and
    // kBereichAnfangImVorjahr gives 20.12.2023 and 10.01.2024. The years matter only where prepare
    // appends one; a pattern with its own year keeps what the text says.
    const std::array<std::string, 2> texts = splitAtSeparator(text, rangeSeparator);
    const std::array<std::int32_t, 2> years =
        rangeYears(pattern, texts, option, year, trailingSeparator);
    std::array<TeilbekanntesDatum, 2> dates = {TeilbekanntesDatum(texts[0], pattern),
                                               TeilbekanntesDatum(texts[1], pattern)};
    for (std::size_t i = 0; i < dates.size(); ++i) {
        dates[i].prepare(pattern, trailingSeparator, years[i]);
    }
    return dates;
}

}  // namespace mirtakrules_51_0
