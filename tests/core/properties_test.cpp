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
#include "meldungsrekorder.h"
#include "referenz.h"

using namespace quotiva;

namespace {

constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
using referenz::U128;
__extension__ using I128 = __int128;

struct Zerlegt {
    bool negativ = false;
    std::string ganz;
    std::string vorperiode;
    std::string periode;
    bool periodeMarkiert = false;
};

Zerlegt Zerlege(const std::string& text)
{
    Zerlegt z;
    std::string rest = text;
    if (!rest.empty() && rest[0] == '-') {
        z.negativ = true;
        rest.erase(0, 1);
    }
    const std::size_t komma = rest.find(',');
    z.ganz = rest.substr(0, komma);
    if (komma == std::string::npos) {
        return z;
    }
    const std::string nachkomma = rest.substr(komma + 1);
    const std::size_t p = nachkomma.find('p');
    z.periodeMarkiert = p != std::string::npos;
    z.vorperiode = nachkomma.substr(0, p);
    if (z.periodeMarkiert) {
        z.periode = nachkomma.substr(p + 1);
    }
    return z;
}

TBruch Reduziert(std::int64_t z, std::int64_t n)
{
    // Independent of Kuerzen: gcd of the magnitudes, sign moved in 128 bits.
    const std::uint64_t g = std::gcd(referenz::Betrag(z), referenz::Betrag(n));
    I128 zz = z;
    I128 nn = n;
    if (nn < 0) {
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
    const std::string text = BruchZuDezi(TBruch{z, n});
    const Zerlegt teile = Zerlege(text);
    const std::uint64_t bz = referenz::Betrag(r.Zaehler);
    const auto bn = static_cast<std::uint64_t>(r.Nenner);

    EXPECT_EQ(teile.negativ, r.Zaehler < 0);
    EXPECT_EQ(teile.ganz, referenz::Dezimal(bz / bn));

    const referenz::Perioden erwartet = referenz::Brutal(bz, bn);
    EXPECT_EQ(VorperiodenLaenge, erwartet.vorperiode);
    ASSERT_TRUE(PeriodenLaengeBekannt);
    EXPECT_EQ(PeriodenLaenge, erwartet.periode);
    const auto ziffern = static_cast<std::size_t>(std::min<std::int64_t>(erwartet.vorperiode + erwartet.periode, 2000));
    EXPECT_EQ(teile.vorperiode + teile.periode, referenz::Nachkomma(bz, bn, ziffern));
    EXPECT_EQ(teile.periodeMarkiert, erwartet.periode > 0);
    if (erwartet.periode > 0) {
        EXPECT_EQ(teile.vorperiode.size(), static_cast<std::size_t>(erwartet.vorperiode));
    }
}

TEST(Properties, NotationMatchesLongDivisionForSmallDenominators)
{
    std::mt19937_64 zufall(1);
    for (std::int64_t n = 1; n <= 3000; ++n) {
        PruefeGegenReferenz(1, n);
        PruefeGegenReferenz(static_cast<std::int64_t>(zufall()), n);
    }
    for (int i = 0; i < 3000; ++i) {
        const auto n = static_cast<std::int64_t>(zufall() % 200000 + 1);
        const auto z = static_cast<std::int64_t>(zufall() >> (zufall() % 64));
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
    MeldungsRekorder rekorder;
    std::mt19937_64 zufall(2);
    for (int i = 0; i < 300; ++i) {
        const auto n = static_cast<std::int64_t>(zufall() % static_cast<std::uint64_t>(RestGrenze) + 1);
        const auto z = static_cast<std::int64_t>(zufall());
        SCOPED_TRACE(testing::Message() << z << "/" << n);
        rekorder.meldungen.clear();
        const std::string text = BruchZuDezi(TBruch{z, n});
        const TBruch r = Reduziert(z, n);
        const Zerlegt teile = Zerlege(text);
        const std::uint64_t bz = referenz::Betrag(r.Zaehler);
        const auto bn = static_cast<std::uint64_t>(r.Nenner);
        EXPECT_EQ(teile.ganz, referenz::Dezimal(bz / bn));
        const std::string ziffern = teile.vorperiode + teile.periode;
        EXPECT_EQ(ziffern, referenz::Nachkomma(bz, bn, ziffern.size()));
        if (PeriodenLaengeBekannt) {
            EXPECT_TRUE(rekorder.meldungen.empty());
            EXPECT_EQ(ziffern.size(), std::min<std::int64_t>(VorperiodenLaenge + PeriodenLaenge, 2000));
        } else {
            // Random large denominators almost always have periods beyond the limit.
            EXPECT_EQ(rekorder.meldungen, std::vector<std::string>{"Ganzzahlüberlauf"});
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
        if (n == 0) {
            continue;
        }
        const auto stellen = static_cast<std::int32_t>(zufall() % 60);
        SCOPED_TRACE(testing::Message() << z << "/" << n << " to " << stellen);

        // Reference on the operands as passed, noting whether any step of the
        // 64-bit algorithm (remainder times 10) leaves the range.
        const std::uint64_t bz = referenz::Betrag(z);
        const std::uint64_t bn = referenz::Betrag(n);
        bool ueberlauf = z == Min && n == -1;
        std::string erwartet = ((z < 0) != (n < 0)) ? "-" : "";
        erwartet += referenz::Dezimal(bz / bn);
        U128 rest = bz % bn;
        for (std::int32_t k = 0; rest != 0 && k < stellen; ++k) {
            rest *= 10;
            if (rest > static_cast<U128>(Max) + (z < 0 ? 1 : 0)) {
                ueberlauf = true;
            }
            erwartet += (k == 0 ? "," : "") + std::string(1, static_cast<char>('0' + static_cast<int>(rest / bn)));
            rest %= bn;
        }
        if (!ueberlauf && rest != 0 && static_cast<U128>(rest) * 10 > static_cast<U128>(Max) + (z < 0 ? 1 : 0)) {
            ueberlauf = true;  // the step after the last digit is computed too
        }
        if (ueberlauf) {
            EXPECT_THROW(DeziApprox(z, n, stellen), EIntOverflow);
        } else {
            EXPECT_EQ(DeziApprox(z, n, stellen), erwartet);
        }
    }
}

// Denominators with short periods, so that most notations fit in 64 bits:
// a divisor of 10^k - 1 times powers of 2 and 5.
std::int64_t NennerMitKurzerPeriode(std::mt19937_64& zufall)
{
    const int k = static_cast<int>(zufall() % 18) + 1;
    std::uint64_t neunen = 1;
    for (int i = 0; i < k; ++i) {
        neunen *= 10;
    }
    neunen -= 1;
    std::uint64_t n = std::gcd(zufall() % neunen + 1, neunen);
    const int zweien = static_cast<int>(zufall() % 12);
    const int fuenfen = static_cast<int>(zufall() % 8);
    for (int i = 0; i < zweien && n < (1ULL << 61); ++i) {
        n *= 2;
    }
    for (int i = 0; i < fuenfen && n < (1ULL << 60); ++i) {
        n *= 5;
    }
    return static_cast<std::int64_t>(n);
}

// Whether every digit group of the notation and its power of ten fit.
bool GruppenPassen(const Zerlegt& t)
{
    const auto passt = [](const std::string& ziffern) {
        if (ziffern.size() > 19) {
            return false;
        }
        U128 wert = 0;
        for (const char c : ziffern) {
            wert = wert * 10 + static_cast<unsigned>(c - '0');
        }
        return wert <= static_cast<U128>(Max);
    };
    if (!t.periodeMarkiert) {
        return t.vorperiode.empty() || (passt(t.vorperiode) && passt("1" + std::string(t.vorperiode.size(), '0')));
    }
    return passt(t.vorperiode + t.periode) && passt(std::string(t.periode.size(), '9') + std::string(t.vorperiode.size(), '0'));
}

TEST(Properties, NotationReadsBackToItsFraction)
{
    MeldungsRekorder rekorder;
    std::mt19937_64 zufall(4);
    int gelesen = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::int64_t n = NennerMitKurzerPeriode(zufall);
        std::int64_t z = 0;
        switch (i % 4) {
        case 0: z = static_cast<std::int64_t>(zufall()); break;
        case 1: z = Max - static_cast<std::int64_t>(zufall() % 1000); break;
        case 2: z = Min + static_cast<std::int64_t>(zufall() % 1000); break;
        default: z = static_cast<std::int64_t>(zufall() % 100000) - 50000; break;
        }
        const TBruch x = Reduziert(z, n);
        SCOPED_TRACE(testing::Message() << x.Zaehler << "/" << x.Nenner);
        std::string text;
        try {
            text = BruchZuDezi(x);
        } catch (const EIntOverflow&) {
            continue;  // digits of denominators above 922337203685477580
        }
        SCOPED_TRACE(text);
        const Zerlegt teile = Zerlege(text);
        if (x == TBruch{Min, 1}) {
            EXPECT_THROW(DeziZuBruch(text), EGanzzahlUeberlaufException);  // the one refused text
        } else if (GruppenPassen(teile)) {
            EXPECT_EQ(DeziZuBruch(text), x);
            ++gelesen;
        } else {
            EXPECT_THROW(DeziZuBruch(text), Exception);
        }
    }
    EXPECT_GT(gelesen, 10000);  // the generator must keep producing readable notations
}

}  // namespace
