// The digit source against digit-by-digit long division in 128 bits, for
// every kind of denominator up to 2^63 - 1 and around the block boundaries.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/quotiva.h"
#include "referenz.h"

using namespace quotiva;

namespace {

// The remainder must be smaller than the denominator, as after a division step; the calls below
// keep to that.
void Vergleiche(std::uint64_t rest, std::uint64_t nenner, std::uint64_t anzahl)
{
    SCOPED_TRACE(testing::Message() << rest << "/" << nenner << ", " << anzahl << " digits");
    TZiffernfolge folge(rest, nenner);
    // The leading x shows that the digits are appended and existing text is kept, also when 0
    // digits are asked for.
    std::string ziffern = "x";
    folge.Anhaengen(ziffern, anzahl);
    ASSERT_EQ(ziffern, "x" + referenz::Nachkomma(rest, nenner, anzahl));
    // The remainder carries on exactly: the next digits continue the division.
    referenz::U128 r = rest;
    for (std::uint64_t i = 0; i < anzahl; ++i) {
        r = r * 10 % nenner;
    }
    EXPECT_EQ(folge.Rest(), static_cast<std::uint64_t>(r));
}

TEST(Ziffernfolge, MatchesDigitByDigitLongDivision)
{
    const std::uint64_t anzahlen[] = {0, 1, 15, 16, 17, 18, 31, 32, 33, 35, 36, 37, 2000};
    // 922337203685477580 is (2^63 - 1) / 10 rounded down, so at its neighbours ten times the
    // largest remainder just fits a signed 64-bit value or just exceeds it.
    const std::uint64_t nenner[] = {1, 2, 3, 7, 9801, 12767, 1240082341, 922337203685477580, 922337203685477581,
                                    922337203685477582, 1000000000000000001, 9223372036854775783,
                                    static_cast<std::uint64_t>(Max)};
    for (const std::uint64_t n : nenner) {
        for (const std::uint64_t k : anzahlen) {
            // The modulo matters for the denominator 1, where the remainder has to be 0.
            Vergleiche(1 % n, n, k);
            Vergleiche(n - 1, n, k);
            Vergleiche(n / 2, n, k);
        }
    }
    std::mt19937_64 zufall(20);
    for (int i = 0; i < 3000; ++i) {
        const std::uint64_t n = (zufall() >> (zufall() % 63 + 1)) + 1;
        Vergleiche(zufall() % n, n, zufall() % 100);
    }
}

TEST(Ziffernfolge, ContinuesAcrossCalls)
{
    // The cuts after 5 and 25 digits fall inside the six-digit period 142857, so each call must
    // resume from the remainder left by the one before.
    TZiffernfolge folge(1, 7);
    std::string ziffern;
    folge.Anhaengen(ziffern, 5);
    folge.Anhaengen(ziffern, 20);
    folge.Anhaengen(ziffern, 1);
    EXPECT_EQ(ziffern, referenz::Nachkomma(1, 7, 26));
}

}  // namespace
