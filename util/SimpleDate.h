// A calendar date of the utility library (year, month, day) in the proleptic
// Gregorian calendar: today's local date, day counting, day arithmetic and
// %-pattern formatting. Unrelated to the date types of the rule run time.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace tarq::util {

class SimpleDate {
public:
    // Today's local date.
    SimpleDate();
    SimpleDate(int year, int month, int day) : year_(year), month_(month), day_(day) {}
    virtual ~SimpleDate() = default;
    SimpleDate(const SimpleDate&) = default;
    SimpleDate& operator=(const SimpleDate&) = default;

    int getYear() const { return year_; }
    int getMonth() const { return month_; }
    int getDay() const { return day_; }
    // The setters store any value; nothing is validated.
    void setYear(int year) { year_ = year; }
    void setMonth(int month) { month_ = month; }
    void setDay(int day) { day_ = day; }

    // 1 January of year 1 is day 1.
    std::int64_t getDayNumber() const;
    // Day number times the milliseconds of a day.
    std::int64_t getMilliseconds() const;
    int getDayOfYear() const;

    void addDays(int days);
    void subtractDays(int days);
    // Adds (subtracts) the milliseconds of the given date: adding (1, 1, n) adds
    // n days.
    void addDate(int year, int month, int day);
    void subtractDate(int year, int month, int day);

    SimpleDate operator+(int days) const;
    SimpleDate operator-(int days) const;
    SimpleDate& operator+=(int days);
    SimpleDate& operator-=(int days);
    SimpleDate operator+(const SimpleDate& other) const;
    SimpleDate operator-(const SimpleDate& other) const;
    SimpleDate& operator+=(const SimpleDate& other);
    SimpleDate& operator-=(const SimpleDate& other);

    // Compared by their milliseconds.
    bool operator==(const SimpleDate& other) const { return getMilliseconds() == other.getMilliseconds(); }
    auto operator<=>(const SimpleDate& other) const { return getMilliseconds() <=> other.getMilliseconds(); }

    // Replaces %C, %d, %D, %e, %F, %m, %y and %Y, in this order.
    std::string format(const std::string& pattern) const;
    // "%F": day, month and year with "." between.
    std::string toString() const;

    static bool isLeapYear(int year);

protected:
    // Sets the date whose day number is count / milliseconds of a day.
    void setFromMilliseconds(std::int64_t count);

private:
    int year_;
    int month_;
    int day_;
};

}  // namespace tarq::util
