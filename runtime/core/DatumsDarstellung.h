// The display form of dates chosen by the caller's display settings (separator,
// range separator, order of day, month and year, optional leading zeros): checked
// once, then used to convert date and date-range texts between a field's own
// pattern and the display form, and to give the display form's length limits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/core/DatumPart.h"

namespace mirtakrules_51_0 {

class DarstellungsInformation;

// "J" year, "M" month, "T" day; throws std::runtime_error for any other letter.
const DatumPart& datumPartForLetter(char letter);

class DatumsDarstellung {
public:
    // Throws UngueltigeDarstellungsInformationException for settings that do not fit
    // together.
    DatumsDarstellung(std::int32_t defaultYear, const DarstellungsInformation& settings);

    std::string displayPattern(const std::string& fieldPattern) const;
    bool needsTrailingDot(const std::string& pattern) const;
    std::string getBereichTrenner(const std::string& fieldSeparator) const;

    std::string dateToDisplay(const std::string& value, const std::string& fieldPattern,
                              bool fillUnknown) const;
    std::string dateToDisplay(const std::string& value, const std::string& fieldPattern,
                              bool fillUnknown, std::int32_t year) const;
    std::string dateFromDisplay(const std::string& text, const std::string& fieldPattern,
                                bool fillUnknown) const;
    std::string dateFromDisplay(const std::string& text, const std::string& fieldPattern,
                                bool fillUnknown, std::int32_t year) const;
    std::string rangeToDisplay(const std::string& text, const std::string& fieldSeparator,
                               const std::string& fieldPattern, std::int32_t option) const;
    std::string rangeFromDisplay(const std::string& text, const std::string& fieldSeparator,
                                 const std::string& fieldPattern, std::int32_t option) const;

    std::size_t longestDisplayLength(const std::string& fieldPattern) const;
    std::size_t shortestDisplayLength(const std::string& fieldPattern) const;
    std::size_t longestRangeDisplayLength(const std::string& fieldPattern,
                                          const std::string& fieldSeparator) const;
    std::size_t shortestRangeDisplayLength(const std::string& fieldPattern,
                                           const std::string& fieldSeparator) const;

private:
    // "null" when the setting was not given.
    std::string trenner_;
    std::string bereichTrenner_;
    std::vector<DatumPart> reihenfolge_;
    bool nullenOptional_ = false;
    std::int32_t defaultYear_;
};

}  // namespace mirtakrules_51_0
