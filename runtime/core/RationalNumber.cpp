/*
 * Calculates with exact fractions whose numerator and denominator are stored in 64 bits. Operators
 * widen their operands to 128 bits, compute there without loss and hand the result to one storing
 * step, which reduces it and checks the range. A result that does not fit sets WertUngueltig
 * instead of throwing; the flag then passes through further arithmetic and makes every comparison
 * false. Rounding scales the magnitude by a power of ten and takes the sign back afterwards, and
 * decimal text is produced from such a rounded value.
 */
#include "runtime/core/RationalNumber.h"

#include <algorithm>
#include <boost/multiprecision/cpp_int.hpp>

namespace mirtakrules_51_0 {

namespace {

using i128 = __int128;
using u128 = unsigned __int128;

constexpr i128 kMin64 = INT64_MIN;
constexpr i128 kMax64 = INT64_MAX;
// Places up to this many fit the 128-bit fast path of rounding: |Zaehler| * 10^18 < 2^124.
constexpr std::int32_t kFastPlaces = 18;
// Beyond 64 places the outcome of a rounding no longer depends on the places: either
// the number is already exact there, or no 64-bit fraction lies that close to it.
constexpr std::int32_t kMaxEffectivePlaces = 64;

constexpr const char* kInvalidText = "Ungueltiger Wert";

bool fits64(i128 v) { return v >= kMin64 && v <= kMax64; }

// Adding 1 before the negation keeps even the lowest 128-bit value in range; the missing 1 is
// added back unsigned.
u128 magnitude(i128 v) { return v < 0 ? static_cast<u128>(-(v + 1)) + 1 : static_cast<u128>(v); }

int ctz(std::uint64_t v) { return __builtin_ctzll(v); }

// The argument must not be 0, for which the builtin is undefined. For 2^70 the low half is 0 and
// the high half is 2^6, giving 64 + 6 = 70.
int ctz(u128 v) {
    const auto low = static_cast<std::uint64_t>(v);
    return low != 0 ? __builtin_ctzll(low) : 64 + __builtin_ctzll(static_cast<std::uint64_t>(v >> 64));
}

// Binary (Stein) greatest common divisor; 0 when either operand is 0.
template <class U>
U steinGcd(U a, U b) {
    // Callers that divide only when the result exceeds 1 thus leave a fraction with numerator 0
    // alone.
    if (a == 0 || b == 0) {
        return 0;
    }
    if constexpr (sizeof(U) == sizeof(std::uint64_t)) {
        // An amount's numerator dwarfs its denominator: one division brings the two
        // to the same size, where the binary steps are few.
        if (a < b) {
            std::swap(a, b);
        }
        a %= b;
        if (a == 0) {
            return b;
        }
    }
    // The power of two common to both is set aside here and restored at the end. For 18 and 12 the
    // division leaves 6 and 12, so shift is 1 and a becomes 3; b is shifted to 3, the difference
    // is 0, and 3 << 1 gives 6.
    const int shift = ctz(static_cast<U>(a | b));
    a >>= ctz(a);
    while (b != 0) {
        // Both values are odd after this shift, so their difference is even and the next round
        // drops at least one more bit.
        b >>= ctz(b);
        if (a > b) {
            std::swap(a, b);
        }
        b -= a;
    }
    return a << shift;
}

// Amounts are small: most divisors are found on the 64-bit path.
u128 gcd128(u128 a, u128 b) {
    if ((a >> 64) == 0 && (b >> 64) == 0) {
        return steinGcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
    }
    return steinGcd(a, b);
}

bool mulAdd10(u128& v, unsigned digit) {
    constexpr u128 kMax = ~static_cast<u128>(0);
    constexpr u128 kLimit = kMax / 10;
    constexpr auto kLastDigit = static_cast<unsigned>(kMax % 10);
    // Tests before multiplying, so a false return leaves v unchanged. The largest 128-bit value
    // ends in 5, hence at the limit only digits up to 5 still fit.
    if (v > kLimit || (v == kLimit && digit > kLastDigit)) {
        return false;
    }
    v = v * 10 + digit;
    return true;
}

boost::multiprecision::cpp_int toBig(u128 v) {
    // The value goes over in two 64-bit halves, the upper one first.
    boost::multiprecision::cpp_int big(static_cast<std::uint64_t>(v >> 64));
    big <<= 64;
    big += static_cast<std::uint64_t>(v);
    return big;
}

// A fraction with its sign in the numerator, widened so that products of two
// operands and sums of two such products are exact.
struct Wide {
    i128 n;
    i128 d;
};

}  // namespace

struct RationalAccess {
    static Wide wide(const RationalNumber& r) {
        Wide w{r.Zaehler, r.Nenner};
        // Negating in 128 bits is exact even for INT64_MIN. After this the denominator's sign no
        // longer matters to callers: 3/-4 is handed on as -3/4.
        if (w.d < 0) {
            w.n = -w.n;
            w.d = -w.d;
        }
        return w;
    }

