/*
 * Shifts points in time, counts the units between them, and lifts both operations to the rule
 * values WRUDate and WRURationalNumber. Years and months go through a month count because their
 * length varies; days and shorter units are fixed numbers of microseconds. The constructors at the
 * end delegate to helpers that settle undefined, unknown and missing operands before the plain
 * functions see a point. A shift that leaves the calendar raises bad_year, which the WRUDate
 * constructor lets through to its caller.
 */
#include "runtime/core/DateArithmetic.h"

#include <algorithm>
#include <limits>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "runtime/core/Dates.h"
#include "runtime/core/WRUDate.h"
#include "runtime/core/WRURationalNumber.h"

namespace mirtakrules_51_0 {

namespace {

namespace bg = boost::gregorian;
namespace bpt = boost::posix_time;

constexpr std::int64_t kMicrosPerSecond = 1'000'000;
constexpr std::int64_t kMicrosPerMinute = 60 * kMicrosPerSecond;
constexpr std::int64_t kMicrosPerHour = 60 * kMicrosPerMinute;
constexpr std::int64_t kMicrosPerDay = 24 * kMicrosPerHour;

// Year and month codes must be handled before this call, as they would fall into the default and
// count as seconds.
std::int64_t fixedLength(std::int32_t unit) {
    switch (unit) {
        case kEinheitTag:
            return kMicrosPerDay;
        case kEinheitStunde:
            return kMicrosPerHour;
        case kEinheitMinute:
            return kMicrosPerMinute;
        default:
            return kMicrosPerSecond;
    }
}

const bpt::ptime& calendarStart() {
    static const bpt::ptime start(bg::date(kMinYear, 1, 1));
    return start;
}

// Microseconds since the first moment of the calendar; they fit comfortably.
std::int64_t micros(const bpt::ptime& point) {
    return (point - calendarStart()).total_microseconds();
}

// Months counted from January of year 0, so that shifts never leave 64 bits.
bpt::ptime shiftMonths(const bpt::ptime& point, std::int64_t months, bool snapToMonthEnd) {
    const bg::date::ymd_type ymd = point.date().year_month_day();
    const std::int64_t target = static_cast<std::int64_t>(ymd.year) * 12 + (ymd.month - 1) + months;
    const std::int64_t year = target >= 0 ? target / 12 : -((-target + 11) / 12);
    // The range is checked before the casts to unsigned short below, where a year such as 67536
    // would wrap round to 2000.
    if (year < kMinYear || year > kMaxYear) {
        throw bg::bad_year();
    }
    const auto month = static_cast<std::int32_t>(target - year * 12 + 1);
    const std::int32_t length = monthLength(month, static_cast<std::int32_t>(year));
    const bool startsOnMonthEnd = ymd.day == monthLength(ymd.month, ymd.year);
    // 31 January 2023 plus one month meets length 28, so min(31, 28) gives 28 February. With
    // snapping, 28 February 2023 plus 12 months becomes 29 February 2024 instead of the 28th.
    const std::int32_t day =
        snapToMonthEnd && startsOnMonthEnd ? length : std::min<std::int32_t>(ymd.day, length);
    return bpt::ptime(bg::date(static_cast<unsigned short>(year), static_cast<unsigned short>(month),
                               static_cast<unsigned short>(day)),
                      point.time_of_day());
}

bpt::ptime shiftFixed(const bpt::ptime& point, std::int64_t k, std::int64_t length) {
    static const std::int64_t calendarEnd =
        micros(bpt::ptime(bg::date(kMaxYear, 12, 31))) + kMicrosPerDay - 1;
    std::int64_t offset = 0;
    std::int64_t result = 0;
    // 2147483647 days in microseconds exceed 64 bits, so an overflow counts as leaving the
    // calendar. The range tests come last because result is meaningful only after both steps
    // succeeded.
    if (__builtin_mul_overflow(k, length, &offset) ||
        __builtin_add_overflow(micros(point), offset, &result) || result < 0 || result > calendarEnd) {
        throw bg::bad_year();
    }
    return calendarStart() + bpt::microseconds(result);
}

// Shifting p forward by `months` lands after q, also when it leaves the calendar.
bool monthShiftAfter(const bpt::ptime& p, std::int64_t months, const bpt::ptime& q) {
    try {
        return shiftMonths(p, months, false) > q;
    } catch (const bg::bad_year&) {
        // This ends the loop in unitsBetween near the calendar's end: from 15 January to 31
        // December 9999 it stops at 11 months, as a twelfth would reach year 10000.
        return true;
    }
}

}  // namespace

bpt::ptime shiftPoint(const bpt::ptime& point, std::int32_t k, std::int32_t unit) {
    // Special values have no calendar date to take apart, so they must leave before the unit is
    // applied.
    if (point.is_special()) {
        return point;
    }
    switch (unit) {
        case kEinheitJahr:
            return shiftMonths(point, static_cast<std::int64_t>(k) * 12, true);
        case kEinheitMonat:
            return shiftMonths(point, k, false);
        default:
            return shiftFixed(point, k, fixedLength(unit));
    }
}

std::int64_t unitsBetween(const bpt::ptime& p, const bpt::ptime& q, std::int32_t unit) {
    if (unit != kEinheitJahr && unit != kEinheitMonat) {
        // Integer division drops the remainder towards zero, so 36 hours backwards are -1 day.
        return (micros(q) - micros(p)) / fixedLength(unit);
    }
    if (q < p) {
        // Counting runs forward from the earlier point, so swapping the arguments only changes the
        // sign.
        return -unitsBetween(q, p, unit);
    }
    const std::int64_t years = q.date().year() - p.date().year();
    // The year difference is one too many when p's anniversary still lies after q. The anniversary
    // snaps like a year shift, so 29 February 2020 to 28 February 2021 is one whole year.
    const std::int64_t wholeYears = q < shiftMonths(p, years * 12, true) ? years - 1 : years;
    if (unit == kEinheitJahr) {
        return wholeYears;
    }
    // Month shifts do not snap and so never land later than the snapped anniversary, which makes
    // wholeYears * 12 a valid start. From 28 February 2023 to 28 February 2024 there are 0 whole
    // years, yet the loop reaches 12 months.
    std::int64_t months = wholeYears * 12;
    while (!monthShiftAfter(p, months + 1, q)) {
        ++months;
    }
    return months;
}

std::int32_t componentOf(const bpt::ptime& point, std::int32_t unit) {
    const bg::date::ymd_type ymd = point.date().year_month_day();
    const bpt::time_duration time = point.time_of_day();
    switch (unit) {
        case kEinheitJahr:
            return ymd.year;
        case kEinheitMonat:
            return ymd.month;
        case kEinheitTag:
            return ymd.day;
        case kEinheitStunde:
            return static_cast<std::int32_t>(time.hours());
        case kEinheitMinute:
            return static_cast<std::int32_t>(time.minutes());
        default:
            return static_cast<std::int32_t>(time.seconds());
    }
}

namespace {

WRUDate shiftedRuleDate(const WRUDate& date, const WRURationalNumber& amount, std::int32_t unit) {
    if (date.isUndefined() || amount.isUndefined()) {
        return UNDEFINED_DATE;
    }
    const bool unknown = date.isUnknown() || amount.mayBeGreater() || amount.mayBeSmaller();
    // Stays not-a-date when the date has no value, or the amount is invalid or does not fit 32
    // bits; the unknown flag is carried either way.
    bpt::ptime point(bpt::not_a_date_time);
    if (date.hasValue() && !amount.isWertUngueltig()) {
        const std::int64_t k = amount.getWert().toInteger();
        // An amount beyond 32 bits is no shift the calendar could hold.
        if (k >= std::numeric_limits<std::int32_t>::min() &&
            k <= std::numeric_limits<std::int32_t>::max()) {
            point = shiftPoint(date.getWert(), static_cast<std::int32_t>(k), unit);
        }
    }
    return WRUDate(point, unknown, false);
}

// A number from a date's value; 0 without one, invalid for an infinite point, which
// has no calendar units.
template <typename FromPoints>
WRURationalNumber numberOfRuleDates(const WRUDate& first, const WRUDate& second,
                                    FromPoints fromPoints) {
    if (first.isUndefined() || second.isUndefined()) {
        return UNDEFINED_NUMBER;
    }
    const bool open = first.isUnknown() || second.isUnknown();
    RationalNumber amount(0);
    if (first.hasValue() && second.hasValue()) {
        amount = first.getWert().is_special() || second.getWert().is_special()
                     ? INVALID_NUMBER.getWert()
                     : RationalNumber(fromPoints(first.getWert(), second.getWert()));
    }
    return WRURationalNumber(amount, false, open, open, false);
}

}  // namespace

WRUDate::WRUDate(const WRUDate& date, const WRURationalNumber& amount, std::int32_t unit)
    : WRUDate(shiftedRuleDate(date, amount, unit)) {}

WRURationalNumber::WRURationalNumber(const WRUDate& first, const WRUDate& second,
                                     std::int32_t unit)
    : WRURationalNumber(numberOfRuleDates(first, second, [unit](const bpt::ptime& p,
                                                                const bpt::ptime& q) {
          return unitsBetween(p, q, unit);
      })) {}

// The same date stands for both operands, so the checks of numberOfRuleDates serve a single date
// too, and the lambda ignores the second point.
WRURationalNumber::WRURationalNumber(const WRUDate& date, std::int32_t unit)
    : WRURationalNumber(numberOfRuleDates(date, date, [unit](const bpt::ptime& p,
                                                             const bpt::ptime&) {
          return static_cast<std::int64_t>(componentOf(p, unit));
      })) {}

}  // namespace mirtakrules_51_0
