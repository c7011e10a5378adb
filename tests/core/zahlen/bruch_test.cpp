/*
 * Runs the int64 fraction functions from construction through gcd and reduction to addition,
 * mostly by looping over tables of input and expected result, with a trace naming the failing row.
 * Error cases pass the call as a lambda to Wirft, together with the expected exception type and
 * text. Two tests add random input, GgtDerBetraege against std::gcd and BruchGekuerzt against
 * 128-bit products. Their generators have fixed seeds, so a failure comes back on the next run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/quotiva.h"
#include "fehlererwartung.h"
#include "referenz.h"

using namespace quotiva;

namespace {

TEST(InitBruch, StoresBothValuesUnchanged)
{
    // Neither the sign nor the common factor 2 is touched here; the same 6/-4 becomes -3/2 only in
    // Kuerzen or BruchGekuerzt.
    EXPECT_EQ(InitBruch(6, -4), (TBruch{6, -4}));
    EXPECT_EQ(InitBruch(Min, Min), (TBruch{Min, Min}));
    EXPECT_EQ(EinsBruch(), (TBruch{1, 1}));
}

TEST(InitBruch, RefusesZeroDenominator)
{
    EXPECT_TRUE(Wirft<ENennerNullException>([] { InitBruch(5, 0); }, "Der Nenner darf nicht 0 sein"));
    EXPECT_TRUE(Wirft<ENennerNullException>([] { InitBruch(0, 0); }, "Der Nenner darf nicht 0 sein"));
}

TEST(Anteile, TruncateTowardZero)
{
    struct Fall {
        TBruch b;
        std::int64_t ganz;
        std::int64_t rest;
    };
    // The remainder follows the numerator's sign, so that whole part * denominator + remainder
    // gives the numerator back: -7/2 is -3 and -1, since -3 * 2 - 1 = -7. Rounding down would give
    // -4 and 1 instead. Min/Max is -1 and -1 because Min = -Max - 1.
    const Fall faelle[] = {
        {{-7, 2}, -3, -1}, {{7, 2}, 3, 1}, {{7, -2}, -3, 1}, {{-7, -2}, 3, -1},
        {{0, 5}, 0, 0},    {{Min, 1}, Min, 0}, {{Max, 2}, Max / 2, 1}, {{Min, Max}, -1, -1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.b.Zaehler << "/" << f.b.Nenner);
        EXPECT_EQ(GanzzahlAnteil(f.b), f.ganz);
        EXPECT_EQ(RestAnteil(f.b), f.rest);
    }
}

TEST(Anteile, MinOverMinusOneIsAnOverflowNotATrap)
{
    // The quotient would be 2^63, one more than Max. The remainder is 0 on paper, but Min % -1 is
    // undefined in C++ too, so RestAnteil has to raise the same error.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { GanzzahlAnteil(TBruch{Min, -1}); }, "Arithmetic overflow"));
    EXPECT_TRUE(Wirft<EIntOverflow>([] { RestAnteil(TBruch{Min, -1}); }, "Arithmetic overflow"));
}

TEST(Ggt, IsNonNegativeGreatestCommonDivisor)
{
    struct Fall {
        std::int64_t a, b, ggt;
    };
    // Max is odd and so shares no factor with Min = -2^63. Min and Min + 2 are both even and
    // differ by 2, which leaves 2 as their divisor.
    const Fall faelle[] = {
        {0, 7, 7},      {-12, 18, 6},   {12, -18, 6}, {-12, -18, 6}, {7, 0, 7},     {0, 0, 0},
        {Max, Max, Max}, {Min, 2, 2},   {Min, 3, 1},  {Max, Min, 1}, {1, Min, 1},   {Min, Min + 2, 2},
        // The closing negation is the plain two's-complement one.
        {Min, 0, Min},  {0, Min, Min},  {Min, Min, Min},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "Ggt(" << f.a << ", " << f.b << ")");
        EXPECT_EQ(Ggt(f.a, f.b), f.ggt);
    }
}

TEST(Ggt, MinModMinusOneRaisesOverflow)
{
    // The divisor would be 1, but the remainder step Min mod -1 overflows first. The pair 1, Min
    // in the table above gets through and gives 1.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { Ggt(Min, -1); }, "Arithmetic overflow"));
}

// The divisor the reductions use, against Euclid's over the whole unsigned
// range: zeros, powers of two, 2^63 and 2^64 - 1, and random pairs with
// common factors of every size.
TEST(GgtDerBetraege, IsEuclidsWithoutADivision)
{
    const std::uint64_t u = ~std::uint64_t{0};
    // 2^63 is the magnitude of Min, which has no int64 form; reductions that must cope with Min
    // need a gcd on unsigned values.
    const std::uint64_t h = std::uint64_t{1} << 63U;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> paare = {
        {0, 0}, {0, 7}, {7, 0}, {1, u}, {u, u}, {h, 0}, {h, h}, {h, 6}, {u, h}, {u - 1, h}, {48, 18}, {1024, 4096},
    };
    std::mt19937_64 zufall(64);
    for (int i = 0; i < 20000; ++i) {
        const std::uint64_t gemeinsam = zufall() >> 32U;
        // The random shift spreads the bit lengths; without it nearly all values would lie close
        // to 2^64 and small operands would hardly occur.
        const std::uint64_t a = zufall() >> (zufall() % 64);
        const std::uint64_t b = zufall() >> (zufall() % 64);
        paare.emplace_back(a, b);
        // Independent random numbers seldom share a large divisor, so this pair is built from one.
        // a >> 33 has at most 31 bits and gemeinsam at most 32, so the product stays below 2^63.
        // The left shift adds powers of two and may push bits out at the top; std::gcd judges
        // whatever pair results.
        paare.emplace_back((a >> 33U) * gemeinsam << (zufall() % 8), (b >> 40U) * gemeinsam);
    }
    for (const auto& [a, b] : paare) {
        SCOPED_TRACE(testing::Message() << a << ", " << b);
        EXPECT_EQ(GgtDerBetraege(a, b), std::gcd(a, b));
    }
}

TEST(Kuerzen, GivesLowestTermsWithPositiveDenominator)
{
    struct Fall {
        TBruch ein, aus;
    };
    // Where the denominator is negative both signs flip, which Min + 1 survives as Max. Min over
    // 2^62 has the divisor 2^62 and ends as -2/1.
    const Fall faelle[] = {
        {{6, -4}, {-3, 2}},   {{0, -7}, {0, 1}},     {{12, 8}, {3, 2}},          {{5, 1}, {5, 1}},
        {{-6, -4}, {3, 2}},   {{Max, Max}, {1, 1}},  {{Min, 2}, {Min / 2, 1}},   {{Min, Max}, {Min, Max}},
        {{Max, -1}, {-Max, 1}}, {{Min + 1, -1}, {Max, 1}}, {{Min, 4611686018427387904}, {-2, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.ein.Zaehler << "/" << f.ein.Nenner);
        EXPECT_EQ(Kuerzen(f.ein), f.aus);
    }
}

TEST(Kuerzen, FailsWhereNoValidFractionExists)
{
    // A positive denominator would have to be 2^63 here. Min/Min and Min/-3 fail as well, because
    // the sign is moved before anything is divided; BruchGekuerzt turns the same Min/Min into 1/1.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { Kuerzen(TBruch{1, Min}); }, "Arithmetic overflow"));
    EXPECT_TRUE(Wirft<EIntOverflow>([] { Kuerzen(TBruch{Min, Min}); }, "Arithmetic overflow"));
    EXPECT_TRUE(Wirft<EIntOverflow>([] { Kuerzen(TBruch{Min, -1}); }, "Arithmetic overflow"));
    EXPECT_TRUE(Wirft<EIntOverflow>([] { Kuerzen(TBruch{Min, -3}); }, "Arithmetic overflow"));
    EXPECT_TRUE(Wirft<EDivByZero>([] { Kuerzen(TBruch{0, 0}); }, "Division by zero"));
    // A zero denominator is refused whatever the numerator, never returned as x/0.
    EXPECT_TRUE(Wirft<EDivByZero>([] { Kuerzen(TBruch{5, 0}); }, "Division by zero"));
    EXPECT_TRUE(Wirft<EDivByZero>([] { Kuerzen(TBruch{Min, 0}); }, "Division by zero"));
}

// __int128 is a compiler extension; __extension__ keeps pedantic warnings quiet about it.
__extension__ using I128 = __int128;

TEST(BruchGekuerzt, ReducesEveryPairWhoseLowestTermsFit)
{
    struct Fall {
        std::int64_t z;
        std::int64_t n;
        TBruch erwartet;
    };
    // Dividing before the sign moves is what saves the rows with Min: Min/-2 has the divisor 2,
    // and 2^63 / 2 = 2^62 fits as a positive numerator. Min/6 becomes -2^62/3.
    const Fall faelle[] = {
        {6, -4, {-3, 2}},
        {0, -5, {0, 1}},
        {Min, -2, {std::int64_t{1} << 62, 1}},  // where Kuerzen moves the sign first and overflows
        {Min, Min, {1, 1}},
        {Min, 1, {Min, 1}},
        {Min, Max, {Min, Max}},
        {-Max, -Max, {1, 1}},
        {Min, 6, {Min / 2, 3}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.z) + "/" + std::to_string(f.n));
        EXPECT_EQ(BruchGekuerzt(f.z, f.n), f.erwartet);
    }
}

TEST(BruchGekuerzt, FailsOnlyWhereTheLowestTermsDoNotFit)
{
    // In each of these a magnitude of 2^63 is left after reduction, as numerator in Min/-1 and
    // Min/-Max, as denominator in the others: -3/Min is 3/2^63, with nothing to cancel.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { BruchGekuerzt(Min, -1); }, "Arithmetic overflow"));
    EXPECT_TRUE(Wirft<EIntOverflow>([] { BruchGekuerzt(1, Min); }, "Arithmetic overflow"));
    EXPECT_TRUE(Wirft<EIntOverflow>([] { BruchGekuerzt(-3, Min); }, "Arithmetic overflow"));
    EXPECT_TRUE(Wirft<EIntOverflow>([] { BruchGekuerzt(Max, Min); }, "Arithmetic overflow"));
    EXPECT_TRUE(Wirft<EIntOverflow>([] { BruchGekuerzt(Min, -Max); }, "Arithmetic overflow"));
    // A zero denominator raises a different type here than in Kuerzen, which reports EDivByZero.
    EXPECT_TRUE(Wirft<ENennerNullException>([] { BruchGekuerzt(5, 0); }, "Der Nenner darf nicht 0 sein"));
    // Against Kuerzen wherever that one answers, and 128-bit arithmetic everywhere.
    std::mt19937_64 zufall(63);
    for (int i = 0; i < 100000; ++i) {
        const auto z = static_cast<std::int64_t>(zufall() >> (zufall() % 64));
        std::uint64_t roh = zufall() >> (zufall() % 64);
        if (i % 7 == 0) {
            roh *= 6;  // more common divisors; unsigned, so it wraps as intended
        }
        auto n = static_cast<std::int64_t>(roh);
        // Negating Min would overflow, so it stays as it is; it is negative already.
        if (i % 5 == 0 && n != Min) {
            n = -n;
        }
        // A large shift can leave 0, whose error is checked above.
        if (n == 0) {
            continue;
        }
        const I128 wz = z;
        const I128 wn = n;
        try {
            const TBruch b = BruchGekuerzt(z, n);
            EXPECT_GT(b.Nenner, 0);
            // Equality of the two fractions is tested by cross multiplication, so nothing is
            // rounded. Both products are at most 2^126 and fit into 128 bits.
            EXPECT_EQ(wz * b.Nenner, static_cast<I128>(b.Zaehler) * wn) << z << "/" << n;
            EXPECT_EQ(std::gcd(referenz::Betrag(b.Zaehler), static_cast<std::uint64_t>(b.Nenner)), 1U);
            // Left out are the inputs where Kuerzen overflows on moving the sign although the
            // reduced fraction may fit, such as Min/-2.
            if (n != Min && !(z == Min && n < 0)) {
                EXPECT_EQ(b, Kuerzen(TBruch{z, n}));
            }
        } catch (const EIntOverflow&) {
            // Only a reduced magnitude of 2^63 does not fit.
            EXPECT_TRUE(n == Min || z == Min) << z << "/" << n;
        }
    }
}

TEST(Addiere, SumsAndReduces)
{
    struct Fall {
        TBruch a, b, summe;
    };
    // The operands need not be reduced or have positive denominators: -1/2 + 1/-2 has the terms 4
    // and -4, which reduce to -1/1. In the last row the denominator 3037000499² still fits below
    // Max, so the sum can be formed and then reduced.
    const Fall faelle[] = {
        {{1, 2}, {1, 3}, {5, 6}},
        {{0, 1}, {2, 4}, {1, 2}},
        {{7, 1}, {0, 10}, {7, 1}},
        {{1, 6}, {1, 3}, {1, 2}},
        {{-1, 2}, {1, -2}, {-1, 1}},
        {{Max, 1}, {-1, 1}, {Max - 1, 1}},
        {{Min + 1, 1}, {-1, 1}, {Min, 1}},
        {{1, 3037000499}, {1, 3037000499}, {2, 3037000499}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.a.Zaehler << "/" << f.a.Nenner << " + " << f.b.Zaehler << "/" << f.b.Nenner);
        EXPECT_EQ(Addiere(f.a, f.b), f.summe);
    }
}

TEST(Addiere, OverflowIsNamedByTheTermThatFails)
{
    // Both failures have the same exception type, so only the text tells which term overflowed.
    const std::string_view zaehler = "GanzzahlÜberlauf im GesamtZähler";
    const std::string_view nenner = "GanzzahlÜberlauf im GesamtNenner";
    // The numerator 6074001000 fits, the denominator 3037000500² does not.
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>(
        [] { Addiere(TBruch{1, 3037000500}, TBruch{1, 3037000500}); }, nenner));
    // The sum itself overflows.
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>([] { Addiere(TBruch{Max, 1}, TBruch{1, 1}); }, zaehler));
    // Each cross product alone overflows.
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>([] { Addiere(TBruch{Max, 1}, TBruch{0, 2}); }, zaehler));
    // The value of the sum is just Max, but Max * 2 is formed before any reduction could cancel
    // the 2.
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>([] { Addiere(TBruch{0, 2}, TBruch{Max, 1}); }, zaehler));
    // Both would overflow: the numerator is computed first.
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>([] { Addiere(TBruch{Max, Max}, TBruch{Max, Max}); }, zaehler));
}

// A caller of Addiere can therefore meet two overflow types: EGanzzahlUeberlaufException from the
// terms and EIntOverflow from the reduction.
TEST(Addiere, OverflowInsideReductionIsNotTranslated)
{
    // -1/-2^63 + 0/1: the terms fit, the reduction cannot negate -2^63.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { Addiere(TBruch{-1, Min}, TBruch{0, 1}); }, "Arithmetic overflow"));
}

}  // namespace