    static void invalidate(RationalNumber& r) { r.WertUngueltig = true; }

    // Stores n/d (d != 0) fully reduced, or marks r invalid when the reduced
    // fraction does not fit 64 bits. A zero numerator keeps its denominator when
    // that fits, as the reducing rule never touches 0/d.
    static void store(RationalNumber& r, i128 n, i128 d) {
        if (d < 0) {
            n = -n;
            d = -d;
        }
        if (n == 0) {
            r.Zaehler = 0;
            r.Nenner = d <= kMax64 ? static_cast<std::int64_t>(d) : 1;
            r.Gekuerzt = true;
            r.WertUngueltig = false;
            return;
        }
        // INT64_MIN is left to the slower path because its negation below would overflow 64 bits.
        if (fits64(n) && d <= kMax64 && n != kMin64) {
            // The common case: 64-bit division is far cheaper than the 128-bit one.
            auto n64 = static_cast<std::int64_t>(n);
            auto d64 = static_cast<std::int64_t>(d);
            const std::uint64_t g = steinGcd(static_cast<std::uint64_t>(n64 < 0 ? -n64 : n64),
                                             static_cast<std::uint64_t>(d64));
            if (g > 1) {
                n64 /= static_cast<std::int64_t>(g);
                d64 /= static_cast<std::int64_t>(g);
            }
            r.Zaehler = n64;
            r.Nenner = d64;
            r.Gekuerzt = true;
            r.WertUngueltig = false;
            return;
        }
        // Reduction has to precede the range check: 2^64/4 does not fit as it stands, but becomes
        // 2^62/1, which does.
        const u128 g = gcd128(magnitude(n), static_cast<u128>(d));
        if (g > 1) {
            n /= static_cast<i128>(g);
            d /= static_cast<i128>(g);
        }
        if (!fits64(n) || d > kMax64) {
            // Only the flag changes here; numerator and denominator keep their previous values.
            r.WertUngueltig = true;
            return;
        }
        r.Zaehler = static_cast<std::int64_t>(n);
        r.Nenner = static_cast<std::int64_t>(d);
        r.Gekuerzt = true;
        r.WertUngueltig = false;
    }

    static void storeBig(RationalNumber& r, boost::multiprecision::cpp_int n, boost::multiprecision::cpp_int d) {
        using boost::multiprecision::cpp_int;
        if (n == 0) {
            // Rounding comes here only from 19 places on, where the scale is at least 10^19 and
            // above INT64_MAX, so a zero result is stored as 0/1.
            store(r, 0, d <= cpp_int(INT64_MAX) ? static_cast<i128>(static_cast<std::int64_t>(d)) : 1);
            return;
        }
        const cpp_int g = boost::multiprecision::gcd(n, d);
        n /= g;
        d /= g;
        // 1/3 rounded to 19 places ends here as invalid, because 10^19 has no common factor with
        // the numerator and exceeds 64 bits.
        if (n < cpp_int(INT64_MIN) || n > cpp_int(INT64_MAX) || d > cpp_int(INT64_MAX)) {
            r.WertUngueltig = true;
            return;
        }
        store(r, static_cast<std::int64_t>(n), static_cast<std::int64_t>(d));
    }

