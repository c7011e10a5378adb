#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/quotiva.h"
#include "referenz.h"
#include "zufallsbruch.h"

using namespace quotiva;

namespace {

TEST(Naeherung, KeepsEveryDigitOfACutExpansion)
{
    struct Fall {
        std::int64_t z, n;
        std::uint32_t stellen;
        std::string text;
    };
    const Fall faelle[] = {
        // The 50th digit is a 0 of the period: it is a digit of the value.
        {10, 11, 50, "0,90909090909090909090909090909090909090909090909090"},
        {-10, 11, 4, "-0,9090"},
        {1, 101, 6, "0,009900"},
        // Zeros after the division has ended are not written.
        {1, 8, 50, "0,125"},
        {-7, 4, 50, "-1,75"},
        {3, 1, 50, "3"},
        {1, 3, 0, "0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.z << "/" << f.n << " to " << f.stellen);
        EXPECT_EQ(Naeherung(Kuerzen(InitBruch(f.z, f.n)), f.stellen), f.text);
    }
    EXPECT_EQ(Naeherung(Kuerzen(InitBruch(10, 11)), 4, '.'), "0.9090");
}

// Against 128-bit long division on the reduced fraction, and against the
// window's DeziApprox where its 64-bit steps fit. Small denominators come
// often, so that cuts on a 0 of a period are many.
TEST(Naeherung, MatchesLongDivisionAndDeziApprox)
{
    std::mt19937_64 zufall(35);
    int periodeEndetAufNull = 0;
    for (int i = 0; i < 30000; ++i) {
        auto [z, n] = ZufallsBruch(zufall);
        if (i % 2 == 0) {
            n = static_cast<std::int64_t>(1 + zufall() % 200);
        }
        if (n == 0) {
            continue;
        }
        const auto stellen = static_cast<std::uint32_t>(i % 3 == 0 ? ApproxStellen : zufall() % 70);
        SCOPED_TRACE(testing::Message() << z << "/" << n << " to " << stellen);
        const TBruch g = Kuerzen(InitBruch(z, n));
        const referenz::Naeherung erwartet = referenz::Approx(g.Zaehler, g.Nenner, static_cast<std::int32_t>(stellen));
        const std::string text = Naeherung(g, stellen);
        ASSERT_EQ(text, erwartet.text);
        if (!erwartet.ueberlauf) {
            ASSERT_EQ(DeziApprox(g.Zaehler, g.Nenner, static_cast<std::int32_t>(stellen)), text);
        }
        const std::size_t komma = text.find(',');
        periodeEndetAufNull += komma != std::string::npos && text.size() - komma - 1 == stellen && text.back() == '0';
    }
    // The draw meets the case that went wrong.
    EXPECT_GT(periodeEndetAufNull, 100);
}

}  // namespace
