// TU256 against the compiler's 128-bit integers where the values fit, and
// against schoolbook arithmetic on 64-bit words written here where they do
// not: sums, differences and products word by word, and every quotient and
// remainder checked by a = q * b + r with r < b in the full 512-bit product.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "core/zahlen/u256.h"

using quotiva::TU256;

namespace {

__extension__ using U128 = unsigned __int128;
using Woerter = std::array<std::uint64_t, 4>;

// a + b modulo 2^256; `uebertrag` receives the carry out of the top word.
Woerter Plus(const Woerter& a, const Woerter& b, bool* uebertrag = nullptr)
{
    Woerter s{};
    U128 u = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        u += static_cast<U128>(a[i]) + b[i];
        s[i] = static_cast<std::uint64_t>(u);
        u >>= 64U;
    }
    if (uebertrag != nullptr) {
        *uebertrag = u != 0;
    }
    return s;
}

// a - b modulo 2^256, as a + (2^256 - b).
Woerter Minus(const Woerter& a, const Woerter& b)
{
    Woerter nicht{};
    for (std::size_t i = 0; i < 4; ++i) {
        nicht[i] = ~b[i];
    }
    return Plus(a, Plus(nicht, Woerter{1, 0, 0, 0}));
}

// The whole product, eight words.
std::array<std::uint64_t, 8> Produkt(const Woerter& a, const Woerter& b)
{
    std::array<std::uint64_t, 8> p{};
    for (std::size_t i = 0; i < 4; ++i) {
        U128 u = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            u += static_cast<U128>(a[i]) * b[j] + p[i + j];
            p[i + j] = static_cast<std::uint64_t>(u);
            u >>= 64U;
        }
        p[i + 4] = static_cast<std::uint64_t>(u);
    }
    return p;
}

// -1, 0 or 1 as a is below, equal to or above b.
int Vergleich(const Woerter& a, const Woerter& b)
{
    for (std::size_t i = 4; i-- > 0;) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return 0;
}

// a * 2^k modulo 2^256, and a / 2^k, for k < 256.
Woerter Links(const Woerter& a, unsigned k)
{
    Woerter r{};
    for (std::size_t i = k / 64; i < 4; ++i) {
        const std::size_t von = i - k / 64;
        r[i] = a[von] << (k % 64);
        if (k % 64 != 0 && von > 0) {
            r[i] |= a[von - 1] >> (64 - k % 64);
        }
    }
    return r;
}

Woerter Rechts(const Woerter& a, unsigned k)
{
    Woerter r{};
    for (std::size_t i = 0; i + k / 64 < 4; ++i) {
        const std::size_t von = i + k / 64;
        r[i] = a[von] >> (k % 64);
        if (k % 64 != 0 && von + 1 < 4) {
            r[i] |= a[von + 1] << (64 - k % 64);
        }
    }
    return r;
}

const Woerter Null{};
const Woerter Eins{1, 0, 0, 0};

// The shifts that cross the words' edges.
constexpr unsigned Verschiebungen[] = {0, 1, 63, 64, 65, 127, 128, 129, 191, 192, 255};

void PruefePaar(const Woerter& a, const Woerter& b)
{
    SCOPED_TRACE(testing::Message() << std::hex << a[3] << ' ' << a[2] << ' ' << a[1] << ' ' << a[0] << " / " << b[3]
                                    << ' ' << b[2] << ' ' << b[1] << ' ' << b[0]);
    const TU256 x(a);
    const TU256 y(b);
    ASSERT_EQ((x + y).Woerter(), Plus(a, b));
    ASSERT_EQ((x - y).Woerter(), Minus(a, b));
    const auto p = Produkt(a, b);
    ASSERT_EQ((x * y).Woerter(), (Woerter{p[0], p[1], p[2], p[3]}));
    const int v = Vergleich(a, b);
    ASSERT_EQ(x == y, v == 0);
    ASSERT_EQ(x < y, v < 0);
    ASSERT_EQ(x > y, v > 0);
    ASSERT_EQ(static_cast<std::uint64_t>(x), a[0]);
    ASSERT_EQ(x.Passt64(), a[1] == 0 && a[2] == 0 && a[3] == 0);
    if (b == Null) {
        return;
    }
    const Woerter q = (x / y).Woerter();
    const Woerter r = (x % y).Woerter();
    ASSERT_LT(Vergleich(r, b), 0);
    const auto qb = Produkt(q, b);
    ASSERT_EQ(qb[4] | qb[5] | qb[6] | qb[7], 0U);
    bool uebertrag = true;
    ASSERT_EQ(Plus(Woerter{qb[0], qb[1], qb[2], qb[3]}, r, &uebertrag), a);
    ASSERT_FALSE(uebertrag);
}