    static void addScaled(RationalNumber& r, const RationalNumber& other, bool subtract) {
        // An invalid operand on either side makes the result invalid, whatever the other one
        // holds.
        if (r.WertUngueltig || other.WertUngueltig) {
            r.WertUngueltig = true;
            return;
        }
        // Both operands are copied before r is written, so adding or subtracting a number to or
        // from itself works.
        const Wide a = wide(r);
        Wide b = wide(other);
        if (subtract) {
            b.n = -b.n;
        }
        i128 n;
        i128 d;
        if (a.d == b.d) {
            n = a.n + b.n;
            d = a.d;
        } else {
            // Denominators are at most 2^63, so their cofactors are exact in 64 bits.
            const auto ad = static_cast<std::uint64_t>(a.d);
            const auto bd = static_cast<std::uint64_t>(b.d);
            const std::uint64_t g = steinGcd(ad, bd);
            // Scaling by cofactors keeps the products small. For 1/4 + 1/6 the divisor is 2 and
            // the cofactors are 2 and 3, so n = 1*3 + 1*2 = 5 and d = 2*6 = 12.
            const auto aCofactor = static_cast<i128>(ad / g);
            const auto bCofactor = static_cast<i128>(bd / g);
            // Each product stays below 2^126 in magnitude; only the sum can leave 128 bits.
            if (__builtin_add_overflow(a.n * bCofactor, b.n * aCofactor, &n)) {
                r.WertUngueltig = true;
                return;
            }
            d = aCofactor * b.d;
        }
        store(r, n, d);
    }

    // Three-way comparison of two valid numbers.
    static int compare(const RationalNumber& x, const RationalNumber& y) {
        const Wide a = wide(x);
        const Wide b = wide(y);
        // Cross-multiplying keeps the order because wide() makes both denominators positive, and
        // the products stay within 2^126. For 1/3 and 2/5 this compares 5 with 6 and gives -1.
        const i128 l = a.d == b.d ? a.n : a.n * b.d;
        const i128 rr = a.d == b.d ? b.n : b.n * a.d;
        return l < rr ? -1 : (l > rr ? 1 : 0);
    }

