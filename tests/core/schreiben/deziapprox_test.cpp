/*
 * Checks DeziApprox, which writes a fraction as a decimal cut after a given number of digits, with
 * no mark for a period. A table fixes the texts for signs, unreduced operands and 64-bit limits; a
 * second test fixes which inputs raise instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/quotiva.h"
#include "fehlererwartung.h"
#include "referenz.h"

using namespace quotiva;

namespace {

// Builds the expected digits of a period: "142857" for 50 is appended until 54 characters stand,
// then cut to 50. The block must not be empty, or the loop would not end.
std::string Wiederholt(const std::string& block, std::size_t laenge)
{
    std::string s;
    while (s.size() < laenge) {
        s += block;
    }
    return s.substr(0, laenge);
}

TEST(DeziApprox, CutsAfterTheGivenDigitsWithoutRounding)
{
    struct Fall {
        std::int64_t z, n;
        std::int32_t stellen;
        std::string text;
    };
    // 2/3 to three digits stays 0,666, not 0,667. Zero or negative lengths drop the comma too.
    const Fall faelle[] = {
        {1, 8, 50, "0,125"},
        {-1, 8, 50, "-0,125"},
        {1, -8, 50, "-0,125"},
        {-1, -8, 50, "0,125"},
        {1, 7, 50, "0," + Wiederholt("142857", 50)},
        {2, 3, 50, "0," + std::string(50, '6')},
        {2, 3, 3, "0,666"},
        {2, 3, 0, "0"},
        {2, 3, -4, "0"},
        {7, 1, 50, "7"},
        {10, 4, 50, "2,5"},
        {0, 5, 50, "0"},
        {0, -5, 50, "-0"},  // the sign follows the operands as passed
        {Max, 23, 50, "401016175515425035," + Wiederholt("0869565217391304347826", 50)},
        {Max, 1, 50, "9223372036854775807"},
        {Min, 1, 50, "-9223372036854775808"},
        {Min, 2, 50, "-4611686018427387904"},
        {Max, Max, 50, "1"},
        {Max, -Max, 50, "-1"},
        {6, 4, 50, "1,5"},  // not reduced, same digits
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.z << "/" << f.n << " to " << f.stellen);
        EXPECT_EQ(DeziApprox(f.z, f.n, f.stellen), f.text);
    }
}

TEST(DeziApprox, StepsBeyondSixtyFourBitsRaiseOverflow)
{
    // 10^18 / (3 * 10^18): the first remainder times 10 does not fit.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { DeziApprox(1000000000000000000, 3000000000000000000, 50); },
                                    "Arithmetic overflow"));
    // The quotient 2^63 is one above Max.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { DeziApprox(Min, -1, 50); }, "Arithmetic overflow"));
    // The remainder starts at 1 but reaches 10^18 after 18 steps, and the next one needs 10^19.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { DeziApprox(Min, Max, 50); }, "Arithmetic overflow"));
    EXPECT_TRUE(Wirft<EDivByZero>([] { DeziApprox(1, 0, 50); }, "Division by zero"));
}

}  // namespace
