// A time of day of the utility library (hour, minute, second, millisecond): the
// local time now, counts of the day, arithmetic that carries whole days, and
// %-pattern formatting.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace tarq::util {

class SimpleTime {
public:
    // The local time now.
    SimpleTime();
    SimpleTime(int hour, int minute, int second, int millisecond)
        : millisecond_(millisecond), second_(second), minute_(minute), hour_(hour) {}
    virtual ~SimpleTime() = default;
    SimpleTime(const SimpleTime&) = default;
    SimpleTime& operator=(const SimpleTime&) = default;

    int getHour() const { return hour_; }
    int getMinute() const { return minute_; }
    int getSecond() const { return second_; }
    int getMillisecond() const { return millisecond_; }
    // The setters store any value; nothing is validated.
    void setHour(int hour) { hour_ = hour; }
    void setMinute(int minute) { minute_ = minute; }
    void setSecond(int second) { second_ = second; }
    void setMillisecond(int millisecond) { millisecond_ = millisecond; }

    // Parts out of range (second or minute from 60, hour from 24, negative ones)
    // count as 0; the millisecond is added as it is.
    std::int64_t getMillisecondsOfDay() const;
    std::int64_t getSecondsOfDay() const;
    // All parts 0 for a count that is negative or a day or more.
    void setFromMilliseconds(std::int64_t count);
    void setFromSeconds(std::int64_t count);

    // Adds the time; returns the whole days carried.
    int add(int hours, int minutes, int seconds, int milliseconds);
    // This time becomes the absolute difference within a day; returns its whole
    // days, negated when the given time was the larger.
    int subtract(int hours, int minutes, int seconds, int milliseconds);

    SimpleTime operator+(const SimpleTime& other) const;
    SimpleTime operator-(const SimpleTime& other) const;
    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);

    // Compared by their milliseconds of the day.
    bool operator==(const SimpleTime& other) const { return getMillisecondsOfDay() == other.getMillisecondsOfDay(); }
    auto operator<=>(const SimpleTime& other) const { return getMillisecondsOfDay() <=> other.getMillisecondsOfDay(); }

    // Replaces %H, %I, %M, %p, %r, %R, %S, %T and %X, in this order.
    std::string format(const std::string& pattern) const;
    // "%T": hour, minute and second with ":" between.
    std::string toString() const;

private:
    int millisecond_;
    int second_;
    int minute_;
    int hour_;
};

}  // namespace tarq::util
