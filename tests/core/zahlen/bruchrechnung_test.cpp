// The four operations on reduced fractions against 128-bit arithmetic
// written here: exact, reduced, and failing only where the reduced result
// does not fit.

#include <gtest/gtest.h>

#include <random>

#include "core/quotiva.h"
#include "referenz.h"
#include "zufallsbruch.h"

using namespace quotiva;

namespace {

using referenz::Ggt;
using referenz::I128;

// z/n reduced as the operations must give it, or nothing where it does not fit.
std::optional<TBruch> Erwartet(I128 z, I128 n)
{
    // The negation cannot overflow: the largest input is a sum of two products of at most 2^63 *
    // Max each, which stays below 2^127.
    if (n < 0) {
        z = -z;
        n = -n;
    }
    const I128 g = Ggt(z, n);
    z /= g;
    n /= g;
    // n is positive by now, so only its upper end needs a check, while z may go down to Min.
    if (z < Min || z > Max || n > Max) {
        return std::nullopt;
    }
    return TBruch{static_cast<std::int64_t>(z), static_cast<std::int64_t>(n)};
}

// Turns an overflow into an empty optional, so that one comparison with Erwartet covers both the
// value and the failure. Any other exception passes through and fails the test.
template <typename F>
std::optional<TBruch> Ergebnis(F f)
{
    try {
        return f();
    } catch (const EIntOverflow&) {
        return std::nullopt;
    }
}

TEST(Bruchrechnung, AgreesWithExact128BitArithmetic)
{
    std::mt19937_64 zufall(2026);
    int gerechnet = 0;
    for (int i = 0; i < 20000; ++i) {
        const auto [z1, n1] = ZufallsBruch(zufall);
        const auto [z2, n2] = ZufallsBruch(zufall);
        if (n1 == 0 || n2 == 0) {
            continue;
        }
        const TBruch a = BruchGekuerzt(z1, n1);
        const TBruch b = BruchGekuerzt(z2, n2);
        // The copies are 128 bits wide so that the cross products below are exact; in int64 they
        // would overflow for large operands.
        const I128 az = a.Zaehler, an = a.Nenner, bz = b.Zaehler, bn = b.Nenner;
        SCOPED_TRACE(BruchZuText(a) + " " + BruchZuText(b));
        EXPECT_EQ(Ergebnis([&] { return Summe(a, b); }), Erwartet(az * bn + bz * an, an * bn));
        EXPECT_EQ(Ergebnis([&] { return Differenz(a, b); }), Erwartet(az * bn - bz * an, an * bn));
        EXPECT_EQ(Ergebnis([&] { return Produkt(a, b); }), Erwartet(az * bz, an * bn));
        // Division by zero raises EDivByZero, which Ergebnis does not catch; it has its own check
        // below.
        if (bz != 0) {
            EXPECT_EQ(Ergebnis([&] { return Quotient(a, b); }), Erwartet(az * bn, an * bz));
        }
        ++gerechnet;
    }
    // Keeps the test from passing on skipped pairs alone: fewer than 5000 of the 20000 may have a
    // zero denominator.
    EXPECT_GT(gerechnet, 15000);
}

TEST(Bruchrechnung, TheEdgesOfTheRange)
{
    // The results fit although the plain products do not: Max/2 + Max/2 has the numerator 4 * Max
    // over 4 before reduction, and Min * 3 over 6 comes down to Min / 2.
    EXPECT_EQ(Summe({Max, 2}, {Max, 2}), (TBruch{Max, 1}));
    EXPECT_EQ(Differenz({Min, 1}, {0, 1}), (TBruch{Min, 1}));
    EXPECT_EQ(Produkt({Min, 3}, {3, 2}), (TBruch{Min / 2, 1}));
    EXPECT_EQ(Quotient({Min, 1}, {Min, 1}), (TBruch{1, 1}));
    EXPECT_EQ(Quotient({1, Max}, {-1, Max}), (TBruch{-1, 1}));
    EXPECT_THROW(Quotient({1, 2}, {0, 1}), EDivByZero);
    EXPECT_THROW(Quotient({1, 1}, {Min, 1}), EIntOverflow);  // -1/2^63: the denominator does not fit
    // The opposite of Min is 2^63, one above Max.
    EXPECT_THROW(Gegenzahl({Min, 1}), EIntOverflow);
    EXPECT_THROW(Summe({Max, 1}, {1, 1}), EIntOverflow);
}

}  // namespace