    static std::string dump(const RationalNumber& r) {
        return "In Class RationalNumber. [Zaehler=" + std::to_string(r.Zaehler) +
               ", Nenner=" + std::to_string(r.Nenner) + ", Gekuerzt=" + (r.Gekuerzt ? "1" : "0") +
               ", WertUngueltig=" + (r.WertUngueltig ? "1" : "0") + "]";
    }
};

namespace {

// T = floor(a * scale / n) moved by one unit where the rounding mode asks for it;
// a >= 0 and n > 0. Commercial rounding compares twice the remainder with n.
template <class Int>
Int roundedScaled(const Int& a, const Int& n, const Int& scale, bool negative, std::int32_t art) {
    // Works on the magnitude, so moving up by one means away from zero. For 5/4 with scale 10,
    // scaled is 50, t is 12 and rest is 2.
    const Int scaled = a * scale;
    Int t = scaled / n;
    const Int rest = scaled % n;
    bool up;
    // Mode 1 rounds towards plus infinity and mode 2 towards minus infinity: -1.25 to one place
    // gives -1.2 under mode 1 and -1.3 under mode 2. An exact value has no rest and is not moved.
    if (art == 1) {
        up = !negative && rest != 0;
    } else if (art == 2) {
        up = negative && rest != 0;
    } else {
        // Any other mode rounds halves away from zero: with rest 2 and n 4 the test 4 >= 4 holds,
        // so 1.25 becomes 1.3 and -1.25 becomes -1.3.
        up = rest * 2 >= n;
    }
    if (up) {
        t += 1;
    }
    return t;
}

}  // namespace

RationalNumber::RationalNumber(std::int32_t zaehler, std::int32_t nenner) noexcept
    : Zaehler(zaehler), Nenner(nenner), Gekuerzt(false) {
    // A zero denominator yields an invalid number, not an exception; marking it reduced keeps
    // kuerzen from working on it.
    if (nenner == 0) {
        Gekuerzt = true;
        WertUngueltig = true;
        return;
    }
    // Both fit 32 bits, so the negation and the reduction are exact in 64 bits.
    if (Nenner < 0) {
        Zaehler = -Zaehler;
        Nenner = -Nenner;
    }
    // For 6 and -8 the sign has moved by now, and -6/8 is reduced to -3/4.
    kuerzen(false);
}

// Reads digits into num and counts decimal places apart from it; comma and point both begin the
// places, a minus sign makes the number negative, and other characters are skipped. "12,50" gives
// num 125, two places and one pending zero, which leaves 125/10 and finally 25/2.
RationalNumber::RationalNumber(std::string_view text) noexcept : Gekuerzt(false) {
    u128 num = 0;
    // Zeros after the last non-zero digit are kept as a count: they often cancel
    // against the decimal places, and so do not count against the 128-bit reader.
    std::uint64_t pendingZeros = 0;
    std::uint64_t places = 0;
    bool separator = false;
    bool negative = false;
    bool overflow = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (separator) {
                ++places;
            }
            if (c == '0') {
                // Leading zeros do not alter num and are not pending, but after the separator they
                // still count as places: "0,05" has num 5 and two places.
                if (num != 0) {
                    ++pendingZeros;
                }
                continue;
            }
            // A further non-zero digit shows that the pending zeros lie inside the number, so they
            // are multiplied in first.
            for (; pendingZeros > 0 && !overflow; --pendingZeros) {
                overflow = !mulAdd10(num, 0);
            }
            overflow = overflow || !mulAdd10(num, static_cast<unsigned>(c - '0'));
            if (overflow) {
                break;
            }
        } else if (c == ',' || c == '.') {
            separator = true;
        } else if (c == '-') {
            negative = true;
        }
    }
    // Already true for the result below: the denominator has only the factors 2 and 5, and those
    // shared with num are cancelled.
    Gekuerzt = true;
    if (overflow) {
        WertUngueltig = true;
        return;
    }
    if (num == 0) {
        // 0,00 stays 0/100; more zero places than 64 bits hold give the exact 0/1.
        if (places <= static_cast<std::uint64_t>(kFastPlaces)) {
            for (std::uint64_t i = 0; i < places; ++i) {
                Nenner *= 10;
            }
        }
        return;
    }
    u128 den = 1;
    if (pendingZeros >= places) {
        // Zeros not used up by decimal places are part of the whole number: "1200" has num 12 and
        // two pending zeros, and is multiplied back to 1200.
        for (std::uint64_t e = pendingZeros - places; e > 0; --e) {
            if (!mulAdd10(num, 0)) {
                WertUngueltig = true;
                return;
            }
        }
    } else {
        // num / 10^e: cancel the factors 2 and 5 that num shares with 10^e.
        const std::uint64_t e = places - pendingZeros;
        // ctz may be called because num is not 0 here. No more than e factors are cancelled, since
        // 10^e holds no more twos than that.
        const auto twos = std::min<std::uint64_t>(static_cast<std::uint64_t>(ctz(num)), e);
        num >>= twos;
        std::uint64_t fives = 0;
        // Dividing in 64 bits is cheaper; the loop after it finds work only when num is wider than
        // 64 bits.
        if ((num >> 64) == 0) {
            auto small = static_cast<std::uint64_t>(num);
            for (; fives < e && small % 5 == 0; ++fives) {
                small /= 5;
            }
            num = small;
        }
        for (; fives < e && num % 5 == 0; ++fives) {
            num /= 5;
        }
        const std::uint64_t den2 = e - twos;
        const std::uint64_t den5 = e - fives;
        // 2^62 and 5^27 are the highest powers that fit a signed 64-bit denominator. Within these
        // bounds their product stays below 2^125, so den cannot overflow before the final check.
        if (den2 > 62 || den5 > 27) {
            WertUngueltig = true;
            return;
        }
        den = static_cast<u128>(1) << den2;
        for (std::uint64_t i = 0; i < den5; ++i) {
            den *= 5;
        }
    }
    // Negative numbers reach one further, so that the magnitude 2^63 can be stored as INT64_MIN.
    const u128 limit = negative ? static_cast<u128>(kMax64) + 1 : static_cast<u128>(kMax64);
    if (num > limit || den > static_cast<u128>(kMax64)) {
        WertUngueltig = true;
        return;
    }
    const auto signedNum = static_cast<i128>(num);
    // The negation happens in 128 bits, where 2^63 still has a positive form.
    Zaehler = static_cast<std::int64_t>(negative ? -signedNum : signedNum);
    Nenner = static_cast<std::int64_t>(den);
}

