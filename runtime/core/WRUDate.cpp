/*
 * Maps each point in time to one signed 64-bit key and builds equality, order and the choice
 * between two dates on it, so special values compare like ordinary ones.
 */
#include "runtime/core/WRUDate.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <tuple>

namespace mirtakrules_51_0 {

std::int64_t orderKey(const boost::posix_time::ptime& t) noexcept {
    if (t.is_special()) {
        if (t.is_neg_infinity()) {
            return INT64_MIN;
        }
        // Not-a-date-time gets the key just below plus infinity, so the two stay distinct.
        return t.is_pos_infinity() ? INT64_MAX : INT64_MAX - 1;
    }
    static const boost::posix_time::ptime epoch(boost::gregorian::date(1970, 1, 1));
    return (t - epoch).total_microseconds();
}

bool WRUDate::operator==(const WRUDate& other) const noexcept {
    return orderKey(wert) == orderKey(other.wert) && unknown == other.unknown && undefined == other.undefined;
}

bool WRUDate::operator<(const WRUDate& other) const noexcept {
    return std::make_tuple(orderKey(wert), unknown, undefined) <
           std::make_tuple(orderKey(other.wert), other.unknown, other.undefined);
}

namespace {

WRUDate pick(const WRUDate& a, const WRUDate& b, bool later) {
    if (a.isUndefined() || b.isUndefined()) {
        // Undefined wins before the values are looked at; unknown is only carried along to the
        // result.
        return UNDEFINED_DATE;
    }
    const bool unknown = a.isUnknown() || b.isUnknown();
    // Stays not-a-date-time when neither operand has a value.
    boost::posix_time::ptime point;
    if (a.hasValue() && b.hasValue()) {
        const bool aFirst = orderKey(a.getWert()) < orderKey(b.getWert());
        // With a before b and later true, true != true is false and b is taken; equal keys give
        // the same point either way.
        point = (aFirst != later) ? a.getWert() : b.getWert();
    } else if (a.hasValue()) {
        point = a.getWert();
    } else if (b.hasValue()) {
        point = b.getWert();
    }
    return WRUDate(point, unknown, false);
}

}  // namespace

WRUDate WRUDate::max(const WRUDate& a, const WRUDate& b) { return pick(a, b, true); }

WRUDate WRUDate::min(const WRUDate& a, const WRUDate& b) { return pick(a, b, false); }

}  // namespace mirtakrules_51_0
