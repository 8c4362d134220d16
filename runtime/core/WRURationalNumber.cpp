/*
 * Computes with exact numbers while tracking in which direction the true result may differ from
 * the stored one. The operations return INVALID_NUMBER for an invalid operand; otherwise they
 * combine the values and derive the flags separately. Undefined passes on from either operand,
 * whereas a result of two operands is empty only if both are. Products take their direction flags
 * from the sign helpers, and a quotient reuses these with the divisor's reciprocal.
 */
#include "runtime/core/WRURationalNumber.h"

#include "runtime/core/WRUString.h"

namespace mirtakrules_51_0 {

namespace {

// Flag rules of a product x * y, read from the signs of the operands' values.
bool H(const WRURationalNumber& x, const WRURationalNumber& y) {
    // Whether uncertainty in x can raise the product: a positive y keeps the direction of x, a
    // negative y reverses it. For x = 3 that may be greater and y = -2, the product -6 may be
    // smaller, so K holds and not H.
    return (y.isPositiv() && x.mayBeGreater()) || (y.isNegativ() && x.mayBeSmaller());
}

bool K(const WRURationalNumber& x, const WRURationalNumber& y) {
    return (y.isPositiv() && x.mayBeSmaller()) || (y.isNegativ() && x.mayBeGreater());
}

bool G(const WRURationalNumber& x, const WRURationalNumber& y) {
    // Besides each operand's effect through the other's sign, two uncertainties in the same
    // direction can raise the product. A factor 0 without direction flags makes G and S false, so
    // the product is an exact 0.
    return (x.mayBeGreater() && y.mayBeGreater()) || (x.mayBeSmaller() && y.mayBeSmaller()) || H(x, y) ||
           H(y, x);
}

bool S(const WRURationalNumber& x, const WRURationalNumber& y) {
    return (x.mayBeGreater() && y.mayBeSmaller()) || (x.mayBeSmaller() && y.mayBeGreater()) || K(x, y) ||
           K(y, x);
}

bool eitherInvalid(const WRURationalNumber& a, const WRURationalNumber& b) {
    return a.isWertUngueltig() || b.isWertUngueltig();
}

}  // namespace

WRURationalNumber WRURationalNumber::fromString(const WRUString& text, bool negativeValuesPermitted) {
    if (text.isUndefined() || text.isUnknown()) {
        // The text is not parsed here. Only an unknown one sets direction flags; one that is
        // merely undefined gives a plain 0 marked undefined.
        return WRURationalNumber(ZERO, text.isUndefined(), text.isUnknown(),
                                 text.isUnknown() && negativeValuesPermitted, !text.hasValue());
    }
    return WRURationalNumber(RationalNumber(text.getText()), false, false, false, !text.hasValue());
}

WRURationalNumber WRURationalNumber::operator+(const WRURationalNumber& b) const noexcept {
    if (eitherInvalid(*this, b)) {
        return INVALID_NUMBER;
    }
    return WRURationalNumber(wert + b.wert, undefined || b.undefined, greater || b.greater,
                             smaller || b.smaller, empty && b.empty);
}

WRURationalNumber WRURationalNumber::operator-(const WRURationalNumber& b) const noexcept {
    if (eitherInvalid(*this, b)) {
        return INVALID_NUMBER;
    }
    // The flags of b cross over: 10 - 4, where the 4 may be greater, gives 6 that may be smaller.
    return WRURationalNumber(wert - b.wert, undefined || b.undefined, greater || b.smaller,
                             smaller || b.greater, empty && b.empty);
}

WRURationalNumber WRURationalNumber::operator*(const WRURationalNumber& b) const noexcept {
    if (eitherInvalid(*this, b)) {
        return INVALID_NUMBER;
    }
    return WRURationalNumber(wert * b.wert, undefined || b.undefined, G(*this, b), S(*this, b),
                             empty && b.empty);
}

WRURationalNumber WRURationalNumber::operator/(const WRURationalNumber& b) const noexcept {
    if (eitherInvalid(*this, b) || b.wert == 0) {
        return INVALID_NUMBER;
    }
    // The reciprocal serves only the flags; the value is divided directly. A divisor 4 that may be
    // greater makes 1/4 that may be smaller, so 8 / 4 = 2 may be smaller.
    const WRURationalNumber r = b.kehrwert();
    return WRURationalNumber(wert / b.wert, undefined || b.undefined, G(*this, r), S(*this, r),
                             empty && b.empty);
}

WRURationalNumber WRURationalNumber::max(const WRURationalNumber& a, const WRURationalNumber& b) noexcept {
    if (eitherInvalid(a, b)) {
        return INVALID_NUMBER;
    }
    const WRURationalNumber& taken = a > b ? a : b;
    // Either operand may rise above the maximum, but only the taken one can lower it: for 5 and a
    // 3 that may be greater, the result is 5 that may be greater.
    return WRURationalNumber(taken.wert, a.undefined || b.undefined, a.greater || b.greater, taken.smaller,
                             a.empty && b.empty);
}

WRURationalNumber WRURationalNumber::min(const WRURationalNumber& a, const WRURationalNumber& b) noexcept {
    if (eitherInvalid(a, b)) {
        return INVALID_NUMBER;
    }
    const WRURationalNumber& taken = a < b ? a : b;
    // Mirror of max: either operand may pull the minimum down, while only the taken one can raise
    // it.
    return WRURationalNumber(taken.wert, a.undefined || b.undefined, taken.greater, a.smaller || b.smaller,
                             a.empty && b.empty);
}

WRURationalNumber WRURationalNumber::abs() const noexcept {
    if (isWertUngueltig()) {
        return INVALID_NUMBER;
    }
    // Movement either way can enlarge the magnitude, because the value may cross zero. It shrinks
    // only by moving towards zero: -3 that may be greater gives 3 that may be both greater and
    // smaller.
    return WRURationalNumber(wert.abs(), undefined, greater || smaller,
                             (isPositiv() && smaller) || (isNegativ() && greater), empty);
}

WRURationalNumber WRURationalNumber::kehrwert() const noexcept {
    // The directions swap, and a value that may cross zero gets both: 2 that may be smaller could
    // be 1 or -1, so 1/2 may be greater or smaller.
    return WRURationalNumber(wert.kehrwert(), undefined, smaller || (isNegativ() && greater),
                             greater || (isPositiv() && smaller), empty);
}

WRURationalNumber WRURationalNumber::runde(std::int32_t kommastellen, std::int32_t art) const {
    // Negative places are a fault of the caller and throw even for an invalid number.
    RationalNumber rounded = wert.runde(kommastellen, art);
    if (isWertUngueltig()) {
        return INVALID_NUMBER;
    }
    return WRURationalNumber(rounded, undefined, greater, smaller, false);
}

}  // namespace mirtakrules_51_0
