// Division by a small divisor's double reciprocal, against the exact
// quotient: the estimate's one-step correction must hold at both ends of
// the range, where the roundings come closest to a whole number.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "core/zahlen/teilen.h"

namespace {

TEST(TeileKlein, GivesTheExactQuotientAndRemainder)
{
    struct Fall {
        std::uint64_t produkt;
        std::uint64_t d;
    };
    const std::uint64_t groesster = 0xFFFFFFFF;
    std::vector<Fall> faelle = {
        {0, 1},
        {0, groesster},
        {groesster * groesster, groesster},          // quotient d, remainder 0
        {groesster * groesster - 1, groesster},      // just below a whole quotient
        {(groesster - 1) * (groesster - 1), groesster},
        {groesster * groesster + groesster - 1, groesster},  // the largest quotient and remainder
        {99999999ULL * 4294967291ULL, 4294967291ULL},  // a prime divisor, 10^8 - 1 as quotient
        {12345678ULL * 3 + 2, 3},
    };
    std::mt19937_64 zufall(7);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t d = i % 4 == 0 ? groesster - zufall() % 1000 : (zufall() >> (32 + zufall() % 32)) + 1;
        // Products of a remainder and a power, as the digits and the order take them.
        const std::uint64_t rest = i % 3 == 0 ? d - 1 : zufall() % d;
        const std::uint64_t faktor = i % 2 == 0 ? 100000000 : zufall() % d;
        faelle.push_back({rest * faktor, d});
        // And a quotient one either side of a whole one.
        const std::uint64_t q = zufall() >> 33U;
        faelle.push_back({q * d + (i % 2 == 0 ? 0 : d - 1), d});
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.produkt << " / " << f.d);
        std::uint64_t rest = 0;
        const std::uint64_t q = quotiva::teilen::TeileKlein(f.produkt, f.d, 1.0 / static_cast<double>(f.d), rest);
        ASSERT_EQ(q, f.produkt / f.d);
        ASSERT_EQ(rest, f.produkt % f.d);
    }
}

}  // namespace
