// The search for the simplest fraction of an interval, against trying every
// denominator, and the 128-bit pair of words against the compiler's type.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "core/lesen/einfachsterimintervall.h"
#include "core/zahlen/u128.h"
#include "referenz.h"

using namespace quotiva;

namespace {

using referenz::U128;

// The smallest q with a p / q in the interval, trying q = 1, 2, ...
std::optional<TKleinerBruch> Brutal(U128 uz, U128 un, bool uIn, U128 oz, U128 on, bool oIn, std::uint64_t max)
{
    // One p per q is enough: if the smallest p above the lower end already passes the upper end,
    // every larger p does too. For the open interval from 1/3 to 1/2, q = 1 to 4 fail and q = 5
    // gives p = 2, so 2/5.
    for (std::uint64_t q = 1; q <= max; ++q) {
        // The smallest p with p / q at or above the lower end.
        U128 p = (uz * q + un - 1) / un;
        // Equality means p / q sits exactly on an open lower end, as 1/3 does at q = 3, so the
        // next p is taken.
        if (!uIn && p * un == uz * q) {
            ++p;
        }
        const bool unterOben = oIn ? p * on <= oz * q : p * on < oz * q;
        if (unterOben) {
            return TKleinerBruch{static_cast<std::uint64_t>(p), q};
        }
    }
    return std::nullopt;
}

TEST(EinfachsterImIntervall, AgreesWithTryingEveryDenominator)
{
    std::mt19937_64 zufall(7);
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t nenner = zufall() % 1000 + 1;
        std::uint64_t a = zufall() % (nenner + 1);
        std::uint64_t b = zufall() % (nenner + 1);
        if (a > b) {
            std::swap(a, b);
        }
        const bool aIn = zufall() % 2 == 0;
        // Equal ends are kept only when both are closed; otherwise the interval would be empty.
        const bool bIn = zufall() % 2 == 0 || a == b;
        if (a == b && !(aIn && bIn)) {
            continue;
        }
        // The small limits let both searches come back empty. With the large one a fraction turns
        // up by q = 2000, since the midpoint (a + b) / (2 * nenner) lies inside whenever a < b.
        const std::uint64_t max = zufall() % 3 == 0 ? zufall() % 50 + 1 : 1000000;
        SCOPED_TRACE(std::to_string(a) + "/" + std::to_string(nenner) + (aIn ? "[" : "(") + " .. " +
                     std::to_string(b) + (bIn ? "]" : ")") + " max " + std::to_string(max));
        const auto erwartet = Brutal(a, nenner, aIn, b, nenner, bIn, max);
        const auto gefunden = EinfachsterImIntervall({a, nenner, aIn}, {b, nenner, bIn}, max);
        ASSERT_EQ(gefunden.has_value(), erwartet.has_value());
        if (erwartet) {
            ASSERT_EQ(*gefunden, *erwartet);
        }
    }
}

TEST(EinfachsterImIntervall, FindsTheOnlyCandidateOfANarrowWindow)
{
    // 1/7 lies in [0,14285714285714285714285714285714285714, +10^-38).
    const TU128 t = TU128(1428571428571428571ULL) * TU128(10000000000000000000ULL) + TU128(4285714285714285714ULL);
    const TU128 fenster = ZehnHoch(38);
    // Two different fractions with denominators below 2^63 are more than 2^-126 apart, about 1.18
    // * 10^-38, so a window 10^-38 wide holds at most one.
    EXPECT_EQ(EinfachsterImIntervall({t, fenster, true}, {t + 1, fenster, false}, INT64_MAX),
              (TKleinerBruch{1, 7}));
    // A window holding no fraction with a 64-bit denominator.
    EXPECT_FALSE(EinfachsterImIntervall({t + 5, fenster, true}, {t + 6, fenster, false}, INT64_MAX));
    // The interval's ends themselves, open and closed.
    EXPECT_EQ(EinfachsterImIntervall({1, 3, true}, {1, 2, false}, 100), (TKleinerBruch{1, 3}));
    EXPECT_EQ(EinfachsterImIntervall({1, 3, false}, {1, 2, true}, 100), (TKleinerBruch{1, 2}));
    EXPECT_EQ(EinfachsterImIntervall({1, 3, false}, {1, 2, false}, 100), (TKleinerBruch{2, 5}));
    EXPECT_EQ(EinfachsterImIntervall({0, 1, true}, {1, 1000, false}, 100), (TKleinerBruch{0, 1}));
    // With 0 excluded, 1/q must stay below 1/1000, so q = 1001 is the first that fits; a limit of
    // 1000 just misses it.
    EXPECT_EQ(EinfachsterImIntervall({0, 1, false}, {1, 1000, false}, 2000), (TKleinerBruch{1, 1001}));
    EXPECT_FALSE(EinfachsterImIntervall({0, 1, false}, {1, 1000, false}, 1000));
}

TEST(U128Paar, CalculatesLikeTheCompilersType)
{
    std::mt19937_64 zufall(128);
    // 2^64 does not fit in a 64-bit word, so the high half is moved up by multiplying twice by
    // 2^32.
    const auto paar = [](U128 x) {
        return TU128Paar(static_cast<std::uint64_t>(x >> 64U)) * TU128Paar(1ULL << 32U) * TU128Paar(1ULL << 32U) +
               TU128Paar(static_cast<std::uint64_t>(x));
    };
    const auto gleich = [](TU128Paar a, U128 b) {
        return a.Hoch() == static_cast<std::uint64_t>(b >> 64U) &&
               static_cast<std::uint64_t>(a) == static_cast<std::uint64_t>(b);
    };
    for (int i = 0; i < 200000; ++i) {
        // Mixes small values, single words, values straddling the word boundary and full 128-bit
        // ones, so carries between the halves occur.
        const auto zahl = [&]() -> U128 {
            switch (zufall() % 4) {
            case 0: return zufall() % 1000;
            case 1: return zufall();
            case 2: return static_cast<U128>(zufall()) << (zufall() % 64);
            default: return (static_cast<U128>(zufall()) << 64U) | zufall();
            }
        };
        const U128 a = zahl();
        const U128 b = zahl();
        ASSERT_TRUE(gleich(paar(a) + paar(b), a + b));
        // Where a < b, both sides must wrap modulo 2^128.
        ASSERT_TRUE(gleich(paar(a) - paar(b), a - b));
        ASSERT_TRUE(gleich(paar(a) * paar(b), a * b));
        ASSERT_EQ(paar(a) < paar(b), a < b);
        ASSERT_EQ(paar(a) == paar(b), a == b);
        // The small draws can yield 0, and dividing the built-in type by 0 is undefined.
        if (b != 0) {
            ASSERT_TRUE(gleich(paar(a) / paar(b), a / b));
            ASSERT_TRUE(gleich(paar(a) % paar(b), a % b));
        }
    }
}

}  // namespace
