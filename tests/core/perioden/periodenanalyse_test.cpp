// AnalysiereBruch against independent references: the remainders of long
// division for small denominators, 128-bit products and Miller–Rabin for the
// factorisation, modular powers for the order, and the period search of the
// conversion wherever it finds one.

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "core/quotiva.h"
#include "fehlererwartung.h"
#include "referenz.h"

using namespace quotiva;
using referenz::U128;

namespace {

}  // namespace

namespace quotiva {
void PrintTo(const TPrimpotenz& f, std::ostream* aus)
{
    *aus << f.Primzahl << '^' << f.Exponent;
}
}  // namespace quotiva

namespace {

// Everything that must hold for any analysis, checked without the core.
void PruefeAnalyse(TBruch b)
{
    SCOPED_TRACE(testing::Message() << b.Zaehler << "/" << b.Nenner);
    const TPeriodenAnalyse a = AnalysiereBruch(b);
    ASSERT_GT(a.Gekuerzt.Nenner, 0);
    EXPECT_EQ(std::gcd(referenz::Betrag(a.Gekuerzt.Zaehler), static_cast<std::uint64_t>(a.Gekuerzt.Nenner)), 1u);
    // Same value: z' n == z n' in 128 bits, signs included.
    __extension__ using I128 = __int128;
    EXPECT_EQ(static_cast<I128>(a.Gekuerzt.Zaehler) * b.Nenner, static_cast<I128>(b.Zaehler) * a.Gekuerzt.Nenner);

    U128 nenner = static_cast<std::uint64_t>(a.Rest);
    for (std::int64_t i = 0; i < a.Zweier; ++i) {
        nenner *= 2;
    }
    for (std::int64_t i = 0; i < a.Fuenfer; ++i) {
        nenner *= 5;
    }
    EXPECT_EQ(nenner, static_cast<U128>(a.Gekuerzt.Nenner));
    EXPECT_NE(a.Rest % 2, 0);
    EXPECT_NE(a.Rest % 5, 0);
    EXPECT_EQ(a.Vorperiode, std::max(a.Zweier, a.Fuenfer));

    U128 produkt = 1;
    std::uint64_t lambda = 1;
    for (std::size_t i = 0; i < a.Faktoren.size(); ++i) {
        const TPrimpotenz& f = a.Faktoren[i];
        EXPECT_TRUE(referenz::IstPrim(static_cast<std::uint64_t>(f.Primzahl))) << f.Primzahl;
        EXPECT_GE(f.Exponent, 1);
        if (i > 0) {
            EXPECT_LT(a.Faktoren[i - 1].Primzahl, f.Primzahl);
        }
        std::uint64_t potenz = static_cast<std::uint64_t>(f.Primzahl) - 1;
        for (std::int32_t e = 0; e < f.Exponent; ++e) {
            produkt *= static_cast<std::uint64_t>(f.Primzahl);
            if (e > 0) {
                potenz *= static_cast<std::uint64_t>(f.Primzahl);
            }
        }
        lambda = std::lcm(lambda, potenz);
    }
    EXPECT_EQ(produkt, static_cast<U128>(a.Rest));
    EXPECT_EQ(a.Carmichael, lambda);

    if (a.Rest == 1) {
        EXPECT_EQ(a.Periode, 0u);
        EXPECT_TRUE(a.Faktoren.empty());
        return;
    }
    const auto m = static_cast<std::uint64_t>(a.Rest);
    ASSERT_GT(a.Periode, 0u);
    EXPECT_EQ(referenz::PowMod(10, a.Periode, m), 1u);
    EXPECT_EQ(a.Carmichael % a.Periode, 0u);
    // Minimal: no proper divisor Periode / q works. The primes q of Periode
    // are among those of lambda, which come from p and p - 1; trial division
    // finds them where the period is small enough.
    if (a.Periode < (std::uint64_t{1} << 40)) {
        EXPECT_TRUE(referenz::IstOrdnung(a.Periode, m));
    }
}

TEST(AnalysiereBruch, ExplainsTheNamedFractions)
{
    struct Fall {
        TBruch b;
        TBruch gekuerzt;
        std::int64_t zweier, fuenfer, rest;
        std::vector<TPrimpotenz> faktoren;
        std::uint64_t periode, carmichael;
    };
    const Fall faelle[] = {
        {{1, 7}, {1, 7}, 0, 0, 7, {{7, 1}}, 6, 6},
        {{1, 28}, {1, 28}, 2, 0, 7, {{7, 1}}, 6, 6},
        {{2, 56}, {1, 28}, 2, 0, 7, {{7, 1}}, 6, 6},
        {{1, 8}, {1, 8}, 3, 0, 1, {}, 0, 1},
        {{6, -4}, {-3, 2}, 1, 0, 1, {}, 0, 1},
        {{0, -5}, {0, 1}, 0, 0, 1, {}, 0, 1},
        {{1, 12}, {1, 12}, 2, 0, 3, {{3, 1}}, 1, 2},
        {{1, 9801}, {1, 9801}, 0, 0, 9801, {{3, 4}, {11, 2}}, 198, 2970},
        {{1, 2000003}, {1, 2000003}, 0, 0, 2000003, {{2000003, 1}}, 1000001, 2000002},
        {{1, 1240082341}, {1, 1240082341}, 0, 0, 1240082341, {{19841, 1}, {62501, 1}}, 1000000, 62000000},
        {{1, 1000000000000000001}, {1, 1000000000000000001}, 0, 0, 1000000000000000001,
         {{101, 1}, {9901, 1}, {999999000001, 1}}, 36, 999999000000},
        {{1, 25534}, {1, 25534}, 1, 0, 12767, {{17, 1}, {751, 1}}, 2000, 6000},
        {{-22, -7}, {22, 7}, 0, 0, 7, {{7, 1}}, 6, 6},
        {{Max, 23}, {Max, 23}, 0, 0, 23, {{23, 1}}, 22, 22},
        {{Min, 1}, {Min, 1}, 0, 0, 1, {}, 0, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.b.Zaehler << "/" << f.b.Nenner);
        const TPeriodenAnalyse a = AnalysiereBruch(f.b);
        EXPECT_EQ(a.Gekuerzt, f.gekuerzt);
        EXPECT_EQ(a.Zweier, f.zweier);
        EXPECT_EQ(a.Fuenfer, f.fuenfer);
        EXPECT_EQ(a.Rest, f.rest);
        EXPECT_EQ(a.Faktoren, f.faktoren);
        EXPECT_EQ(a.Vorperiode, std::max(f.zweier, f.fuenfer));
        EXPECT_EQ(a.Periode, f.periode);
        EXPECT_EQ(a.Carmichael, f.carmichael);
    }
    const TPeriodenAnalyse fuenfer = AnalysiereBruch(TBruch{7, 7450580596923828125});  // 5^27
    EXPECT_EQ(fuenfer.Fuenfer, 27);
    EXPECT_EQ(fuenfer.Vorperiode, 27);
}

TEST(AnalysiereBruch, RaisesWhatReductionRaises)
{
    EXPECT_TRUE(Wirft<EDivByZero>([] { AnalysiereBruch(TBruch{1, 0}); }, "Division by zero"));
    EXPECT_TRUE(Wirft<EDivByZero>([] { AnalysiereBruch(TBruch{0, 0}); }, "Division by zero"));
    EXPECT_TRUE(Wirft<EIntOverflow>([] { AnalysiereBruch(TBruch{1, Min}); }, "Arithmetic overflow"));
    EXPECT_TRUE(Wirft<EIntOverflow>([] { AnalysiereBruch(TBruch{Min, -1}); }, "Arithmetic overflow"));
}

// The lengths without the analysis are the analysis's lengths: every
// denominator up to 3000 (orders on both sides of the stepping bound), and
// random fractions of every size, where the long periods go the other way.
TEST(LaengenFuerNotation, AreTheAnalysisLengths)
{
    const auto pruefe = [](TBruch b) {
        const TPeriodenAnalyse a = AnalysiereBruch(b);
        const TPeriodenLaengen l = LaengenFuerNotation(b);
        ASSERT_EQ(l.Gekuerzt, a.Gekuerzt) << b.Zaehler << "/" << b.Nenner;
        ASSERT_EQ(l.Vorperiode, a.Vorperiode) << b.Zaehler << "/" << b.Nenner;
        ASSERT_EQ(l.Periode, a.Periode) << b.Zaehler << "/" << b.Nenner;
    };
    for (std::int64_t n = 1; n <= 3000; ++n) {
        pruefe(TBruch{n - 1500, n});
        pruefe(TBruch{1, -n});
    }
    std::mt19937_64 zufall(33);
    for (int i = 0; i < 3000; ++i) {
        const auto z = static_cast<std::int64_t>(zufall());
        const auto n = static_cast<std::int64_t>(zufall() >> (1 + zufall() % 63));
        if (n != 0) {
            pruefe(TBruch{z, n});
        }
    }
    pruefe(TBruch{Max, 23});
    pruefe(TBruch{Min, 1});
    pruefe(TBruch{1, 4294967291});  // the largest prime stepped, and not found by stepping
    EXPECT_TRUE(Wirft<EDivByZero>([] { LaengenFuerNotation(TBruch{1, 0}); }, "Division by zero"));
    EXPECT_TRUE(Wirft<EIntOverflow>([] { LaengenFuerNotation(TBruch{1, Min}); }, "Arithmetic overflow"));
}

TEST(AnalysiereBruch, MatchesTheRemaindersOfLongDivision)
{
    std::mt19937_64 zufall(10);
    for (std::int64_t n = 1; n <= 5000; ++n) {
        const auto z = static_cast<std::int64_t>(zufall() % 1000000);
        const TPeriodenAnalyse a = AnalysiereBruch(TBruch{z, n});
        // Long division of the reduced fraction, whose reduction PruefeAnalyse checks.
        const referenz::Perioden r = referenz::Brutal(referenz::Betrag(a.Gekuerzt.Zaehler),
                                                      static_cast<std::uint64_t>(a.Gekuerzt.Nenner));
        ASSERT_EQ(a.Vorperiode, r.vorperiode) << n;
        ASSERT_EQ(a.Periode, static_cast<std::uint64_t>(r.periode)) << n;
        PruefeAnalyse(TBruch{z, n});
    }
}

TEST(AnalysiereBruch, HoldsForHardDenominators)
{
    std::vector<std::int64_t> nenner = {
        // Carmichael numbers
        561, 1105, 1729, 2465, 2821, 6601, 8911, 41041, 825265, 321197185, 9999109081, 3778118040573702001,
        // primes near 2^63 and the largest denominators
        9223372036854775783, 9223372036854775643, 9223372036854775549, Max, Max - 1, Max - 2,
        922337203685477579, 922337203685477581, 922337203685477583,
        // products of two large primes
        4611686014132420609,  // (2^31 - 1)^2
        3037000493LL * 3037000453LL, 4294967291LL * 2147483629LL, 1000000007LL * 998244353LL,
    };
    for (const std::int64_t basis : {3, 7, 11, 13, 37}) {
        for (std::int64_t p = basis; p <= Max / basis; p *= basis) {
            nenner.push_back(p);
        }
    }
    std::mt19937_64 zufall(11);
    for (int i = 0; i < 300; ++i) {
        nenner.push_back(static_cast<std::int64_t>(zufall() >> 1) | 1);
        nenner.push_back(static_cast<std::int64_t>(zufall() >> (zufall() % 63 + 1)) + 1);
    }
    for (const std::int64_t n : nenner) {
        PruefeAnalyse(TBruch{1, n});
        PruefeAnalyse(TBruch{-3, -n});
    }
}

// Wherever the conversion's period search succeeds, both agree; above the
// search's limit the analysis still knows the exact length.
TEST(AnalysiereBruch, AgreesWithTheConversionWhereItFindsAPeriod)
{
    std::mt19937_64 zufall(12);
    int gefunden = 0;
    for (int i = 0; i < 3000; ++i) {
        const auto n = static_cast<std::int64_t>(zufall() >> (zufall() % 40 + 24)) + 1;
        const TBruch b{static_cast<std::int64_t>(zufall() % 1000), n};
        const TPeriodenAnalyse a = AnalysiereBruch(b);
        const std::int64_t m = a.Rest;
        try {
            const std::int64_t p = PeriodeDesRests(m);
            EXPECT_EQ(a.Periode, static_cast<std::uint64_t>(p)) << n;
            ++gefunden;
        } catch (const EGanzzahlUeberlaufException&) {
            EXPECT_GT(a.Periode, static_cast<std::uint64_t>(MaxPeriode)) << n;
        } catch (const EPeriodeZuLangException&) {
            EXPECT_GE(m, RestGrenze + 2) << n;
        }
    }
    EXPECT_GT(gefunden, 1000);
}

}  // namespace