RationalNumber& RationalNumber::operator=(const RationalNumber& other) noexcept {
    if (this != &other) {
        Zaehler = other.Zaehler;
        Nenner = other.Nenner;
        Gekuerzt = other.Gekuerzt;
        WertUngueltig = other.WertUngueltig;
        // Reduces only the copy; a source that is not yet reduced stays as it is.
        kuerzen(false);
    }
    return *this;
}

RationalNumber& RationalNumber::operator+=(const RationalNumber& other) noexcept {
    RationalAccess::addScaled(*this, other, false);
    return *this;
}

RationalNumber& RationalNumber::operator-=(const RationalNumber& other) noexcept {
    RationalAccess::addScaled(*this, other, true);
    return *this;
}

RationalNumber& RationalNumber::operator*=(const RationalNumber& other) noexcept {
    if (WertUngueltig || other.WertUngueltig) {
        WertUngueltig = true;
        return *this;
    }
    const Wide a = RationalAccess::wide(*this);
    const Wide b = RationalAccess::wide(other);
    // Factors of at most 2^63 in magnitude give products of at most 2^126, so nothing is lost
    // before the reduction.
    RationalAccess::store(*this, a.n * b.n, a.d * b.d);
    return *this;
}

RationalNumber& RationalNumber::operator/=(const RationalNumber& other) noexcept {
    // Dividing by zero marks the result invalid without throwing; it also guarantees store() a
    // denominator other than 0.
    if (WertUngueltig || other.WertUngueltig || other.Zaehler == 0) {
        WertUngueltig = true;
        return *this;
    }
    const Wide a = RationalAccess::wide(*this);
    const Wide b = RationalAccess::wide(other);
    // The divisor's sign lands in the denominator, and store() moves it: 1/2 divided by -3/4 gives
    // 4/-6 and is stored as -2/3.
    RationalAccess::store(*this, a.n * b.d, a.d * b.n);
    return *this;
}

// The binary operators apply the compound form to a copy, so range checks and the invalid flag
// follow the same rules there.
RationalNumber RationalNumber::operator+(const RationalNumber& other) const noexcept {
    RationalNumber result(*this);
    result += other;
    return result;
}

RationalNumber RationalNumber::operator-(const RationalNumber& other) const noexcept {
    RationalNumber result(*this);
    result -= other;
    return result;
}

RationalNumber RationalNumber::operator*(const RationalNumber& other) const noexcept {
    RationalNumber result(*this);
    result *= other;
    return result;
}

RationalNumber RationalNumber::operator/(const RationalNumber& other) const noexcept {
    RationalNumber result(*this);
    result /= other;
    return result;
}

