/*
 * Keeps a time of day as four parts and calculates with it as a count of milliseconds. Addition
 * and subtraction turn both times into counts, write the remainder within a day back through
 * setFromMilliseconds and return the whole days. The operators do the same but discard those days.
 * The comparisons in the class use the same count, so parts that count as 0 do not tell two times
 * apart.
 */
#include "util/SimpleTime.h"

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "util/Conversions.h"
#include "util/StringUtils.h"
#include "util/detail/DateArithmetic.h"

namespace tarq::util {

namespace {

using detail::kMillisecondsPerDay;

// Building a SimpleTime applies the same rule for parts out of range to the arguments as to the
// object itself.
std::int64_t millisecondsOf(int hours, int minutes, int seconds, int milliseconds) {
    return SimpleTime(hours, minutes, seconds, milliseconds).getMillisecondsOfDay();
}

}  // namespace

SimpleTime::SimpleTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    hour_ = local.tm_hour;
    minute_ = local.tm_min;
    second_ = local.tm_sec;
    // The millisecond comes from a clock reading of its own.
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    millisecond_ = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count() % 1000);
}

std::int64_t SimpleTime::getSecondsOfDay() const {
    std::int64_t seconds = 0;
    // As unsigned, a negative value becomes very large, so one comparison checks both bounds.
    // 25:70:30 counts as 30 seconds.
    if (static_cast<unsigned>(second_) < 60) {
        seconds += second_;
    }
    if (static_cast<unsigned>(minute_) < 60) {
        seconds += minute_ * 60;
    }
    if (static_cast<unsigned>(hour_) <= 23) {
        seconds += hour_ * 3600;
    }
    return seconds;
}

std::int64_t SimpleTime::getMillisecondsOfDay() const { return millisecond_ + getSecondsOfDay() * 1000; }

void SimpleTime::setFromMilliseconds(std::int64_t count) {
    if (count < 0 || count >= kMillisecondsPerDay) {
        hour_ = minute_ = second_ = millisecond_ = 0;
        return;
    }
    // Each remainder feeds the next smaller unit: 3723004 gives 1 hour, 2 minutes, 3 seconds and 4
    // milliseconds.
    hour_ = static_cast<int>(count / 3600000);
    count %= 3600000;
    minute_ = static_cast<int>(count / 60000);
    count %= 60000;
    second_ = static_cast<int>(count / 1000);
    millisecond_ = static_cast<int>(count % 1000);
}

void SimpleTime::setFromSeconds(std::int64_t count) {
    // The range is tested before the multiplication, so that a huge count cannot overflow; -1
    // makes setFromMilliseconds set all parts to 0.
    setFromMilliseconds(count < 0 || count >= kMillisecondsPerDay / 1000 ? -1 : count * 1000);
}

// 23:30 plus 1:00 leaves 00:30 and returns 1. A negative millisecond can make the sum negative; a
// negative remainder then sets all parts to 0.
int SimpleTime::add(int hours, int minutes, int seconds, int milliseconds) {
    const std::int64_t sum = millisecondsOf(hours, minutes, seconds, milliseconds) + getMillisecondsOfDay();
    setFromMilliseconds(sum % kMillisecondsPerDay);
    return static_cast<int>(sum / kMillisecondsPerDay);
}

int SimpleTime::subtract(int hours, int minutes, int seconds, int milliseconds) {
    const std::int64_t difference = getMillisecondsOfDay() - millisecondsOf(hours, minutes, seconds, milliseconds);
    // The stored time has no sign, and a return value of 0 days shows none either: 01:00 less
    // 02:30 leaves 01:30 and returns 0.
    const std::int64_t absolute = std::llabs(difference);
    setFromMilliseconds(absolute % kMillisecondsPerDay);
    const auto days = static_cast<int>(absolute / kMillisecondsPerDay);
    return difference < 0 ? -days : days;
}

SimpleTime SimpleTime::operator+(const SimpleTime& other) const { return SimpleTime(*this) += other; }
SimpleTime SimpleTime::operator-(const SimpleTime& other) const { return SimpleTime(*this) -= other; }
SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
    add(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}
SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
    subtract(other.hour_, other.minute_, other.second_, other.millisecond_);
    return *this;
}

std::string SimpleTime::format(const std::string& pattern) const {
    const std::string hh = detail::zeroPadded(hour_, 2);
    // On the twelve-hour dial midnight and noon both show 12, and 13 shows 01; only %p and %r tell
    // the halves of the day apart.
    const int dialHour = hour_ == 0 ? 12 : (hour_ > 12 ? hour_ - 12 : hour_);
    const std::string ii = detail::zeroPadded(dialHour, 2);
    const std::string mm = detail::zeroPadded(minute_, 2);
    const std::string ss = detail::zeroPadded(second_, 2);
    const std::string ampm = hour_ >= 0 && hour_ <= 11 ? "am" : "pm";
    // As in SimpleDate, no inserted text holds a "%", so the replacements do not affect each
    // other.
    std::string out = replaceAll(pattern, "%H", hh);
    out = replaceAll(out, "%I", ii);
    out = replaceAll(out, "%M", mm);
    out = replaceAll(out, "%p", ampm);
    out = replaceAll(out, "%r", ii + ":" + mm + ":" + ss + " " + ampm);
    out = replaceAll(out, "%R", hh + ":" + mm);
    out = replaceAll(out, "%S", ss);
    out = replaceAll(out, "%T", hh + ":" + mm + ":" + ss);
    return replaceAll(out, "%X", detail::zeroPadded(millisecond_, 3));
}

std::string SimpleTime::toString() const { return format("%T"); }

}  // namespace tarq::util
