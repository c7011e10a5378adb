// The written division laid out for the board: one fixture read cell by
// cell, and properties over random fractions in several bases that every
// renderer relies on: the steps' arithmetic, the result's digits against
// long division, and each number standing in the columns it belongs to.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/quotiva.h"
#include "referenz.h"

using namespace quotiva;

namespace {

TEST(DivisionsTafel, LaysOut1234By7AsTheBoardShowsIt)
{
    const TDivisionsTafel t = DivisionsTafel(TBruch{1234, 7}, 60);
    EXPECT_EQ(t.Aufgabe, " 1234 : 7 = ");
    EXPECT_EQ(t.Teiler, "7");
    EXPECT_FALSE(t.Negativ);
    EXPECT_EQ(t.Ganz, "176");
    EXPECT_EQ(t.Vorperiode, "");
    EXPECT_EQ(t.Periode, "285714");
    EXPECT_TRUE(t.Vollstaendig);
    ASSERT_EQ(t.Stufen.size(), 9U);
    // 12 : 7 stands in the head line and ends under the 2 (column 2); 53
    // brings down the 3; after the comma each step ends a column further.
    EXPECT_EQ(t.Stufen[0], (TTafelStufe{"12", "1", "7", "5", 2, 2, true, false}));
    EXPECT_EQ(t.Stufen[1], (TTafelStufe{"53", "7", "49", "4", 3, 3, false, false}));
    EXPECT_EQ(t.Stufen[2], (TTafelStufe{"44", "6", "42", "2", 4, 3, false, false}));
    EXPECT_EQ(t.Stufen[3], (TTafelStufe{"20", "2", "14", "6", 5, 3, false, true}));
    EXPECT_EQ(t.LetzterRest, "2");
    EXPECT_EQ(t.LetztesEnde, 10U);
    EXPECT_EQ(t.Schluss, std::vector<std::string>{"Der Rest 2 kam schon vor: ab hier wiederholt sich 285714."});
    // The text form is this layout written out.
    EXPECT_EQ(DivisionsBild(t), DivisionsBild(TBruch{1234, 7}, 60));
}

TEST(DivisionsTafel, SignsCutsAndTheSentenceInstead)
{
    const TDivisionsTafel negativ = DivisionsTafel(TBruch{-22, -7}, 60);
    EXPECT_EQ(negativ.Aufgabe, "\u221222 : (\u22127) = ");
    EXPECT_FALSE(negativ.Negativ);
    EXPECT_TRUE(DivisionsTafel(TBruch{22, -7}, 60).Negativ);
    const TDivisionsTafel abgebrochen = DivisionsTafel(TBruch{1, 97}, 2);
    EXPECT_FALSE(abgebrochen.Vollstaendig);
    EXPECT_EQ(abgebrochen.Vorperiode, "01");
    EXPECT_EQ(abgebrochen.Periode, "");
    const TDivisionsTafel lang = DivisionsTafel(TBruch{1, 1000000000000}, 60);
    ASSERT_TRUE(lang.Statt);
    EXPECT_TRUE(lang.Stufen.empty());
    EXPECT_EQ(DivisionsBild(lang), std::vector<std::string>{*lang.Statt});
    EXPECT_EQ(DivisionsTafel(TBruch{1, 6}, 60, 16).Basis, BasisSatz(16));
}

// The value of `ziffern` in `basis`.
std::uint64_t Wert(const std::string& ziffern, unsigned basis)
{
    return std::stoull(ziffern, nullptr, static_cast<int>(basis));
}

TEST(DivisionsTafel, EveryStepComputesAndStandsInItsColumns)
{
    std::mt19937_64 zufall(36);
    for (int i = 0; i < 1500; ++i) {
        const unsigned basis = i % 3 == 0 ? 10 : 2 + static_cast<unsigned>(zufall() % 35);
        const std::uint64_t n = 1 + zufall() % 2000;
        const std::uint64_t z = zufall() >> (zufall() % 64);
        const TBruch b{static_cast<std::int64_t>(z >> 1), static_cast<std::int64_t>(n)};
        SCOPED_TRACE(std::to_string(b.Zaehler) + "/" + std::to_string(n) + " zur Basis " + std::to_string(basis));
        const TDivisionsTafel t = DivisionsTafel(b, 2000, static_cast<int>(basis));
        const std::uint64_t dividend = static_cast<std::uint64_t>(b.Zaehler);
        const referenz::Entwicklung e = referenz::InBasis(dividend, n, basis);
        EXPECT_EQ(t.Ganz, e.ganz);
        EXPECT_EQ(t.Vorperiode, e.vorperiode);
        EXPECT_EQ(t.Periode, e.periode);
        const std::string zaehler = referenz::Ganz(dividend, basis);
        EXPECT_EQ(t.Aufgabe.substr(1, zaehler.size()), zaehler);
        EXPECT_EQ(t.Teiler, referenz::Ganz(n, basis));

        std::string quotient;
        // Before the steps after the comma, whether or not any came before.
        std::uint64_t rest = dividend % n;
        std::size_t ende = zaehler.size();
        for (std::size_t k = 0; k < t.Stufen.size(); ++k) {
            const TTafelStufe& s = t.Stufen[k];
            const std::uint64_t teil = Wert(s.Teil, basis);
            const std::uint64_t produkt = Wert(s.Produkt, basis);
            EXPECT_EQ(produkt, Wert(s.Ziffer, basis) * n);
            EXPECT_EQ(Wert(s.Rest, basis), teil - produkt);
            EXPECT_LT(Wert(s.Rest, basis), n);
            EXPECT_EQ(s.Strich, std::max(s.Produkt.size() + 1, s.Rest.size()));
            if (s.ImKopf) {
                // The dividend's leading digits, in their own columns.
                EXPECT_EQ(k, 0U);
                EXPECT_EQ(s.Teil, zaehler.substr(0, s.Ende));
            } else {
                // The last remainder with the next digit brought down,
                // one column further right.
                EXPECT_EQ(teil, rest * basis + Wert(s.NachKomma ? "0" : zaehler.substr(s.Ende - 1, 1), basis));
                EXPECT_EQ(s.Ende, ende + 1);
            }
            ende = s.Ende;
            EXPECT_EQ(s.NachKomma, s.Ende > zaehler.size());
            if (s.NachKomma) {
                quotient += s.Ziffer;
            }
            rest = Wert(s.Rest, basis);
        }
        EXPECT_EQ(quotient, e.vorperiode + e.periode);
        EXPECT_EQ(Wert(t.LetzterRest, basis), t.Stufen.empty() ? dividend % n : rest);
        EXPECT_EQ(t.LetztesEnde, t.Stufen.empty() ? zaehler.size() : t.Stufen.back().Ende);
    }
}

}  // namespace
