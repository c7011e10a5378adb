// The fast period search against the step-by-step reference, and the number
// theory behind it.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <string>
#include <variant>

#include "core/perioden/ordnung.h"
#include "core/quotiva.h"
#include "referenz.h"

using namespace quotiva;

namespace {

// The outcome of a search: a length, or the type of the error it raised.
using Ausgang = std::variant<std::int64_t, std::string>;

template <class Suche>
Ausgang Ergebnis(Suche suche, std::int64_t m)
{
    try {
        return suche(m);
    } catch (const EGanzzahlUeberlaufException&) {
        return std::string("EGanzzahlUeberlaufException");
    } catch (const EPeriodeZuLangException&) {
        return std::string("EPeriodeZuLangException");
    } catch (const EDivByZero&) {
        return std::string("EDivByZero");
    }
}

void VergleicheMitSchleife(std::int64_t m)
{
    const std::int64_t vorher = PeriodenLaenge;
    const Ausgang schnell = Ergebnis(BestimmePeriode, m);
    const Ausgang schleife = Ergebnis(PeriodeSchrittweise, m);
    ASSERT_EQ(schnell, schleife) << "m = " << m;
    if (const auto* laenge = std::get_if<std::int64_t>(&schnell)) {
        EXPECT_EQ(PeriodenLaenge, *laenge);
        EXPECT_TRUE(PeriodenLaengeBekannt);
    } else {
        EXPECT_EQ(PeriodenLaenge, vorher) << "m = " << m;
        EXPECT_FALSE(PeriodenLaengeBekannt);
    }
}

std::int64_t OhneZweiUndFuenf(std::uint64_t m)
{
    while (m % 2 == 0) {
        m /= 2;
    }
    while (m % 5 == 0) {
        m /= 5;
    }
    return static_cast<std::int64_t>(m == 0 ? 1 : m);
}

TEST(PeriodeDifferential, SmallDenominators)
{
    for (std::int64_t m = 1; m <= 20000; ++m) {
        if (m % 2 != 0 && m % 5 != 0) {
            VergleicheMitSchleife(m);
        }
    }
}

TEST(PeriodeDifferential, NamedExamples)
{
    const std::int64_t faelle[] = {7,        9801 / 9801 * 9801, 12767,       2017,       1240082341,
                                   2000003,  999999999999999999, 1000000000000000001, 9223372036854775807,
                                   3,        9,                  81,          7 * 7 * 7 * 7 * 7 * 7 * 7,
                                   4294967291, 4294967291LL * 3, 1000003LL * 1000033LL};
    for (const std::int64_t m : faelle) {
        VergleicheMitSchleife(m);
    }
}

TEST(PeriodeDifferential, RandomThirtyTwoAndSixtyFourBit)
{
    std::mt19937_64 zufall(5);
    for (int i = 0; i < 150; ++i) {
        VergleicheMitSchleife(OhneZweiUndFuenf(zufall() >> 32));
    }
    for (int i = 0; i < 60; ++i) {
        VergleicheMitSchleife(OhneZweiUndFuenf(zufall() >> 1));
    }
}

// Periods near the limit of one million: divisors of 10^k - 1 and primes
// whose order of 10 is small relative to the prime.
TEST(PeriodeDifferential, PrimesPrimePowersAndProducts)
{
    const std::int64_t primzahlen[] = {3, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 101, 239, 271, 4649, 9091, 9901,
                                       333667, 909091, 2000003, 1000003, 1240082341, 2147483647};
    for (const std::int64_t p : primzahlen) {
        std::int64_t potenz = p;
        for (int e = 1; e <= 4 && potenz < (std::int64_t{1} << 40); ++e, potenz *= p) {
            VergleicheMitSchleife(potenz);
        }
    }
    // Products of two large primes.
    const std::int64_t gross[] = {1000003, 1000033, 999983, 2147483647, 4294967291, 3037000493};
    for (const std::int64_t a : gross) {
        for (const std::int64_t b : gross) {
            if (a <= b && a <= Max / b) {
                VergleicheMitSchleife(a * b);
            }
        }
    }
}

// Around the smallest denominator whose remainders can pass the guard.
TEST(PeriodeDifferential, AroundTheRemainderGuard)
{
    for (std::int64_t m = RestGrenze - 40; m <= RestGrenze + 40; ++m) {
        if (m % 2 != 0 && m % 5 != 0) {
            VergleicheMitSchleife(m);
        }
    }
}

TEST(PeriodeDifferential, InputsOutsideThePreconditionBehaveAsTheLoop)
{
    for (const std::int64_t m : {0LL, -1LL, -7LL, 2LL, 10LL, 25LL, 14LL}) {
        VergleicheMitSchleife(m);
    }
}

TEST(Ordnung, MillerRabinAgreesWithTrialDivision)
{
    const auto prim = [](std::uint64_t n) {
        if (n < 2) {
            return false;
        }
        for (std::uint64_t d = 2; d * d <= n; ++d) {
            if (n % d == 0) {
                return false;
            }
        }
        return true;
    };
    for (std::uint64_t n = 0; n < 100000; ++n) {
        ASSERT_EQ(ordnung::IstPrim(n), prim(n)) << n;
    }
    // Strong pseudoprimes to several bases, and large known primes.
    for (const std::uint64_t n : {3215031751ULL, 2152302898747ULL, 3474749660383ULL, 341550071728321ULL,
                                  3825123056546413051ULL, 561ULL, 1105ULL}) {
        EXPECT_FALSE(ordnung::IstPrim(n)) << n;
    }
    for (const std::uint64_t n : {2305843009213693951ULL, 9223372036854775783ULL, 4294967291ULL}) {
        EXPECT_TRUE(ordnung::IstPrim(n)) << n;
    }
}

TEST(Ordnung, FactorisationMultipliesBackFromPrimes)
{
    std::mt19937_64 zufall(6);
    for (int i = 0; i < 300; ++i) {
        const std::uint64_t n = (zufall() >> 1) | 1U;
        std::uint64_t produkt = 1;
        for (const auto& [p, e] : ordnung::Faktorisiere(n)) {
            ASSERT_TRUE(ordnung::IstPrim(p)) << p << " in " << n;
            for (int k = 0; k < e; ++k) {
                produkt *= p;
            }
        }
        EXPECT_EQ(produkt, n);
    }
    EXPECT_TRUE(ordnung::Faktorisiere(1).empty());
    const auto f = ordnung::Faktorisiere(3037000493ULL * 3037000453ULL);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].first, 3037000453ULL);
    EXPECT_EQ(f[1].first, 3037000493ULL);
}

