/*
 * Turns date texts into numbers and points in time back into text, guided by a pattern.
 * parseNumbers first tries readFixedWidth, a direct reader for fixed-width patterns, and only
 * otherwise matches the expression that patternToRegex builds; both must give the same numbers for
 * the same input. They limit digits but not whole values, so arePartsValid has to judge the
 * letter-to-number map before partsToPtime builds a point from it. formatDate works the other way,
 * laying out the letters from partLetters with the characters from separatorChars.
 * isValidDateForPattern is a separate check by position that shares none of that path.
 */
#include "runtime/core/DatePatterns.h"

#include <array>
#include <iterator>
#include <utility>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "runtime/core/Dates.h"
#include "runtime/core/GermanClock.h"
#include "runtime/core/RegexPattern.h"

namespace mirtakrules_51_0 {

namespace {

namespace bg = boost::gregorian;
namespace bpt = boost::posix_time;

constexpr const char* kPartLetters = "dMyHms";

bool isPartLetter(char c) {
    return std::string_view(kPartLetters).find(c) != std::string_view::npos;
}

// The search resumes behind the inserted text, so a replacement is not searched again. The search
// text must not be empty, or it would be found again and again without end.
void replaceAll(std::string& text, const std::string& search, const std::string& replacement) {
    for (std::size_t at = text.find(search); at != std::string::npos;
         at = text.find(search, at + replacement.size())) {
        text.replace(at, search.size(), replacement);
    }
}

// Both separatorChars and patternToRegex read the pattern through this, so the T counts as one
// ordinary separator for both.
std::string withoutQuotedT(const std::string& pattern) {
    std::string text = pattern;
    replaceAll(text, "'T'", "T");
    return text;
}

bool allDigits(const std::string& text) {
    return text.find_first_not_of("0123456789") == std::string::npos;
}

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// The fixed-width elements and the first digit each of them admits; the second
// and further digits are any digit.
struct FixedElement {
    char letter;
    std::size_t width;
    // Limits the first digit only, so 39 passes as a day and 29 as an hour. The limits mirror the
    // groups in patternToRegex and must change together with them.
    char firstMax;
};
constexpr FixedElement kFixedElements[] = {{'d', 2, '3'}, {'M', 2, '1'}, {'y', 4, '9'},
                                           {'H', 2, '2'}, {'m', 2, '5'}, {'s', 2, '5'}};

const FixedElement* fixedElement(char letter) {
    for (const FixedElement& e : kFixedElements) {
        if (e.letter == letter) {
            return &e;
        }
    }
    return nullptr;
}

// A pattern made only of the elements dd, MM, yyyy, HH, mm and ss and of printable
// separators that are no letters has a regular expression of fixed width, one
// group per element and per separator (which matches any one character but a line
// break). This reads such a pattern as parseNumbers reads the groups of that
// expression, without building and running it: a separator position holding a
// digit gives a number too, and the separators are expected in the pattern's
// order. Any other pattern answers false, with `numbers` untouched.
bool readFixedWidth(const std::string& value, const std::string& pattern, std::vector<std::uint16_t>& numbers) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        std::size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        if (isPartLetter(c)) {
            const FixedElement* element = fixedElement(c);
            // A run of another length, such as the single d in d.M.yyyy, has no fixed width here
            // and is left to the expression.
            if (run != element->width) {
                return false;
            }
        } else if (c < ' ' || c > '~' || c == '\'' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            return false;
        }
        width += run;
        i += run;
    }
    // True without numbers means the text was handled and does not match, which spares the caller
    // the expression.
    if (value.size() != width) {
        return true;
    }
    std::vector<std::uint16_t> read;
    const std::string separators = separatorChars(pattern);
    std::size_t nextSeparator = 0;
    for (std::size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        if (!isPartLetter(c)) {
            const char at = value[i];
            if (at >= '0' && at <= '9') {
                read.push_back(static_cast<std::uint16_t>(at - '0'));
            } else if (at == separators[nextSeparator]) {
                // Only a matched separator advances the index, so it never exceeds the number of
                // separator positions passed and cannot run off the end.
                ++nextSeparator;
            } else {
                return true;
            }
            ++i;
            continue;
        }
        const FixedElement& element = *fixedElement(c);
        if (value[i] < '0' || value[i] > element.firstMax) {
            return true;
        }
        std::uint16_t number = 0;
        for (std::size_t k = 0; k < element.width; ++k) {
            const char digit = value[i + k];
            if (digit < '0' || digit > '9') {
                return true;
            }
            number = static_cast<std::uint16_t>(number * 10 + (digit - '0'));
        }
        read.push_back(number);
        i += element.width;
    }
    numbers = std::move(read);
    return true;
}

