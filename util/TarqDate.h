// A date and time of day at once: the current local moment, a time stamp read from
// "20240315093000" or "15.3.2024 09:30:00", arithmetic and differences, and
// %-pattern formatting. Used by the print export and the random seed.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "util/SimpleDate.h"
#include "util/SimpleTime.h"

namespace tarq::util {

// The distance between two moments: whole days and the rest of a day.
struct DateTimeDifference {
    bool positive = true;  // the first operand is not earlier than the second
    std::int32_t days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};

class TarqDate : public SimpleDate, public SimpleTime {
public:
    // Now: the time of day first, then the date, each from its own clock reading.
    TarqDate();
    TarqDate(const TarqDate&) = default;
    TarqDate& operator=(const TarqDate&) = default;
    // "day.month.year" and an optional blank and "hour:minute:second"; throws
    // boost::bad_lexical_cast when a part is missing or not a number.
    explicit TarqDate(const std::string& text);
    ~TarqDate() override = default;

    std::int64_t getTotalMilliseconds() const;

    // Compared by their total milliseconds.
    bool operator==(const TarqDate& other) const { return getTotalMilliseconds() == other.getTotalMilliseconds(); }
    auto operator<=>(const TarqDate& other) const { return getTotalMilliseconds() <=> other.getTotalMilliseconds(); }

    // Throws boost::numeric::positive_overflow or negative_overflow when the whole
    // days do not fit 32 bits.
    DateTimeDifference operator-(const TarqDate& other) const;
    // Move the date only.
    TarqDate operator+(int days) const;
    TarqDate operator-(int days) const;
    TarqDate& operator+=(int days);
    TarqDate& operator-=(int days);

    // The time of day first, then the date with the days carried.
    void add(int year, int month, int day, int hours, int minutes, int seconds, int milliseconds);
    void subtract(int year, int month, int day, int hours, int minutes, int seconds, int milliseconds);

    // "%c" becomes toString, then the time tokens and the date tokens are replaced.
    std::string format(const std::string& pattern) const;
    // The time as "%T", a blank, the date as "%F".
    std::string toString() const;

    // Reads "%4d%2d%2d%2d%2d%2d" (year, month, day, hour, minute, second). False,
    // with the target unchanged, when there is no input at all; otherwise the
    // parts not read are 0.
    static bool parse(const std::string& text, TarqDate& target);
};

}  // namespace tarq::util