RationalNumber RationalNumber::operator-() const noexcept {
    RationalNumber result(*this);
    // INT64_MIN has no positive counterpart in 64 bits, so negating it makes the result invalid;
    // abs() inherits this.
    if (result.Zaehler == INT64_MIN) {
        result.WertUngueltig = true;
    } else {
        result.Zaehler = -result.Zaehler;
    }
    return result;
}

RationalNumber RationalNumber::abs() const noexcept { return Zaehler < 0 ? -*this : *this; }

RationalNumber RationalNumber::kehrwert() const noexcept {
    // Zero has no reciprocal: the result carries the swapped fields but is marked invalid.
    if (WertUngueltig || Zaehler == 0) {
        return RationalNumber(Nenner, Zaehler, Gekuerzt, true);
    }
    RationalNumber result(Nenner, Zaehler, Gekuerzt, false);
    const Wide w = RationalAccess::wide(*this);
    // store() moves the sign back into the numerator: -2/3 arrives as 3/-2 and becomes -3/2.
    RationalAccess::store(result, w.d, w.n);
    return result;
}

std::int64_t RationalNumber::toInteger() const {
    if (!WertUngueltig && Nenner != 0) {
        // Division truncates towards zero, so -7/2 gives -3. The 128-bit quotient covers INT64_MIN
        // / -1, which does not fit 64 bits and ends in the throw below.
        const i128 q = static_cast<i128>(Zaehler) / Nenner;
        if (fits64(q)) {
            return static_cast<std::int64_t>(q);
        }
    }
    throw DivisionByZero(RationalAccess::dump(*this));
}

RationalNumber RationalNumber::runde(std::int32_t kommastellen, std::int32_t art) const {
    if (kommastellen < 0) {
        throw std::runtime_error(
            "Fehlerhafter Aufruf: die Methode RationalNumber::runde darf nicht mit einem negativen "
            "Wert fuer 'kommastellen' aufgerufen werden.");
    }
    RationalNumber result(*this);
    result.kuerzen(false);
    // An invalid number is returned as it is, not reported by an exception; only a negative place
    // count throws.
    if (result.WertUngueltig || result.Nenner == 0) {
        return result;
    }
    const Wide w = RationalAccess::wide(result);
    const bool negative = w.n < 0;
    if (kommastellen <= kFastPlaces) {
        i128 scale = 1;
        for (std::int32_t i = 0; i < kommastellen; ++i) {
            scale *= 10;
        }
        // 2/3 to two places: 200 / 3 is 66 with rest 2, and 4 >= 3 moves it to 67, stored as
        // 67/100. The scale counts as denominator even for a zero result, so 1/1000 becomes 0/100.
        const i128 t = roundedScaled<i128>(negative ? -w.n : w.n, w.d, scale, negative, art);
        RationalAccess::store(result, negative ? -t : t, scale);
        return result;
    }
    using boost::multiprecision::cpp_int;
    const cpp_int scale = boost::multiprecision::pow(
        cpp_int(10), static_cast<unsigned>(std::min(kommastellen, kMaxEffectivePlaces)));
    // From 19 places on the product of numerator and scale may exceed 128 bits, hence the
    // arbitrary-precision integers.
    const cpp_int t = roundedScaled<cpp_int>(toBig(magnitude(w.n)), toBig(static_cast<u128>(w.d)), scale,
                                             negative, art);
    RationalAccess::storeBig(result, negative ? cpp_int(-t) : t, scale);
    return result;
}