// Reads `length` characters at `at` as an unsigned decimal number.
bool readNumber(const std::string& value, std::size_t at, std::size_t length, int& number) {
    number = 0;
    // The caller must ensure that value reaches at + length; a sign or blank fails like any other
    // non-digit.
    for (std::size_t i = at; i < at + length; ++i) {
        if (value[i] < '0' || value[i] > '9') {
            return false;
        }
        number = number * 10 + (value[i] - '0');
    }
    return true;
}

}  // namespace

std::uint16_t partOr(const DatumParts& parts, char letter, std::uint16_t fallback) {
    const auto found = parts.find(letter);
    return found == parts.end() ? fallback : found->second;
}

std::string dateSeparator(const std::string& pattern) {
    const std::size_t at = pattern.find_first_not_of("dMy");
    return at == std::string::npos ? std::string() : pattern.substr(at, 1);
}

std::string separatorChars(const std::string& pattern) {
    // Repeated separators are kept, since readers and writers consume them one by one: dd.MM.yyyy
    // gives two points.
    std::string separators;
    for (const char c : withoutQuotedT(pattern)) {
        if (!isPartLetter(c)) {
            separators += c;
        }
    }
    return separators;
}

std::string partLetters(const std::string& pattern) {
    if (pattern == "yyyy") {
        return "y";
    }
    struct Element {
        char letter;
        const char* full;
        const char* shortForm;
    };
    static constexpr Element kElements[] = {{'d', "dd", "d"}, {'M', "MM", "M"},
                                            {'y', "yyyy", nullptr}, {'H', "HH", nullptr},
                                            {'m', "mm", nullptr}, {'s', "ss", nullptr}};
    // Each letter is found at a position of its own; at most six, sorted in place.
    std::array<std::pair<std::size_t, char>, std::size(kElements)> byPosition{};
    std::size_t found = 0;
    for (const Element& e : kElements) {
        // The full form is tried first. A lone d or M counts when it is missing, whereas shorter
        // runs of y, H, m or s are not recognised.
        std::size_t at = pattern.find(e.full);
        if (at == std::string::npos && e.shortForm != nullptr) {
            at = pattern.find(e.shortForm);
        }
        if (at != std::string::npos) {
            // Insertion sort by position: for yyyy-MM-dd the table finds d at 8, M at 5 and y at
            // 0, and each newcomer moves ahead of the earlier ones to give yMd.
            std::size_t i = found++;
            for (; i > 0 && byPosition[i - 1].first > at; --i) {
                byPosition[i] = byPosition[i - 1];
            }
            byPosition[i] = {at, e.letter};
        }
    }
    std::string letters;
    for (std::size_t i = 0; i < found; ++i) {
        letters += byPosition[i].second;
    }
    return letters;
}

bool hasDayMonthNoYear(const std::string& pattern) {
    return pattern.find('d') != std::string::npos && pattern.find('M') != std::string::npos &&
           pattern.find('y') == std::string::npos;
}

