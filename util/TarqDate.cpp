/*
 * Joins a calendar date and a time of day into one moment, leaving the field arithmetic to the two
 * base classes. Text is cut into numbers that go through the setters, and comparison and
 * difference both rest on the total in milliseconds. Adding and subtracting work on the time
 * first, because its result in days feeds the date step.
 */
#include "util/TarqDate.h"

#include <boost/numeric/conversion/converter_policies.hpp>
#include <cstdio>
#include <limits>

#include "util/Conversions.h"
#include "util/StringUtils.h"
#include "util/detail/DateArithmetic.h"

namespace tarq::util {

TarqDate::TarqDate() : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, 0) {
    // The bases would read the clock date first; the time of day goes first.
    static_cast<SimpleTime&>(*this) = SimpleTime();
    static_cast<SimpleDate&>(*this) = SimpleDate();
}

TarqDate::TarqDate(const std::string& text) : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, 0) {
    std::string datePart;
    std::string timePart;
    splitAtFirst(" ", text, datePart, timePart);
    if (timePart.empty()) {
        timePart = "00:00:00";
    }
    // Each call shortens its text, so the order matters: "15.3.2024" yields 15, then 3, and leaves
    // 2024. The time is consumed from the right: "09:30:00" yields 00, then 30, and leaves "09".
    const int day = toInt(nextToken(datePart, "."));
    const int month = toInt(nextToken(datePart, "."));
    const int year = toInt(datePart);
    const int second = toInt(cutAfterLast(timePart, ":"));
    const int minute = toInt(cutAfterLast(timePart, ":"));
    const int hour = toInt(utf8str::left(timePart, 2));
    setYear(year);
    setMonth(month);
    setDay(day);
    setHour(hour);
    setMinute(minute);
    setSecond(second);
    setMillisecond(0);
}

std::int64_t TarqDate::getTotalMilliseconds() const {
    return detail::wrappingAdd(getMilliseconds(), getMillisecondsOfDay());
}

DateTimeDifference TarqDate::operator-(const TarqDate& other) const {
    // Totals of absurd dates may lie far apart; the difference is taken exactly.
    const __int128 difference =
        static_cast<__int128>(getTotalMilliseconds()) - static_cast<__int128>(other.getTotalMilliseconds());
    DateTimeDifference d;
    // The sign lives only here, so the fields below are never negative; equal moments count as
    // positive.
    d.positive = difference >= 0;
    const __int128 absolute = d.positive ? difference : -difference;
    const __int128 days = absolute / detail::kMillisecondsPerDay;
    if (days > std::numeric_limits<std::int32_t>::max()) {
        if (d.positive) {
            throw boost::numeric::positive_overflow();
        }
        throw boost::numeric::negative_overflow();
    }
    d.days = static_cast<std::int32_t>(days);
    // A rest of 3661001 milliseconds becomes 1 hour, 1 minute, 1 second and 1 millisecond.
    auto rest = static_cast<std::int64_t>(absolute % detail::kMillisecondsPerDay);
    d.hours = static_cast<int>(rest / 3600000);
    rest %= 3600000;
    d.minutes = static_cast<int>(rest / 60000);
    rest %= 60000;
    d.seconds = static_cast<int>(rest / 1000);
    d.milliseconds = static_cast<int>(rest % 1000);
    return d;
}

TarqDate TarqDate::operator+(int days) const { return TarqDate(*this) += days; }
TarqDate TarqDate::operator-(int days) const { return TarqDate(*this) -= days; }
TarqDate& TarqDate::operator+=(int days) {
    addDays(days);
    return *this;
}
TarqDate& TarqDate::operator-=(int days) {
    subtractDays(days);
    return *this;
}

void TarqDate::add(int year, int month, int day, int hours, int minutes, int seconds, int milliseconds) {
    const int carried = SimpleTime::add(hours, minutes, seconds, milliseconds);
    // The sum is formed in 64 bits because adding two ints could overflow, which is undefined for
    // signed values.
    addDate(year, month, static_cast<int>(static_cast<std::int64_t>(day) + carried));
}

void TarqDate::subtract(int year, int month, int day, int hours, int minutes, int seconds, int milliseconds) {
    const int days = SimpleTime::subtract(hours, minutes, seconds, milliseconds);
    // The day result is taken away from the days to subtract, so a result of -1 moves the date
    // back one day more.
    subtractDate(year, month, static_cast<int>(static_cast<std::int64_t>(day) - days));
}

std::string TarqDate::format(const std::string& pattern) const {
    // "%c" must be expanded first, while the pattern is untouched; the inserted text then passes
    // through both base formatters as well.
    return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", toString())));
}

std::string TarqDate::toString() const { return SimpleTime::toString() + " " + SimpleDate::toString(); }

bool TarqDate::parse(const std::string& text, TarqDate& target) {
    int parts[6] = {0, 0, 0, 0, 0, 0};
    // The widths keep every number within four digits, so the scan cannot overflow.
    const int read = std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &parts[0], &parts[1], &parts[2], &parts[3],
                                 &parts[4], &parts[5]);
    // EOF means the text ended before the first number. Text such as "abc" makes sscanf return 0
    // instead, so the target is set from zeros and the result is true.
    if (read == EOF) {
        return false;
    }
    target.setYear(parts[0]);
    target.setMonth(parts[1]);
    target.setDay(parts[2]);
    target.setHour(parts[3]);
    target.setMinute(parts[4]);
    target.setSecond(parts[5]);
    target.setMillisecond(0);
    return true;
}

}  // namespace tarq::util
