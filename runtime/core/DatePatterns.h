// The date patterns of the field formats (dd.MM.yyyy, yyyyMMdd, yyyy-MM-dd'T'HH:mm:ss):
// reading a text into its numeric parts by a whole-text regular expression made
// from the pattern, checking the parts, and writing a point in time in a pattern.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace mirtakrules_51_0 {

class RegexPattern;

// Pattern letter ('d', 'M', 'y', 'H', 'm', 's') to its number; one entry per letter.
using DatumParts = std::map<char, std::uint16_t>;

// The number of `letter`, or `fallback` when the parts lack it.
std::uint16_t partOr(const DatumParts& parts, char letter, std::uint16_t fallback);

// The first character that is none of 'd', 'M', 'y', as a one-character text.
std::string dateSeparator(const std::string& pattern);

// Every character that is no pattern letter, in order; "'T'" counts as one T.
std::string separatorChars(const std::string& pattern);

// The recognised letters ("dd"/"d", "MM"/"M", "yyyy", "HH", "mm", "ss") in order.
std::string partLetters(const std::string& pattern);

bool hasDayMonthNoYear(const std::string& pattern);

// The whole-text expression of a pattern: one group per element and separator.
// Compiled once per expression text (the expression depends only on the pattern's
// shape, so the set of texts stays small).
const RegexPattern& patternToRegex(const std::string& pattern);

// The numbers of a text that matches its pattern with the expected separators;
// empty otherwise.
std::vector<std::uint16_t> parseNumbers(const std::string& value, const std::string& pattern);

bool arePartsValid(const DatumParts& parts);

// Missing parts default to 1 January 1970 00:00:00. Throws the Boost calendar
// exceptions for an impossible date; hours beyond 23 carry into the next day.
boost::posix_time::ptime partsToPtime(const DatumParts& parts);

// Two digits for day, month, hour, minute and second, the year in plain decimal.
std::string formatDate(const boost::posix_time::ptime& point, const std::string& pattern);

// The plain fixed-position check of the VAT-ID validators ("dd", "MM", "yyyy"/"yy").
bool isValidDateForPattern(const std::string& value, const std::string& pattern);

// The latest year not after the current German year that ends in `twoDigitYear`.
std::int32_t expandTwoDigitYear(std::int32_t twoDigitYear);
std::int32_t expandTwoDigitYear(std::int32_t twoDigitYear, std::int32_t currentYear);

}  // namespace mirtakrules_51_0
