// Property tests against independent references: digits by exact 128-bit
// long division, pre-period and period by watching the remainders repeat,
// and the round trip through the notation.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numeric>
#include <random>
#include <string>

#include "core/quotiva.h"
#include "referenz.h"

using namespace quotiva;

namespace {

using referenz::U128;
using referenz::Zerlegt;
using referenz::Zerlege;
__extension__ using I128 = __int128;

// Needs n other than 0. 6/-4 has the gcd 2 and comes back as -3/2; a numerator of 0 gives 0/1,
// since gcd(0, |n|) is |n|.
TBruch Reduziert(std::int64_t z, std::int64_t n)
{
    // Independent of Kuerzen: gcd of the magnitudes, sign moved in 128 bits.
    const std::uint64_t g = std::gcd(referenz::Betrag(z), referenz::Betrag(n));
    I128 zz = z;
    I128 nn = n;
    if (nn < 0) {
        // Negating Min overflows in 64 bits but not in 128.
        zz = -zz;
        nn = -nn;
    }
    return TBruch{static_cast<std::int64_t>(zz / static_cast<I128>(g)),
                  static_cast<std::int64_t>(nn / static_cast<I128>(g))};
}

// Checks one conversion against the references; the denominator must be
// small enough for the brute-force period.
void PruefeGegenReferenz(std::int64_t z, std::int64_t n)
{
    SCOPED_TRACE(testing::Message() << z << "/" << n);
    const TBruch r = Reduziert(z, n);
    const TDeziErgebnis e = BruchZuDeziErgebnis(TBruch{z, n});
    const Zerlegt teile = Zerlege(e.Notation);
    const std::uint64_t bz = referenz::Betrag(r.Zaehler);
    const auto bn = static_cast<std::uint64_t>(r.Nenner);

    EXPECT_EQ(e.Gekuerzt, r);
    EXPECT_EQ(teile.negativ, r.Zaehler < 0);
    // Magnitudes only, because the sign was compared on its own.
    EXPECT_EQ(teile.ganz, referenz::Dezimal(bz / bn));

    const referenz::Perioden erwartet = referenz::Brutal(bz, bn);
    EXPECT_EQ(e.Vorperiode, erwartet.vorperiode);
    ASSERT_TRUE(e.Periode.has_value());
    EXPECT_EQ(*e.Periode, erwartet.periode);
    EXPECT_FALSE(e.Meldung.has_value());
    // The notation holds at most 2000 fractional digits, so a longer expansion is compared up to
    // there. 1/28 is "0,03p571428": 2 + 6 = 8 digits, compared as "03571428".
    const auto ziffern = static_cast<std::size_t>(std::min<std::int64_t>(erwartet.vorperiode + erwartet.periode, 2000));
    EXPECT_EQ(teile.vorperiode + teile.periode, referenz::Nachkomma(bz, bn, ziffern));
    EXPECT_EQ(teile.periodeMarkiert, erwartet.periode > 0);
    // The joined digits would match even with the mark in the wrong place; the length of the
    // pre-period pins it down. Without a period, Zerlege puts every fractional digit into
    // vorperiode, and the comparison above covers them.
    if (erwartet.periode > 0) {
        EXPECT_EQ(teile.vorperiode.size(), static_cast<std::size_t>(erwartet.vorperiode));
    }
}

TEST(Properties, NotationMatchesLongDivisionForSmallDenominators)
{
    // A fixed seed gives the same fractions on each run, so a failure can be repeated.
    std::mt19937_64 zufall(1);
    for (std::int64_t n = 1; n <= 3000; ++n) {
        PruefeGegenReferenz(1, n);
        PruefeGegenReferenz(static_cast<std::int64_t>(zufall()), n);
    }
    for (int i = 0; i < 3000; ++i) {
        const auto n = static_cast<std::int64_t>(zufall() % 200000 + 1);
        // A shift by 0 to 63 bits spreads the numerators over all magnitudes instead of mostly
        // huge ones.
        const auto z = static_cast<std::int64_t>(zufall() >> (zufall() % 64));
        // Min keeps its sign, as -Min does not fit in 64 bits.
        PruefeGegenReferenz(i % 2 == 0 || z == Min ? z : -z, i % 3 == 0 ? -n : n);
    }
    const std::int64_t grenzen[] = {Max, Max - 1, Min + 1, Min, 0, 1, -1};
    for (const std::int64_t z : grenzen) {
        for (std::int64_t n = 1; n <= 50; ++n) {
            PruefeGegenReferenz(z, n);
        }
    }
}

// For any denominator that the digit generation can handle, the digits are
// exactly those of long division, whether or not the period is found.
TEST(Properties, DigitsMatchLongDivisionForLargeDenominators)
{
    std::mt19937_64 zufall(2);
    for (int i = 0; i < 300; ++i) {
        // The remainder plus 1 lies in 1 to RestGrenze, so the denominator is never 0.
        const auto n = static_cast<std::int64_t>(zufall() % static_cast<std::uint64_t>(RestGrenze) + 1);
        const auto z = static_cast<std::int64_t>(zufall());
        SCOPED_TRACE(testing::Message() << z << "/" << n);
        const TDeziErgebnis e = BruchZuDeziErgebnis(TBruch{z, n});
        const TBruch r = Reduziert(z, n);
        const Zerlegt teile = Zerlege(e.Notation);
        const std::uint64_t bz = referenz::Betrag(r.Zaehler);
        const auto bn = static_cast<std::uint64_t>(r.Nenner);
        EXPECT_EQ(teile.ganz, referenz::Dezimal(bz / bn));
        const std::string ziffern = teile.vorperiode + teile.periode;
        // Brutal would take up to n steps and store each remainder, far too many here. The
        // notation's own length therefore sets how many digits to compare, and the branches below
        // check that length.
        EXPECT_EQ(ziffern, referenz::Nachkomma(bz, bn, ziffern.size()));
        if (e.Periode) {
            EXPECT_FALSE(e.Meldung.has_value());
            EXPECT_EQ(ziffern.size(), std::min<std::int64_t>(e.Vorperiode + *e.Periode, 2000));
        } else {
            // Random large denominators almost always have periods beyond the limit.
            EXPECT_EQ(e.Meldung, "Ganzzahlüberlauf");
            EXPECT_EQ(ziffern.size(), 2000u);
        }
    }
}

TEST(Properties, ApproximationMatchesLongDivision)
{
    std::mt19937_64 zufall(3);
    for (int i = 0; i < 20000; ++i) {
        const auto z = static_cast<std::int64_t>(zufall() >> (zufall() % 64));
        auto n = static_cast<std::int64_t>(zufall() >> (zufall() % 64));
        // The shift can leave 0, by which the reference would divide.
        if (n == 0) {
            continue;
        }
        const auto stellen = static_cast<std::int32_t>(zufall() % 60);
        SCOPED_TRACE(testing::Message() << z << "/" << n << " to " << stellen);

        // The operands go in unreduced because overflow depends on them: 10^18 / (2 * 10^18)
        // leaves the remainder 10^18, and ten times that exceeds Max, although 1/2 would be
        // harmless.
        const referenz::Naeherung erwartet = referenz::Approx(z, n, stellen);
        if (erwartet.ueberlauf) {
            EXPECT_THROW(DeziApprox(z, n, stellen), EIntOverflow);
        } else {
            EXPECT_EQ(DeziApprox(z, n, stellen), erwartet.text);
        }
    }
}

// Denominators with short periods, so that most notations fit in 64 bits:
// a divisor of 10^k - 1 times powers of 2 and 5.
std::int64_t NennerMitKurzerPeriode(std::mt19937_64& zufall)
{
    // With k from 1 to 18, 10^k still fits in 64 bits.
    const int k = static_cast<int>(zufall() % 18) + 1;
    std::uint64_t neunen = 1;
    for (int i = 0; i < k; ++i) {
        neunen *= 10;
    }
    neunen -= 1;
    // A divisor of 10^k - 1 has a period that divides k, so at most 18 digits. For k = 6 the
    // divisor 7 gives the period 6.
    std::uint64_t n = std::gcd(zufall() % neunen + 1, neunen);
    const int zweien = static_cast<int>(zufall() % 12);
    const int fuenfen = static_cast<int>(zufall() % 8);
    // Factors of 2 and 5 lengthen only the pre-period: 7 * 2 * 2 = 28 has 2 digits before its
    // period. The bounds keep the result within the signed range, as a product stays below 2^62
    // here and below 5 * 2^60 in the next loop.
    for (int i = 0; i < zweien && n < (1ULL << 61); ++i) {
        n *= 2;
    }
    for (int i = 0; i < fuenfen && n < (1ULL << 60); ++i) {
        n *= 5;
    }
    return static_cast<std::int64_t>(n);
}

TEST(Properties, NotationReadsBackToItsFraction)
{
    std::mt19937_64 zufall(4);
    int gelesen = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::int64_t n = NennerMitKurzerPeriode(zufall);
        std::int64_t z = 0;
        // Takes turns between any numerator, the top and the bottom 1000 of the range, and small
        // ones from -50000 to 49999.
        switch (i % 4) {
        case 0: z = static_cast<std::int64_t>(zufall()); break;
        case 1: z = Max - static_cast<std::int64_t>(zufall() % 1000); break;
        case 2: z = Min + static_cast<std::int64_t>(zufall() % 1000); break;
        default: z = static_cast<std::int64_t>(zufall() % 100000) - 50000; break;
        }
        // Reduced first, so that the fraction read back can be compared with it directly.
        const TBruch x = Reduziert(z, n);
        SCOPED_TRACE(testing::Message() << x.Zaehler << "/" << x.Nenner);
        std::string text;
        try {
            text = BruchZuDeziErgebnis(x).Notation;
        } catch (const EIntOverflow&) {
            continue;  // digits of denominators above 922337203685477580
        }
        SCOPED_TRACE(text);
        const Zerlegt teile = Zerlege(text);
        // Must come before GruppenPassen, which looks at fractional digits only and would accept
        // this text, as it has none.
        if (x == TBruch{Min, 1}) {
            EXPECT_THROW(DeziZuBruch(text), EGanzzahlUeberlaufException);  // the one refused text
        } else if (referenz::GruppenPassen(teile)) {
            EXPECT_EQ(DeziZuBruch(text), x);
            // Counts only the texts read back, so that the check at the end notices if nearly all
            // cases were skipped or refused.
            ++gelesen;
        } else {
            // For example, a pre-period of 2 and a period of 18 make 20 digits, more than 64 bits
            // hold, and the reader has to throw rather than return a wrong fraction.
            EXPECT_THROW(DeziZuBruch(text), Exception);
        }
    }
    EXPECT_GT(gelesen, 10000);  // the generator must keep producing readable notations
}

}  // namespace
