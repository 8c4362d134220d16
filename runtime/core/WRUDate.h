// Date rule value: a microsecond point in time (not-a-date-time when there is no
// date) with the unknown and undefined flags.
#pragma once

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <cstdint>

#include "runtime/core/WRUValue.h"

namespace mirtakrules_51_0 {

class WRURationalNumber;

class WRUDate : public WRUValue {
public:
    WRUDate(const boost::posix_time::ptime& wert, bool unknown, bool undefined)
        : wert(wert), unknown(unknown), undefined(undefined) {}
    // The date shifted by the integer part of `amount` in `unit` (1 years, 2 months,
    // 5 days, 11 hours, 12 minutes, otherwise seconds); defined with the date arithmetic.
    WRUDate(const WRUDate& date, const WRURationalNumber& amount, std::int32_t unit);
    WRUDate(const WRUDate&) = default;
    WRUDate& operator=(const WRUDate&) = default;

    bool isUndefined() const override { return undefined; }
    bool isUnknown() const override { return unknown; }
    // The two infinities count as values.
    bool hasValue() const override { return !wert.is_not_a_date_time(); }

    const boost::posix_time::ptime& getWert() const noexcept { return wert; }

    // Point in time and both flags equal; not-a-date-time equals itself here.
    bool operator==(const WRUDate& other) const noexcept;
    // By point in time (not-a-date-time above every date, below plus infinity), then
    // unknown, then undefined: a strict order for sets of dates.
    bool operator<(const WRUDate& other) const noexcept;

    static WRUDate max(const WRUDate& a, const WRUDate& b);
    static WRUDate min(const WRUDate& a, const WRUDate& b);
    WRUDate markUnknown() const { return WRUDate(wert, true, undefined); }

private:
    boost::posix_time::ptime wert;
    bool unknown;
    bool undefined;
};

// The signed count behind a point in time, ordering the special values as their
// stored counts do: minus infinity, the dates, not-a-date-time, plus infinity.
std::int64_t orderKey(const boost::posix_time::ptime& t) noexcept;

// Undefined result of date aggregations and date arithmetic.
extern const WRUDate UNDEFINED_DATE;
// What a first-date aggregation reports when it found none.
extern const WRUDate UNKNOWN_DATE;
// Start value of the earliest- and latest-date aggregations.
extern const WRUDate NO_DATE;

}  // namespace mirtakrules_51_0