// The stepping search gives the order exactly when it is within the bound
// and 0 otherwise: against powers counted one at a time, in three bases,
// for every modulus up to 3000 and bounds on both sides of each order.
TEST(Ordnung, ShortOrdersAreFoundByStepping)
{
    for (const std::uint64_t basis : {2U, 10U, 36U}) {
        for (std::uint64_t m = 2; m <= 3000; ++m) {
            if (std::gcd(basis, m) != 1) {
                continue;
            }
            std::uint64_t ordnung = 1;
            for (std::uint64_t x = basis % m; x != 1; x = x * basis % m) {
                ++ordnung;
            }
            for (const std::uint64_t grenze : {ordnung - 1, ordnung, ordnung + 1, std::uint64_t{32}}) {
                ASSERT_EQ(ordnung::KurzeOrdnung(basis, m, grenze), ordnung <= grenze ? ordnung : 0)
                    << basis << " mod " << m << ", at most " << grenze;
            }
        }
    }
}

TEST(Ordnung, ShortOrdersAtTheTopOfTheSteppingRange)
{
    // 2^32 - 1: the largest modulus stepped, where x * basis is largest.
    EXPECT_EQ(ordnung::KurzeOrdnung(2, 4294967295ULL, 32), 32u);
    EXPECT_EQ(ordnung::KurzeOrdnung(2, 4294967295ULL, 31), 0u);
    EXPECT_EQ(ordnung::KurzeOrdnung(10, 999999999, 9), 9u);
    EXPECT_EQ(ordnung::KurzeOrdnung(10, 999999999, 8), 0u);
    EXPECT_EQ(ordnung::KurzeOrdnung(10, 4294967291ULL, 1000), 0u);  // prime, order in the billions
    // Above 2^32 no steps are taken, however short the order.
    EXPECT_EQ(ordnung::KurzeOrdnung(2, 4294967297ULL, 100), 0u);  // 2^32 + 1: order 64
    EXPECT_EQ(ordnung::OrdnungVon(2, 4294967297ULL), 64u);
}

TEST(Ordnung, ModularProductsAreExact)
{
    const std::uint64_t m = 9223372036854775783ULL;
    EXPECT_EQ(ordnung::MulMod(m - 1, m - 1, m), 1u);
    EXPECT_EQ(ordnung::PowMod(10, m - 1, m), 1u);  // Fermat, m prime
    EXPECT_EQ(ordnung::PowMod(10, 0, 7), 1u);
    EXPECT_EQ(ordnung::PowMod(10, 6, 7), 1u);
}

}  // namespace
