// Number rule value: an exact RationalNumber with the flags undefined, mayBeGreater,
// mayBeSmaller (together: unknown) and empty. Arithmetic carries the flags from the
// operands to the result; an invalid operand gives INVALID_NUMBER, never an exception.
#pragma once

#include <cstdint>
#include <string_view>

#include "runtime/core/RationalNumber.h"
#include "runtime/core/WRUValue.h"

namespace mirtakrules_51_0 {

class WRUDate;
class WRUString;

class WRURationalNumber : public WRUValue {
public:
    // Literal of a rule: the decimal text read as by RationalNumber, no flag set.
    explicit WRURationalNumber(std::string_view decimalText) noexcept : wert(decimalText) {}
    constexpr WRURationalNumber(const RationalNumber& wert, bool undefined, bool mayBeGreater,
                                bool mayBeSmaller, bool empty) noexcept
        : wert(wert), undefined(undefined), greater(mayBeGreater), smaller(mayBeSmaller), empty(empty) {}
    constexpr WRURationalNumber(std::int32_t n, bool undefined, bool mayBeGreater, bool mayBeSmaller,
                                bool empty) noexcept
        : wert(n), undefined(undefined), greater(mayBeGreater), smaller(mayBeSmaller), empty(empty) {}
    constexpr WRURationalNumber(const WRURationalNumber&) noexcept = default;
    WRURationalNumber& operator=(const WRURationalNumber&) noexcept = default;

    // Whole units (1 years, 2 months, 5 days, 11 hours, 12 minutes, otherwise seconds)
    // from `first` to `second`; defined with the date arithmetic.
    WRURationalNumber(const WRUDate& first, const WRUDate& second, std::int32_t unit);
    // One component of a date by the same unit codes; defined with the date arithmetic.
    WRURationalNumber(const WRUDate& date, std::int32_t unit);

    // The number of a field text. An unstated text stands for 0 that may be greater,
    // and smaller too unless the field's number format forbids negative values;
    // callers pass true for fields without a number format.
    static WRURationalNumber fromString(const WRUString& text, bool negativeValuesPermitted);

    bool isUndefined() const override { return undefined; }
    bool isUnknown() const override { return greater || smaller; }
    bool hasValue() const override { return !empty; }

    const RationalNumber& getWert() const noexcept { return wert; }
    bool isWertUngueltig() const noexcept { return wert.isWertUngueltig(); }
    // Truncated integer part; throws DivisionByZero for an invalid number.
    std::int64_t toInt() const { return wert.toInteger(); }
    bool mayBeGreater() const noexcept { return greater; }
    bool mayBeSmaller() const noexcept { return smaller; }
    bool isNegativ() const noexcept { return wert < 0; }
    bool isPositiv() const noexcept { return wert > 0; }

    // Comparisons of the values alone; false whenever either is invalid.
    bool operator==(const WRURationalNumber& o) const noexcept { return wert == o.wert; }
    bool operator!=(const WRURationalNumber& o) const noexcept { return wert != o.wert; }
    bool operator<(const WRURationalNumber& o) const noexcept { return wert < o.wert; }
    bool operator<=(const WRURationalNumber& o) const noexcept { return wert <= o.wert; }
    bool operator>(const WRURationalNumber& o) const noexcept { return wert > o.wert; }
    bool operator>=(const WRURationalNumber& o) const noexcept { return wert >= o.wert; }

    WRURationalNumber operator+(const WRURationalNumber& b) const noexcept;
    WRURationalNumber operator-(const WRURationalNumber& b) const noexcept;
    WRURationalNumber operator*(const WRURationalNumber& b) const noexcept;
    // Division by 0 gives INVALID_NUMBER.
    WRURationalNumber operator/(const WRURationalNumber& b) const noexcept;
    // On equal values the right operand is taken.
    static WRURationalNumber max(const WRURationalNumber& a, const WRURationalNumber& b) noexcept;
    static WRURationalNumber min(const WRURationalNumber& a, const WRURationalNumber& b) noexcept;
    WRURationalNumber abs() const noexcept;
    WRURationalNumber kehrwert() const noexcept;

    // Rounding modes of RationalNumber::runde; a rounded number always has a value.
    // Throws std::runtime_error for negative places.
    WRURationalNumber runde(std::int32_t kommastellen, std::int32_t art) const;
    WRURationalNumber rundeKaufmaennisch(std::int32_t kommastellen) const { return runde(kommastellen, 0); }
    WRURationalNumber rundeAuf(std::int32_t kommastellen) const { return runde(kommastellen, 1); }
    WRURationalNumber rundeAb(std::int32_t kommastellen) const { return runde(kommastellen, 2); }

private:
    RationalNumber wert;
    bool undefined = false;
    bool greater = false;
    bool smaller = false;
    bool empty = false;
};

// Placeholder number of missing and unresolvable values: 0/1.
extern const RationalNumber ZERO;
// The number a missing field stands for: 0, may be greater or smaller, empty.
extern const WRURationalNumber MISSING_NUMBER;
// Undefined result of number aggregations, date differences and date parts.
extern const WRURationalNumber UNDEFINED_NUMBER;
// Result of every number operation with an invalid operand.
extern const WRURationalNumber INVALID_NUMBER;

}  // namespace mirtakrules_51_0