std::string RationalNumber::toString(std::int32_t kommastellen, std::int32_t art) const {
    if (kommastellen < 0) {
        throw std::runtime_error(
            "Fehlerhafter Aufruf: die Methode RationalNumber::toString darf nicht mit einem "
            "negativen Wert fuer 'kommastellen' aufgerufen werden.");
    }
    if (WertUngueltig || Nenner == 0) {
        return kInvalidText;
    }
    const RationalNumber r = runde(kommastellen, art);
    // Rounding to many places can itself leave the 64-bit range, so validity is tested again.
    if (r.WertUngueltig) {
        return kInvalidText;
    }
    const u128 absNum = magnitude(r.Zaehler);
    const auto den = static_cast<u128>(r.Nenner);
    std::string text;
    // The sign is taken from the rounded value: -1/1000 to two places prints "0,00" without a
    // minus.
    if (r.Zaehler < 0) {
        text += '-';
    }
    text += std::to_string(static_cast<std::uint64_t>(absNum / den));
    if (kommastellen > 0) {
        text += ',';
        u128 rest = absNum % den;
        // Long division, one digit per round: for 67/100 the rest 67 gives 6, then the rest 70
        // gives 7, hence "0,67". The digits need no further rounding, as r is already rounded.
        for (std::int32_t i = 0; i < kommastellen; ++i) {
            rest *= 10;
            text += static_cast<char>('0' + static_cast<int>(rest / den));
            rest %= den;
        }
    }
    return text;
}

std::string RationalNumber::toString() const {
    if (WertUngueltig || Nenner == 0) {
        return kInvalidText;
    }
    // Prints the stored fraction without reducing or rounding it; whole numbers appear without a
    // denominator, while a zero kept as 0/100 prints "0/100".
    std::string text = std::to_string(Zaehler);
    if (Nenner != 1) {
        text += '/';
        text += std::to_string(Nenner);
    }
    return text;
}

// An invalid number equals nothing, not even itself.
bool RationalNumber::operator==(const RationalNumber& other) const noexcept {
    return !WertUngueltig && !other.WertUngueltig && RationalAccess::compare(*this, other) == 0;
}

// Also false when either side is invalid, so this is not the negation of ==; the ordering
// operators below follow the same rule.
bool RationalNumber::operator!=(const RationalNumber& other) const noexcept {
    return !WertUngueltig && !other.WertUngueltig && RationalAccess::compare(*this, other) != 0;
}

bool RationalNumber::operator<(const RationalNumber& other) const noexcept {
    return !WertUngueltig && !other.WertUngueltig && RationalAccess::compare(*this, other) < 0;
}

bool RationalNumber::operator<=(const RationalNumber& other) const noexcept {
    return !WertUngueltig && !other.WertUngueltig && RationalAccess::compare(*this, other) <= 0;
}

bool RationalNumber::operator>(const RationalNumber& other) const noexcept {
    return !WertUngueltig && !other.WertUngueltig && RationalAccess::compare(*this, other) > 0;
}

bool RationalNumber::operator>=(const RationalNumber& other) const noexcept {
    return !WertUngueltig && !other.WertUngueltig && RationalAccess::compare(*this, other) >= 0;
}

std::uint64_t RationalNumber::ggT(std::int64_t a, std::int64_t b) noexcept {
    // Magnitudes are taken unsigned so that 2^63, from INT64_MIN, is representable; the result is
    // 0 when either argument is 0.
    return steinGcd(static_cast<std::uint64_t>(magnitude(a)), static_cast<std::uint64_t>(magnitude(b)));
}

void RationalNumber::kuerzen(bool force) noexcept {
    // Gekuerzt saves repeated work; force reduces regardless of it.
    if (!force && Gekuerzt) {
        return;
    }
    if (Nenner != 1) {
        const std::uint64_t g = ggT(Zaehler, Nenner);
        // With numerator 0 the divisor is 0, so this test also prevents a division by zero and
        // keeps the denominator.
        if (g > 1) {
            // The quotients are no larger than the operands; 128 bits keep a
            // divisor of 2^63 exact.
            Zaehler = static_cast<std::int64_t>(static_cast<i128>(Zaehler) / static_cast<i128>(g));
            Nenner = static_cast<std::int64_t>(static_cast<i128>(Nenner) / static_cast<i128>(g));
        }
    }
    Gekuerzt = true;
}

}  // namespace mirtakrules_51_0
