/*
 * Checks a fraction of two 64-bit integers that becomes invalid instead of overflowing. Many
 * results are compared through toString, which prints the stored fraction and so also shows
 * whether it was reduced. Tables cover the limits and unusual forms; two randomised tests then
 * compare arithmetic and rounding with unbounded integers, using fixed seeds so that a failure can
 * be repeated. An invalid number passes through arithmetic and prints as a fixed text, but throws
 * when converted to an integer.
 */
#include "runtime/core/RationalNumber.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <boost/rational.hpp>
#include <random>
#include <string>
#include <vector>

namespace mirtakrules_51_0 {
namespace {

struct ReadCase {
    const char* name;
    std::string text;
    std::string expected;  // toString() of the number read
};

TEST(RationalNumber, DecimalReader) {
    // The first comma or dot starts the decimal places and a later one is skipped: "1.000,5" reads
    // as 1,0005, that is 10005/10000, reduced to 2001/2000. The range applies to the reduced
    // fraction, so a long run of zero places after 1 still gives 1. A zero keeps its places as
    // 0/100 while that denominator fits, and otherwise becomes plain 0.
    const std::vector<ReadCase> cases = {
        {"comma separator", "12,50", "25/2"},
        {"dot separator", "12.50", "25/2"},
        {"leading minus", "-3", "-3"},
        {"trailing minus", "3-", "-3"},
        {"second separator ignored", "1.000,5", "2001/2000"},
        {"empty text", "", "0"},
        {"zero places kept", "0,00", "0/100"},
        {"other bytes skipped", "EUR 1 234,5x", "2469/2"},
        {"largest value", "9223372036854775807", "9223372036854775807"},
        {"smallest value", "-9223372036854775808", "-9223372036854775808"},
        {"one above the largest", "9223372036854775808", "Ungueltiger Wert"},
        {"many places that cancel", "1,000000000000000000000000000000000000000000", "1"},
        {"zero with many places", "0,000000000000000000000000000000", "0"},
        {"long integer with zeros", "100000000000000000000000000000000000000000000000000", "Ungueltiger Wert"},
        {"too many places", "0,0000000000000000000000000000001", "Ungueltiger Wert"},
        {"smallest 64-bit fraction", "0,000000000000000001", "1/1000000000000000000"},
        {"48 digits", "123456789012345678901234567890123456789012345678", "Ungueltiger Wert"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RationalNumber(c.text).toString(), c.expected) << c.name;
    }
    // Zero and its zero denominator places compare equal to 0.
    EXPECT_TRUE(RationalNumber(std::string_view("0,00")) == 0);
}

TEST(RationalNumber, ConstructionAndCopy) {
    const RationalNumber half(2, 4);
    EXPECT_EQ(half.toString(), "1/2");
    EXPECT_TRUE(half.isGekuerzt());
    // With both flags false the pair is stored as given. Copying reduces it, so a copy can print
    // differently from its source while having the same value.
    const RationalNumber raw(2, 4, false, false);
    EXPECT_EQ(raw.toString(), "2/4");
    const RationalNumber copy(raw);
    EXPECT_EQ(copy.toString(), "1/2");
    EXPECT_TRUE(copy.isGekuerzt());
    // The sign moves to the numerator and the common factor 3 is cancelled.
    EXPECT_EQ(RationalNumber(3, -6).toString(), "-1/2");
    EXPECT_TRUE(RationalNumber(1, 0).isWertUngueltig());
    // A zero denominator is caught even when the pair is stored without reduction.
    EXPECT_TRUE(RationalNumber(5, 0, false, false).isWertUngueltig());
    // 2^63 is one more than the largest signed 64-bit value.
    EXPECT_TRUE(RationalNumber(static_cast<std::uint64_t>(1) << 63).isWertUngueltig());
}

TEST(RationalNumber, ArithmeticAndOverflow) {
    // 2^62 fits, but 2^62 * 3 does not, so the "cross cancelled" row gives 1 only if the products
    // are not formed in plain 64 bits.
    const RationalNumber p62(static_cast<std::int64_t>(1) << 62);
    struct Case {
        const char* name;
        RationalNumber result;
        std::string expected;
    };
    // In the row that reduces to 1/15, the denominators are 3 * (10^18 + 1) and 5 * (10^18 + 1).
    // The numerator 5 + 3 * 333333333333333332 equals 10^18 + 1 and cancels that factor. Sums that
    // come to zero keep a denominator, as in 0/100 and 0/2.
    const std::vector<Case> cases = {
        {"thirds and sixths", RationalNumber(1, 3) + RationalNumber(1, 6), "1/2"},
        {"difference", RationalNumber(1, 3) - RationalNumber(1, 2), "-1/6"},
        {"quotient", RationalNumber(3, 4) / RationalNumber(-3, 8), "-2"},
        {"2^62 squared", p62 * p62, "Ungueltiger Wert"},
        {"cross cancelled", (p62 / 3) * (RationalNumber(3) / p62), "1"},
        {"largest plus one", RationalNumber(INT64_MAX) + 1, "Ungueltiger Wert"},
        {"smallest minus one", RationalNumber(INT64_MIN) - 1, "Ungueltiger Wert"},
        {"negated smallest", -RationalNumber(INT64_MIN), "Ungueltiger Wert"},
        {"abs of smallest", RationalNumber(INT64_MIN).abs(), "Ungueltiger Wert"},
        {"division by zero", RationalNumber(5) / 0, "Ungueltiger Wert"},
        {"invalid propagates", (RationalNumber(5) / 0) + 1, "Ungueltiger Wert"},
        // 15 * (10^18 + 1) leaves 64 bits, but the sum reduces to 1/15.
        {"reduces before the range test",
         RationalNumber(1, 3000000000000000003, true, false) +
             RationalNumber(333333333333333332, 5000000000000000005, true, false),
         "1/15"},
        {"zero places kept by addition", RationalNumber(std::string_view("0,00")) + RationalNumber(0, 1, true, false),
         "0/100"},
        {"reciprocal", RationalNumber(-2, 3).kehrwert(), "-3/2"},
        {"reciprocal of zero", RationalNumber(0).kehrwert(), "Ungueltiger Wert"},
        {"reciprocal of the smallest", RationalNumber(INT64_MIN).kehrwert(), "Ungueltiger Wert"},
        {"negative denominator stored raw", RationalNumber(1, -2, true, false) + RationalNumber(1, 2), "0/2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.toString(), c.expected) << c.name;
    }
    // Turning -2/3 over must not leave the minus sign in the denominator.
    EXPECT_GT(RationalNumber(-2, 3).kehrwert().getNenner(), 0);
    EXPECT_TRUE(RationalNumber(-2, 3).kehrwert() < 0);
}

TEST(RationalNumber, InvalidComparesFalseAndDumpsOnInteger) {
    const RationalNumber invalid = RationalNumber(5) / 0;
    // Like NaN, an invalid number is neither equal nor unequal to 1, so a false == must not be
    // read as "different".
    EXPECT_FALSE(invalid == 1);
    EXPECT_FALSE(invalid != 1);
    EXPECT_FALSE(invalid < 1);
    EXPECT_FALSE(invalid >= 1);
    try {
        (void)invalid.toInteger();
        FAIL() << "toInteger of an invalid number must throw";
    } catch (const DivisionByZero& e) {
        // Dividing by zero keeps the dividend 5 as numerator with a denominator of 1; only the
        // flag tells this apart from a valid 5.
        EXPECT_STREQ(e.what(), "In Class RationalNumber. [Zaehler=5, Nenner=1, Gekuerzt=1, WertUngueltig=1]");
    }
    // Truncates toward zero: -3.5 becomes -3, not -4.
    EXPECT_EQ(RationalNumber(-7, 2).toInteger(), -3);
    EXPECT_EQ(RationalNumber(INT64_MIN).toInteger(), INT64_MIN);
    // Stored raw, this is -2^63 / -1, and the quotient 2^63 does not fit.
    EXPECT_THROW((void)RationalNumber(INT64_MIN, -1, true, false).toInteger(), DivisionByZero);
}

// The rounding mode is art: 1 goes up toward plus infinity, 2 goes down toward minus infinity, and
// 0 or an unknown value goes to the nearest, with halves away from zero.
struct RoundCase {
    const char* name;
    std::string text;
    std::int32_t places;
    std::int32_t art;
    std::string expected;  // toString(places, art)
};

TEST(RationalNumber, Rounding) {
    // For -2,345 at two places the candidates are -2,34 and -2,35: mode 1 takes the first, modes 0
    // and 2 the second. A result of zero loses its minus sign. Twenty places work for fractions
    // that are already exact there, because only zeros are appended.
    const std::vector<RoundCase> cases = {
        {"half up commercial", "2,345", 2, 0, "2,35"},
        {"half toward plus", "2,345", 2, 1, "2,35"},
        {"half toward minus", "2,345", 2, 2, "2,34"},
        {"negative commercial", "-2,345", 2, 0, "-2,35"},
        {"negative toward plus", "-2,345", 2, 1, "-2,34"},
        {"negative toward minus", "-2,345", 2, 2, "-2,35"},
        {"below half", "2,344", 2, 0, "2,34"},
        {"half to integer", "0,5", 0, 0, "1"},
        {"negative half to integer", "-0,5", 0, 0, "-1"},
        {"unknown art is commercial", "2,345", 2, 7, "2,35"},
        {"exact stays", "2,34", 2, 1, "2,34"},
        {"negative rounds to zero", "-0,001", 2, 0, "0,00"},
        {"negative toward plus to zero", "-0,001", 2, 1, "0,00"},
        {"more places than the reader holds", "0,333333333333333333333", 2, 0, "Ungueltiger Wert"},
        {"18 places of a large integer", "9000000000000000000", 18, 0, "9000000000000000000,000000000000000000"},
        {"20 places of an exact number", "1,25", 20, 0, "1,25000000000000000000"},
        {"20 places of a near fraction", "0,000000000000000001", 20, 1, "0,00000000000000000100"},
        {"huge places of an exact number", "0,5", 1000000, 2, ""},
    };
    for (const auto& c : cases) {
        const RationalNumber n{std::string_view(c.text)};
        // An empty expected text selects a comparison by value: 0,5 is exact at a million places,
        // so runde must return an equal number, and no text of that length is built.
        if (c.expected.empty()) {
            EXPECT_TRUE(n.runde(c.places, c.art) == n) << c.name;
            continue;
        }
        EXPECT_EQ(n.toString(c.places, c.art), c.expected) << c.name;
    }
    // Where the rounded fraction leaves 64 bits the result is invalid, never wrapped.
    EXPECT_EQ(RationalNumber(1, 3).runde(18, 0).toString(), "333333333333333333/1000000000000000000");
    // The numerator would be 33333333333333333333, beyond 64 bits, and it shares no factor with
    // 10^18.
    EXPECT_TRUE(RationalNumber(100, 3).runde(18, 0).isWertUngueltig());
    // 10^19 exceeds 2^63 - 1, and a numerator made of threes has no factor 2 or 5 to cancel
    // against it.
    EXPECT_TRUE(RationalNumber(1, 3).runde(19, 0).isWertUngueltig());
    EXPECT_TRUE(RationalNumber(1, 3).runde(40, 1).isWertUngueltig());
    EXPECT_EQ(RationalNumber(INT64_MAX).runde(18, 1).toString(), "9223372036854775807");
    EXPECT_EQ(RationalNumber(0).runde(2, 0).toString(), "0/100");
}

// A missing exception is recorded with ADD_FAILURE, which does not leave the function, so the
// caller's next check still runs. The message must match in full.
template <class F>
void expectRuntimeError(F call, const std::string& text) {
    try {
        call();
        ADD_FAILURE() << "expected: " << text;
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(e.what(), text);
    }
}

TEST(RationalNumber, TextForms) {
    EXPECT_EQ(RationalNumber(1, 3).toString(2, 0), "0,33");
    // -0,125 lies exactly halfway and goes away from zero.
    EXPECT_EQ(RationalNumber(-1, 8).toString(2, 0), "-0,13");
    EXPECT_EQ(RationalNumber(7).toString(2, 0), "7,00");
    EXPECT_EQ(RationalNumber(5, 2).toString(0, 0), "3");
    EXPECT_EQ(RationalNumber(INT64_MIN).toString(0, 0), "-9223372036854775808");
    EXPECT_EQ((RationalNumber(1) / 0).toString(2, 0), "Ungueltiger Wert");
    const std::string tail = " darf nicht mit einem negativen Wert fuer 'kommastellen' aufgerufen werden.";
    expectRuntimeError([] { (void)RationalNumber(1).toString(-1, 0); },
                       "Fehlerhafter Aufruf: die Methode RationalNumber::toString" + tail);
    expectRuntimeError([] { (void)RationalNumber(1).runde(-1, 0); },
                       "Fehlerhafter Aufruf: die Methode RationalNumber::runde" + tail);
}

// Against an exact reference: every result is either the reference's reduced
// fraction or invalid, and invalid exactly when that fraction leaves 64 bits.
TEST(RationalNumber, AgreesWithBigRationalReference) {
    using Big = boost::multiprecision::cpp_int;
    using Ref = boost::rational<Big>;
    std::mt19937_64 rng(20230101);
    auto draw = [&rng](bool nonZero) {
        // Mix small amounts with values near the 64-bit limits.
        std::int64_t v;
        // Case 0 stays within one million of zero, case 1 uses the full 64 bits, case 2 shifts by
        // 0 to 62 bits to vary the magnitude, and the default stays within two of either limit.
        // For a denominator, 0 is replaced by 1.
        switch (rng() % 4) {
        case 0:
            v = static_cast<std::int64_t>(rng() % 2000001) - 1000000;
            break;
        case 1:
            v = static_cast<std::int64_t>(rng());
            break;
        case 2:
            v = static_cast<std::int64_t>(rng() >> (rng() % 63));
            break;
        default: {
            const auto offset = static_cast<std::int64_t>(rng() % 3);
            v = rng() % 2 ? INT64_MAX - offset : INT64_MIN + offset;
        }
            break;
        }
        return (nonZero && v == 0) ? std::int64_t{1} : v;
    };
    auto make = [&](RationalNumber& r, Ref& ref) {
        std::int64_t n = draw(false);
        std::int64_t d = draw(true);
        if (d < 0) {
            // INT64_MIN has no positive counterpart in 64 bits, so INT64_MAX is used instead of
            // negating it.
            d = d == INT64_MIN ? INT64_MAX : -d;
        }
        // Stored raw and then reduced through kuerzen, so that method is tested too; the reference
        // gets the same n and d.
        r = RationalNumber(n, d, false, false);
        r.kuerzen(true);
        ref = Ref(Big(n), Big(d));
    };
    auto check = [](const RationalNumber& got, const Ref& want, const char* op) {
        // boost::rational keeps its denominator positive, so only the upper limit needs checking
        // there.
        const bool fits = want.numerator() >= Big(INT64_MIN) && want.numerator() <= Big(INT64_MAX) &&
                          want.denominator() <= Big(INT64_MAX);
        ASSERT_EQ(!got.isWertUngueltig(), fits) << op << " " << want;
        // For zero only the numerator is compared, because a zero may carry a denominator other
        // than the reference's 1.
        if (fits && want.numerator() != 0) {
            EXPECT_EQ(Big(got.getZaehler()), want.numerator()) << op;
            EXPECT_EQ(Big(got.getNenner()), want.denominator()) << op;
        } else if (fits) {
            EXPECT_EQ(got.getZaehler(), 0) << op;
        }
    };
    for (int i = 0; i < 20000; ++i) {
        RationalNumber a;
        RationalNumber b;
        Ref ra;
        Ref rb;
        make(a, ra);
        make(b, rb);
        check(a + b, ra + rb, "+");
        check(a - b, ra - rb, "-");
        check(a * b, ra * rb, "*");
        // boost::rational throws on a zero divisor, so there is no reference value for that case.
        if (rb.numerator() != 0) {
            check(a / b, ra / rb, "/");
        }
        EXPECT_EQ(a < b, ra < rb);
        EXPECT_EQ(a == b, ra == rb);
    }
}

// Rounding against the same rule on big integers: floor of |x| * 10^k, one up by
// mode, commercial when twice the remainder reaches the denominator.
TEST(RationalNumber, RoundingAgreesWithBigReference) {
    using Big = boost::multiprecision::cpp_int;
    std::mt19937_64 rng(4711);
    for (int i = 0; i < 20000; ++i) {
        // Shifting by at least one bit keeps the value below 2^63, so neither the cast nor the
        // sign change overflows.
        const auto n = static_cast<std::int64_t>(rng() >> (1 + rng() % 63)) * (rng() % 2 ? 1 : -1);
        // Setting the lowest bit rules out a zero denominator.
        const auto d = static_cast<std::int64_t>((rng() >> (1 + rng() % 63)) | 1);
        // Goes up to 25 places, beyond the 18 for which 10^k still fits into 64 bits.
        const auto k = static_cast<std::int32_t>(rng() % 26);
        const auto art = static_cast<std::int32_t>(rng() % 3);
        const RationalNumber got = RationalNumber(n, d, false, false).runde(k, art);

        const Big scale = boost::multiprecision::pow(Big(10), static_cast<unsigned>(k));
        const Big a = boost::multiprecision::abs(Big(n)) * scale;
        Big t = a / Big(d);
        const Big rest = a % Big(d);
        // Going up here means a larger magnitude, so modes 1 and 2 depend on the sign. For -1/8 at
        // k = 2, a is 100, t is 12 and rest is 4: modes 0 and 2 go to 13, giving -13/100, and mode
        // 1 stays at -12/100.
        const bool up = art == 1 ? (n >= 0 && rest != 0) : art == 2 ? (n < 0 && rest != 0) : rest * 2 >= Big(d);
        if (up) {
            ++t;
        }
        Big num = n < 0 ? Big(-t) : t;
        Big den = scale;
        if (num != 0) {
            const Big g = boost::multiprecision::gcd(num, den);
            num /= g;
            den /= g;
        }
        const bool fits = num >= Big(INT64_MIN) && num <= Big(INT64_MAX) && den <= Big(INT64_MAX);
        // A result of zero must be valid even when 10^k does not fit, so only its numerator is
        // compared below.
        ASSERT_EQ(!got.isWertUngueltig(), fits || num == 0) << n << "/" << d << " k=" << k << " art=" << art;
        if (fits && num != 0) {
            EXPECT_EQ(Big(got.getZaehler()), num) << n << "/" << d << " k=" << k << " art=" << art;
            EXPECT_EQ(Big(got.getNenner()), den) << n << "/" << d << " k=" << k << " art=" << art;
        } else if (num == 0) {
            EXPECT_EQ(got.getZaehler(), 0);
        }
    }
}

}  // namespace
}  // namespace mirtakrules_51_0