const RegexPattern& patternToRegex(const std::string& pattern) {
    const std::string separators = separatorChars(pattern);
    std::string expression;
    // Separators are replaced before the elements, so a point or bracket in the pattern never acts
    // as expression syntax. dd.MM.yyyy becomes dd(.)MM(.)yyyy and then
    // ([0-3][0-9])(.)([0-1][0-9])(.)([0-9]{4}).
    for (const char c : withoutQuotedT(pattern)) {
        if (separators.find(c) != std::string::npos) {
            expression += "(.)";
        } else {
            expression += c;
        }
    }
    // Long forms stand before short ones, or M would split MM into two groups. The groups contain
    // no pattern letters, so later entries leave them intact.
    static const std::pair<const char*, const char*> kElements[] = {
        {"MM", "([0-1][0-9])"}, {"M", "([0-1]?[0-9])"}, {"dd", "([0-3][0-9])"},
        {"d", "([0-3]?[0-9])"}, {"yyyy", "([0-9]{4})"}, {"HH", "([0-2][0-9])"},
        {"mm", "([0-5][0-9])"}, {"ss", "([0-5][0-9])"}};
    for (const auto& [element, group] : kElements) {
        replaceAll(expression, element, group);
    }
    // Separators became "(.)", so the expression text depends only on the
    // pattern's shape: the shared cache stays small.
    return getCachedPattern(expression);
}

std::vector<std::uint16_t> parseNumbers(const std::string& value, const std::string& pattern) {
    std::vector<std::uint16_t> numbers;
    if (readFixedWidth(value, pattern, numbers)) {
        return numbers;
    }
    const RegexPattern& regex = patternToRegex(pattern);
    RegexMatcher matcher(value, regex);
    if (!matcher.matchesAll()) {
        return numbers;
    }
    const std::string separators = separatorChars(pattern);
    std::size_t nextSeparator = 0;
    for (std::size_t i = 1; i < matcher.groupCount(); ++i) {
        const std::string text = matcher.group(i);
        // The emptiness test is needed because allDigits accepts an empty text, on which stoul
        // would throw.
        if (!text.empty() && allDigits(text)) {
            numbers.push_back(static_cast<std::uint16_t>(std::stoul(text)));
        } else if (nextSeparator < separators.size() &&
                   text == std::string(1, separators[nextSeparator])) {
            ++nextSeparator;
        } else {
            // The expression takes any character as a separator, so 1/2/2024 matches that of
            // d.M.yyyy and is rejected only by this comparison.
            numbers.clear();
            break;
        }
    }
    return numbers;
}

bool arePartsValid(const DatumParts& parts) {
    const auto month = parts.find('M');
    // The month is checked first, so that monthLength below is asked only about months 1 to 12.
    if (month != parts.end() && (month->second < 1 || month->second > 12)) {
        return false;
    }
    const auto day = parts.find('d');
    if (day != parts.end()) {
        std::int32_t length = 31;
        if (month != parts.end()) {
            const auto year = parts.find('y');
            // Without a year February has 28 days; 1900 is a common year like it.
            length = monthLength(month->second, year == parts.end() ? 1900 : year->second);
        }
        if (day->second < 1 || day->second > length) {
            return false;
        }
    }
    const auto year = parts.find('y');
    if (year != parts.end() && (year->second < kMinYear || year->second > kMaxYear)) {
        return false;
    }
    return partOr(parts, 'H', 0) < 24 && partOr(parts, 'm', 0) < 60 && partOr(parts, 's', 0) < 60;
}

bpt::ptime partsToPtime(const DatumParts& parts) {
    // The defaults agree with arePartsValid: day 31 without a month lands in January, and February
    // without a year has 28 days in 1970 as in 1900.
    const bg::date date(partOr(parts, 'y', 1970), partOr(parts, 'M', 1), partOr(parts, 'd', 1));
    return bpt::ptime(date, bpt::hours(partOr(parts, 'H', 0)) + bpt::minutes(partOr(parts, 'm', 0)) +
                                bpt::seconds(partOr(parts, 's', 0)));
}

