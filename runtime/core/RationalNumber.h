// Exact fraction of two signed 64-bit integers, the number type beneath every rule
// amount. Arithmetic never throws and never wraps: a result that does not fit is
// marked invalid (WertUngueltig), and every later operation carries that mark on.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace mirtakrules_51_0 {

// Thrown by RationalNumber::toInteger for a number without an integer value.
class DivisionByZero : public std::runtime_error {
public:
    explicit DivisionByZero(const std::string& message) : std::runtime_error(message) {}
};

class RationalNumber {
public:
    constexpr RationalNumber() noexcept = default;
    constexpr RationalNumber(std::int32_t n) noexcept : Zaehler(n) {}
    constexpr RationalNumber(std::int64_t n) noexcept : Zaehler(n) {}
    constexpr RationalNumber(long long n) noexcept : Zaehler(static_cast<std::int64_t>(n)) {}
    constexpr RationalNumber(std::uint32_t n) noexcept : Zaehler(n) {}
    // An unsigned value above the signed 64-bit range cannot be held: invalid.
    constexpr RationalNumber(std::uint64_t n) noexcept
        : Zaehler(n > static_cast<std::uint64_t>(INT64_MAX) ? 0 : static_cast<std::int64_t>(n)),
          WertUngueltig(n > static_cast<std::uint64_t>(INT64_MAX)) {}
    // Moves the sign into the numerator and reduces; a zero denominator is invalid.
    RationalNumber(std::int32_t zaehler, std::int32_t nenner) noexcept;
    // Stores the four fields as given; only a zero denominator forces the invalid mark.
    constexpr RationalNumber(std::int64_t zaehler, std::int64_t nenner, bool gekuerzt,
                             bool wertUngueltig) noexcept
        : Zaehler(zaehler), Nenner(nenner), Gekuerzt(gekuerzt),
          WertUngueltig(wertUngueltig || nenner == 0) {}
    // Decimal reader: digits, "," or "." as separator, "-" anywhere negates, every
    // other byte is skipped. A text beyond 64 bits after reduction is invalid.
    explicit RationalNumber(std::string_view text) noexcept;

    // A copy is reduced when its source was not yet.
    constexpr RationalNumber(const RationalNumber& other) noexcept
        : Zaehler(other.Zaehler), Nenner(other.Nenner), Gekuerzt(other.Gekuerzt),
          WertUngueltig(other.WertUngueltig) {
        if (!Gekuerzt) {
            kuerzen(false);
        }
    }
    RationalNumber& operator=(const RationalNumber& other) noexcept;

    RationalNumber& operator+=(const RationalNumber& other) noexcept;
    RationalNumber& operator-=(const RationalNumber& other) noexcept;
    RationalNumber& operator*=(const RationalNumber& other) noexcept;
    RationalNumber& operator/=(const RationalNumber& other) noexcept;

    RationalNumber operator+(const RationalNumber& other) const noexcept;
    RationalNumber operator-(const RationalNumber& other) const noexcept;
    RationalNumber operator*(const RationalNumber& other) const noexcept;
    RationalNumber operator/(const RationalNumber& other) const noexcept;
    RationalNumber operator-() const noexcept;

    RationalNumber abs() const noexcept;
    RationalNumber kehrwert() const noexcept;

    // Integer part, truncated toward zero; throws DivisionByZero for an invalid number.
    std::int64_t toInteger() const;

    // Rounds to `kommastellen` decimal places: art 1 toward plus infinity, art 2
    // toward minus infinity, any other value commercially (half away from zero).
    // Throws std::runtime_error for negative places.
    RationalNumber runde(std::int32_t kommastellen, std::int32_t art) const;

    // "-", integer part, "," and exactly `kommastellen` digits after rounding;
    // "Ungueltiger Wert" for an invalid number.
    std::string toString(std::int32_t kommastellen, std::int32_t art) const;
    // Numerator, then "/" and denominator unless that is 1.
    std::string toString() const;

    // All comparisons are false as soon as either side is invalid.
    bool operator==(const RationalNumber& other) const noexcept;
    bool operator!=(const RationalNumber& other) const noexcept;
    bool operator<(const RationalNumber& other) const noexcept;
    bool operator<=(const RationalNumber& other) const noexcept;
    bool operator>(const RationalNumber& other) const noexcept;
    bool operator>=(const RationalNumber& other) const noexcept;

    // Greatest common divisor of the absolute values; 0 when either is 0.
    static std::uint64_t ggT(std::int64_t a, std::int64_t b) noexcept;
    // Reduces the fraction; without force only when it is not known to be reduced.
    void kuerzen(bool force = false) noexcept;

    std::int64_t getZaehler() const noexcept { return Zaehler; }
    std::int64_t getNenner() const noexcept { return Nenner; }
    bool isGekuerzt() const noexcept { return Gekuerzt; }
    bool isWertUngueltig() const noexcept { return WertUngueltig; }

private:
    friend struct RationalAccess;

    std::int64_t Zaehler = 0;
    std::int64_t Nenner = 1;
    bool Gekuerzt = true;
    bool WertUngueltig = false;
};

}  // namespace mirtakrules_51_0