Woerter Zufall(std::mt19937_64& zufall)
{
    // Mostly fewer words than four, so that short operands, the 64-bit path
    // of the division and divisors near the dividend all occur.
    Woerter w{};
    const auto worte = static_cast<std::size_t>(zufall() % 5);
    for (std::size_t i = 0; i < worte; ++i) {
        w[i] = zufall();
    }
    if (worte > 0 && zufall() % 3 == 0) {
        w[worte - 1] >>= zufall() % 64;  // a random length, not only whole words
    }
    return w;
}

std::vector<Woerter> Randwerte()
{
    std::vector<Woerter> werte = {Null, Eins, {2, 0, 0, 0}, {~0ULL, 0, 0, 0}, {~0ULL, ~0ULL, 0, 0},
                                  {~0ULL, ~0ULL, ~0ULL, ~0ULL}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    for (const unsigned k : Verschiebungen) {
        const Woerter zweiHochK = Links(Eins, k);
        werte.push_back(zweiHochK);
        werte.push_back(Minus(zweiHochK, Eins));
        werte.push_back(Plus(zweiHochK, Eins));
    }
    return werte;
}

}  // namespace

TEST(U256, EdgeValuesAgreeWithSchoolbookWords)
{
    const std::vector<Woerter> werte = Randwerte();
    for (const Woerter& a : werte) {
        for (const Woerter& b : werte) {
            PruefePaar(a, b);
        }
    }
}

TEST(U256, RandomValuesAgreeWithSchoolbookWords)
{
    std::mt19937_64 zufall(256);
    for (int i = 0; i < 20000; ++i) {
        PruefePaar(Zufall(zufall), Zufall(zufall));
    }
}

TEST(U256, DivisionByPowersOfTwoIsTheShift)
{
    std::mt19937_64 zufall(2);
    for (int i = 0; i < 200; ++i) {
        const Woerter a{zufall(), zufall(), zufall(), zufall()};
        for (const unsigned k : Verschiebungen) {
            SCOPED_TRACE(testing::Message() << "shift by " << k);
            const TU256 zweiHochK(Links(Eins, k));
            ASSERT_EQ((TU256(a) / zweiHochK).Woerter(), Rechts(a, k));
            ASSERT_EQ((TU256(a) % zweiHochK).Woerter(), Minus(a, Links(Rechts(a, k), k)));
            ASSERT_EQ((TU256(a) * zweiHochK).Woerter(), Links(a, k));
        }
    }
}

TEST(U256, AgreesWithTheCompilersIntegersWhereTheyFit)
{
    std::mt19937_64 zufall(128);
    const auto wort = [](U128 x) { return Woerter{static_cast<std::uint64_t>(x), static_cast<std::uint64_t>(x >> 64U), 0, 0}; };
    // The low two words of the generator's values: every length up to 128 bits.
    const auto zahl = [&] {
        const Woerter w = Zufall(zufall);
        return (static_cast<U128>(w[1]) << 64U) | w[0];
    };
    for (int i = 0; i < 20000; ++i) {
        const U128 a = zahl();
        const U128 b = zahl();
        const TU256 x(wort(a));
        const TU256 y(wort(b));
        SCOPED_TRACE(testing::Message() << std::hex << static_cast<std::uint64_t>(a >> 64U) << ':'
                                        << static_cast<std::uint64_t>(a) << " / "
                                        << static_cast<std::uint64_t>(b >> 64U) << ':' << static_cast<std::uint64_t>(b));
        ASSERT_EQ(x < y, a < b);
        if (a >> 127U == 0 && b >> 127U == 0) {
            ASSERT_EQ((x + y).Woerter(), wort(a + b));
        }
        if (a >= b) {
            ASSERT_EQ((x - y).Woerter(), wort(a - b));
        }
        if (a >> 64U == 0 && b >> 64U == 0) {
            ASSERT_EQ((x * y).Woerter(), wort(a * b));
        }
        if (b != 0) {
            ASSERT_EQ((x / y).Woerter(), wort(a / b));
            ASSERT_EQ((x % y).Woerter(), wort(a % b));
        }
    }
}