std::string formatDate(const bpt::ptime& point, const std::string& pattern) {
    if (point.is_special()) {
        return {};
    }
    const std::string letters = partLetters(pattern);
    const std::string separators = separatorChars(pattern);
    const bg::date::ymd_type ymd = point.date().year_month_day();
    const bpt::time_duration time = point.time_of_day();
    std::string text;
    // Without a recognised element, day, month and year are written unpadded and joined by the
    // first separator, so an empty pattern gives 532024 for 5 March 2024.
    if (letters.empty()) {
        const std::string joint = separators.empty() ? std::string() : separators.substr(0, 1);
        text = std::to_string(ymd.day) + joint + std::to_string(ymd.month) + joint +
               std::to_string(ymd.year);
    } else {
        std::size_t nextSeparator = 0;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            switch (letters[i]) {
                case 'd': text += twoDigits(ymd.day); break;
                case 'M': text += twoDigits(ymd.month); break;
                case 'y': text += std::to_string(ymd.year); break;
                case 'H': text += twoDigits(static_cast<int>(time.hours())); break;
                case 'm': text += twoDigits(static_cast<int>(time.minutes())); break;
                default: text += twoDigits(static_cast<int>(time.seconds())); break;
            }
            // Separators fill the gaps between elements one at a time: yyyy-MM-dd'T'HH:mm:ss has
            // the letters yMdHms and the separators --T::, giving 2024-03-05T07:08:09.
            if (i + 1 < letters.size() && nextSeparator < separators.size()) {
                text += separators[nextSeparator++];
            }
        }
    }
    // The loop writes no separator after the last element, so the closing point of dd.MM. is added
    // here, giving 05.03. for 5 March.
    if (!pattern.empty() && !separators.empty() && pattern.back() == separators.back()) {
        text += separators.back();
    }
    return text;
}

bool isValidDateForPattern(const std::string& value, const std::string& pattern) {
    // Equal lengths make the positions found in the pattern valid in the text as well. Only the
    // element positions are read; the characters between them are not compared.
    if (value.size() != pattern.size()) {
        return false;
    }
    const std::size_t dayAt = pattern.find("dd");
    const std::size_t monthAt = pattern.find("MM");
    std::size_t yearAt = pattern.find("yyyy");
    std::size_t yearLength = 4;
    // The four-letter form is looked for first, as yy would also be found inside it.
    if (yearAt == std::string::npos) {
        yearAt = pattern.find("yy");
        yearLength = 2;
    }
    const bool hasDay = dayAt != std::string::npos;
    const bool hasMonth = monthAt != std::string::npos;
    const bool hasYear = yearAt != std::string::npos;
    if (!hasDay && !hasMonth && !hasYear) {
        return false;
    }
    int day = 0;
    int month = 0;
    int year = 0;
    if ((hasDay && !readNumber(value, dayAt, 2, day)) ||
        (hasMonth && !readNumber(value, monthAt, 2, month)) ||
        (hasYear && !readNumber(value, yearAt, yearLength, year))) {
        return false;
    }
    // The century must be known before the day is checked, because leap years decide the length of
    // February.
    if (hasYear && yearLength == 2) {
        year = expandTwoDigitYear(year);
    }
    if (hasMonth && (month < 1 || month > 12)) {
        return false;
    }
    if (!hasDay) {
        return true;
    }
    if (!hasMonth) {
        return false;
    }
    // Without a year, 1900 gives February 28 days, so 2902 fails for ddMM.
    return day >= 1 && day <= monthLength(month, hasYear ? year : 1900);
}

std::int32_t expandTwoDigitYear(std::int32_t twoDigitYear, std::int32_t currentYear) {
    // Starts in the century of currentYear: with 2024, 24 stays 2024, while 99 becomes 2099, lies
    // ahead and falls back to 1999.
    const std::int32_t year = twoDigitYear + (currentYear / 100) * 100;
    return year > currentYear ? year - 100 : year;
}

std::int32_t expandTwoDigitYear(std::int32_t twoDigitYear) {
    return expandTwoDigitYear(twoDigitYear, currentYear());
}

}  // namespace mirtakrules_51_0
