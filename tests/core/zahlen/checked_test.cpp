/*
 * Compares the checked int64 operations with exact 128-bit results over every ordered pair from
 * one operand list. For sums, differences and products Passt picks the branch: a fitting result
 * must be returned, any other must raise EIntOverflow. The portable forms run on the same pairs
 * but report overflow as a bool and hand the value back through r. Division and remainder are
 * sorted by their operands instead, and negation, magnitude and the error texts have tests of
 * their own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "core/zahlen/checked.h"
#include "core/zahlen/exception.h"
#include "referenz.h"

using namespace quotiva;

namespace {

__extension__ using Wide = __int128;

// The exact result must arrive here unwrapped, which holds because even Min * Min = 2^126 fits
// into Wide.
bool Passt(Wide x)
{
    return x >= Min && x <= Max;
}

// Values at every boundary that matters, plus seeded random ones.
std::vector<std::int64_t> Operanden()
{
    // 3037000499 and 3037000500 lie on either side of the square root of Max: the first squared
    // still fits, the second does not. 4294967296 squared is 2^64, which wraps to 0 in 64 bits and
    // so looks harmless to a check that only inspects the wrapped product.
    std::vector<std::int64_t> werte = {0,   1,       -1,      2,       -2,      3,        10,      -10,
                                       Min, Min + 1, Min + 2, Max,     Max - 1, Max / 2,  Min / 2, Max / 10,
                                       3037000499, 3037000500, -3037000499, -3037000500, 4294967296, -4294967296};
    std::mt19937_64 zufall(20261215);
    for (int i = 0; i < 40; ++i) {
        werte.push_back(static_cast<std::int64_t>(zufall()));
        // The shift by 0 to 62 bits yields small values too, so that products of random operands
        // also land inside the range.
        werte.push_back(static_cast<std::int64_t>(zufall() >> (zufall() % 63)));
    }
    return werte;
}

// Each checked operation, against the exact 128-bit result: the value when it
// fits, the error otherwise. The portable forms must agree with the exact
// result too, since they are what compilers without the builtins run.
TEST(Checked, AgreesWithExactArithmetic)
{
    const auto werte = Operanden();
    for (const std::int64_t a : werte) {
        for (const std::int64_t b : werte) {
            SCOPED_TRACE(testing::Message() << a << ", " << b);
            std::int64_t r = 0;

            // One operand is widened before the addition; a + b in int64 would overflow before the
            // result reached Wide.
            const Wide summe = Wide{a} + b;
            if (Passt(summe)) {
                EXPECT_EQ(checked::add(a, b), summe);
                // ASSERT rather than EXPECT, since r is read next and holds the sum only if no
                // overflow was reported.
                ASSERT_FALSE(checked::portable::addOverflows(a, b, r));
                EXPECT_EQ(r, summe);
            } else {
                EXPECT_THROW(checked::add(a, b), EIntOverflow);
                EXPECT_TRUE(checked::portable::addOverflows(a, b, r));
            }

            const Wide differenz = Wide{a} - b;
            if (Passt(differenz)) {
                EXPECT_EQ(checked::sub(a, b), differenz);
                ASSERT_FALSE(checked::portable::subOverflows(a, b, r));
                EXPECT_EQ(r, differenz);
            } else {
                EXPECT_THROW(checked::sub(a, b), EIntOverflow);
                EXPECT_TRUE(checked::portable::subOverflows(a, b, r));
            }

            const Wide produkt = Wide{a} * b;
            if (Passt(produkt)) {
                EXPECT_EQ(checked::mul(a, b), produkt);
                ASSERT_FALSE(checked::portable::mulOverflows(a, b, r));
                EXPECT_EQ(r, produkt);
            } else {
                EXPECT_THROW(checked::mul(a, b), EIntOverflow);
                EXPECT_TRUE(checked::portable::mulOverflows(a, b, r));
            }

            // The two undefined cases of / and % are split off before the last branch divides. Min
            // with -1 must fail for mod as well, although the exact remainder is 0.
            if (b == 0) {
                EXPECT_THROW(checked::div(a, b), EDivByZero);
                EXPECT_THROW(checked::mod(a, b), EDivByZero);
            } else if (a == Min && b == -1) {
                EXPECT_THROW(checked::div(a, b), EIntOverflow);
                EXPECT_THROW(checked::mod(a, b), EIntOverflow);
            } else {
                // The built-in operators truncate toward zero, so -10 and 3 must give -3 and -1.
                EXPECT_EQ(checked::div(a, b), Wide{a} / b);
                EXPECT_EQ(checked::mod(a, b), Wide{a} % b);
            }
        }
    }
}

TEST(Checked, NegationAndMagnitude)
{
    EXPECT_EQ(checked::neg(Max), Min + 1);
    EXPECT_EQ(checked::neg(0), 0);
    EXPECT_THROW(checked::neg(Min), EIntOverflow);
    // The magnitude is unsigned, so 2^63 has a value here where neg has to fail.
    EXPECT_EQ(checked::magnitude(Min), std::uint64_t{1} << 63);
    EXPECT_EQ(checked::magnitude(-5), 5u);
    EXPECT_EQ(checked::magnitude(Max), static_cast<std::uint64_t>(Max));
}

TEST(Checked, ErrorsCarryTheirMessages)
{
    // EXPECT_THROW checks only the type, so the exception is caught by hand to read its text. FAIL
    // is reached if nothing is raised.
    try {
        checked::mul(Max, 2);
        FAIL();
    } catch (const EIntOverflow& e) {
        EXPECT_STREQ(e.what(), "Arithmetic overflow");
    }
    try {
        checked::div(1, 0);
        FAIL();
    } catch (const EDivByZero& e) {
        EXPECT_STREQ(e.what(), "Division by zero");
    }
}

}  // namespace
