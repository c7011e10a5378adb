// The digits written in blocks against the digit-by-digit long division they
// replace: the same text and the same error for every input, around the
// denominators where a remainder times 10 starts to overflow and at -2^63.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <typeinfo>

#include "core/quotiva.h"
#include "fehlererwartung.h"
#include "referenz.h"

using namespace quotiva;

namespace {

// Denominators around the point where r * 10 first fits no more, and
// everywhere else.
std::int64_t Nenner(std::mt19937_64& zufall)
{
    static const std::int64_t grenzen[] = {1, 2, 3, 7, 9801, 12767, RestGrenze - 1, RestGrenze, RestGrenze + 1,
                                           RestGrenze + 2, RestGrenze + 3, 2 * RestGrenze, Max - 1, Max, Min,
                                           Min + 1, -1, -7};
    switch (zufall() % 3) {
    case 0: return grenzen[zufall() % std::size(grenzen)];
    case 1: return static_cast<std::int64_t>(zufall() >> (zufall() % 64));
    default: return static_cast<std::int64_t>(zufall()) % 100000;
    }
}

std::int64_t Zaehler(std::mt19937_64& zufall)
{
    static const std::int64_t grenzen[] = {0, 1, -1, Max, Min, Min + 1, RestGrenze, -RestGrenze, RestGrenze + 1};
    return zufall() % 3 == 0 ? grenzen[zufall() % std::size(grenzen)]
                             : static_cast<std::int64_t>(zufall() >> (zufall() % 64)) * (zufall() % 2 == 0 ? 1 : -1);
}

TEST(BlockZiffern, DeziZiffernAsDigitByDigit)
{
    std::mt19937_64 zufall(50);
    for (int i = 0; i < 30000; ++i) {
        const TBruch roh{Zaehler(zufall), Nenner(zufall)};
        // Mostly reduced fractions, as BruchZuDezi passes them; some as they come.
        TBruch b = roh;
        if (i % 4 != 0) {
            try {
                b = Kuerzen(roh);
            } catch (const Exception&) {
            }
        }
        const std::int64_t vp = static_cast<std::int64_t>(zufall() % 70) - (i % 50 == 0 ? 5 : 0);
        const std::int64_t p = i % 7 == 0 ? 0 : static_cast<std::int64_t>(zufall() % 3000);
        SCOPED_TRACE(testing::Message() << b.Zaehler << "/" << b.Nenner << " vp " << vp << " p " << p);
        ASSERT_EQ(Ausgang([&] { return DeziZiffern(b, vp, p); }),
                  Ausgang([&] { return DeziZiffernSchrittweise(b, vp, p); }));
    }
    // The sum of the lengths still overflows first.
    EXPECT_EQ(Ausgang([] { return DeziZiffern(TBruch{1, 7}, Max, 1); }),
              Ausgang([] { return DeziZiffernSchrittweise(TBruch{1, 7}, Max, 1); }));
}

TEST(BlockZiffern, DeziApproxAsDigitByDigit)
{
    std::mt19937_64 zufall(51);
    for (int i = 0; i < 30000; ++i) {
        const std::int64_t z = Zaehler(zufall);
        const std::int64_t n = Nenner(zufall);
        const auto stellen = static_cast<std::int32_t>(zufall() % 130) - 3;
        SCOPED_TRACE(testing::Message() << z << "/" << n << " to " << stellen);
        ASSERT_EQ(Ausgang([&] { return DeziApprox(z, n, stellen); }),
                  Ausgang([&] { return DeziApproxSchrittweise(z, n, stellen); }));
    }
    // Many digits asked for, a division that ends early.
    EXPECT_EQ(DeziApprox(1, 1024, 1000000), DeziApproxSchrittweise(1, 1024, 1000000));
    EXPECT_EQ(DeziApprox(-3, 7, 5000), DeziApproxSchrittweise(-3, 7, 5000));
    EXPECT_EQ(Ausgang([] { return DeziApprox(1, 0, 5); }), Ausgang([] { return DeziApproxSchrittweise(1, 0, 5); }));
}

}  // namespace
