// A date text together with its pattern: read into parts and points in time, with
// unknown parts ("00", "0000") that can be checked against the field's kind of
// partial knowledge, filled in and put back, or completed to a period's bound; and
// the splitting of date-range texts.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "runtime/core/DatePatterns.h"
#include "runtime/core/DatumPart.h"

namespace mirtakrules_51_0 {

// Kinds of partial knowledge of a date field.
inline constexpr std::int32_t kBekannt = 0;
inline constexpr std::int32_t kTagOptional = 1;
inline constexpr std::int32_t kMonatOptional = 2;
inline constexpr std::int32_t kJahrOptional = 3;

// Formal error ids of the date check (catalogue texts: field type "Datum",
// key "datumFalsch").
inline constexpr std::int32_t kFehlerTagOptionalMonat00 = 54;
inline constexpr std::int32_t kFehlerTagOptionalMonat0 = 55;
inline constexpr std::int32_t kFehlerJahr0000 = 56;
inline constexpr std::int32_t kFehlerMonat00TagBekannt = 57;
inline constexpr std::int32_t kFehlerMonat0TagBekannt = 58;
inline constexpr std::int32_t kFehlerJahr0000TagOderMonatBekannt = 59;
inline constexpr std::int32_t kFehlerMonat0Tag00 = 60;
inline constexpr std::int32_t kFehlerTag0 = 61;
inline constexpr std::int32_t kFehlerTag0Statt00 = 62;
inline constexpr std::int32_t kFehlerMonat0Statt00 = 63;

// Range options of date-range formats: a range whose end lies before its start
// ends in the following year (1) or starts in the previous year (2).
inline constexpr std::int32_t kBereichOhneJahreswechsel = 0;
inline constexpr std::int32_t kBereichEndeImFolgejahr = 1;
inline constexpr std::int32_t kBereichAnfangImVorjahr = 2;

// The bound of a period to which a partial date is completed; also the index of
// the start and end date of a range.
enum class DatumErgaenzung : std::int32_t { Anfang = 0, Ende = 1 };

DatumErgaenzung toDatumErgaenzung(bool anfang);
constexpr std::int32_t value(DatumErgaenzung bound) { return static_cast<std::int32_t>(bound); }

class TeilbekanntesDatum {
public:
    TeilbekanntesDatum(std::string value, std::string format)
        : value(std::move(value)), format(std::move(format)) {}

    DatumParts parseParts() const;
    bool hasParts() const { return !parseParts().empty(); }
    // 1970-01-01 00:00:00 for a text without parts; Boost calendar exceptions for
    // parts that form no date.
    boost::posix_time::ptime toPtime() const;
    // Throws std::runtime_error for a text without parts or with parts out of range.
    boost::posix_time::ptime toPtimeStrict() const;

    // The text of a part inside the value; empty when the format lacks the part.
    // Throws std::runtime_error when the part's letter is the date separator.
    std::string partText(const DatumPart& part) const;
    bool isPartUnknown(const DatumPart& part) const;
    bool isYearUnknown() const;
    // Whether the value changed.
    bool setPartText(const DatumPart& part, const std::string& text);
    bool replaceIfUnknown(const DatumPart& part, const std::string& text);

    // Unknown day and month become "01", an unknown year "2000"; `replaced` gets
    // the parts that changed, to be put back by restoreUnknownParts.
    void fillUnknownParts(std::vector<DatumPart>& replaced);
    void restoreUnknownParts(const std::vector<DatumPart>& replaced);

    // Unknown month and day become the first or last of the period; the year is
    // left as it is.
    void completeForPeriod(DatumErgaenzung bound);
    // Month and day missing from the pattern ("yyyy", "MM.yyyy") are added.
    void completeAbsentParts(DatumErgaenzung bound);
    std::string lastDayOfMonthText() const;
    void appendDefaultYear(std::int32_t year);
    void alignTrailingSeparator();
    void prepare(const std::string& pattern, bool trailingSeparator, std::int32_t year);

    // Not-a-date when the completed text forms no date.
    boost::posix_time::ptime toPtimeWithYear(std::int32_t year);
    boost::posix_time::ptime toPtimeForPeriod(DatumErgaenzung bound, std::int32_t year);
    // Ordering key: unknown parts sort after every known value of their period.
    boost::posix_time::ptime toLatestPtime() const;

    // 0, or the formal error id (54 to 63) of zero parts that the kind forbids.
    std::int32_t checkTeilbekanntheit(std::int32_t kind) const;

    std::string value;
    std::string format;
};

// "01" for the start, "12" for the end.
std::string monthForBound(DatumErgaenzung bound);

// The texts before and after the first occurrence of `separator` (one character
// is skipped); halves of the text for an empty separator.
std::array<std::string, 2> splitAtSeparator(const std::string& text, const std::string& separator);

bool endBeforeStart(const std::string& start, const std::string& end, const std::string& pattern,
                    bool trailingSeparator, std::int32_t option);

// The years of the start and end date of a range, `year` moved by one where the
// range crosses a year boundary under its option.
std::array<std::int32_t, 2> rangeYears(const std::string& pattern,
                                       const std::array<std::string, 2>& texts,
                                       std::int32_t option, std::int32_t year,
                                       bool trailingSeparator);

std::array<TeilbekanntesDatum, 2> splitDatumBereich(const std::string& text,
                                                    const std::string& rangeSeparator,
                                                    const std::string& pattern,
                                                    bool trailingSeparator, std::int32_t year,
                                                    std::int32_t option);

}  // namespace mirtakrules_51_0
