// The seeded generator: the published test vectors of FNV-1a and SplitMix64,
// the row the web edition is held to as well, and draws in a range.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "core/quotiva.h"

using namespace quotiva;

namespace {

TEST(Zufall, HashAndGeneratorGiveTheirKnownOutputs)
{
    EXPECT_EQ(Fnv1a64(""), 0xcbf29ce484222325U);
    EXPECT_EQ(Fnv1a64("a"), 0xaf63dc4c8601ec8cU);
    TZufall null(std::uint64_t{0});
    EXPECT_EQ(null.Naechste(), 0xe220a8397b1dcdafU);
}

// The known row: the web edition's test holds the WebAssembly build to the
// same numbers and exercises.
TEST(Zufall, TheKnownRow)
{
    EXPECT_EQ(Fnv1a64("quotiva"), 0x7f24b4185a41e71aU);
    TZufall z("quotiva");
    EXPECT_EQ(z.Naechste(), 16177556128045539962U);
    EXPECT_EQ(z.Naechste(), 16257447205338512621U);
    EXPECT_EQ(z.Naechste(), 12302337346900663614U);

    const std::vector<TAufgabe> aufgaben = ErzeugeAufgaben(TAufgabenArt::BruchZuDezimal, 2, 3, "quotiva");
    const std::vector<TAufgabe> erwartet = {
        {TAufgabenArt::BruchZuDezimal, "Schreibe 19/22 als Dezimalzahl.", "0,8p63", "19/22"},
        {TAufgabenArt::BruchZuDezimal, "Schreibe 29/26 als Dezimalzahl.", "1,1p153846", "29/26"},
        {TAufgabenArt::BruchZuDezimal, "Schreibe 3/2 als Dezimalzahl.", "1,5", "3/2"},
    };
    EXPECT_EQ(aufgaben, erwartet);
}

TEST(Zufall, DrawsInARangeStayInItAndReachEveryValue)
{
    TZufall z("bereich");
    std::set<std::uint64_t> gesehen;
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t x = z.ImBereich(5, 11);
        ASSERT_GE(x, 5U);
        ASSERT_LE(x, 11U);
        gesehen.insert(x);
    }
    EXPECT_EQ(gesehen.size(), 7U);
    EXPECT_EQ(z.ImBereich(7, 7), 7U);
    // The widest range is the generator itself.
    TZufall a("weit");
    TZufall b("weit");
    EXPECT_EQ(a.ImBereich(0, ~std::uint64_t{0}), b.Naechste());
    // A range just above half of 2^64 rejects almost half the draws and
    // still ends.
    const std::uint64_t oben = (std::uint64_t{1} << 63U) + 1;
    for (int i = 0; i < 100; ++i) {
        ASSERT_LE(z.ImBereich(1, oben), oben);
    }
}

}  // namespace
