// Exercises per level: every fraction within the level's documented ranges,
// every answer right by an independent long division, the same arguments
// the same exercises.

#include <gtest/gtest.h>

#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/quotiva.h"
#include "referenz.h"

using namespace quotiva;

namespace {

// Draws a full sheet for each combination of level, kind and seed in the lists and recomputes
// every answer from the bare fraction alone. Notation turns the digits and lengths of the
// reference division into the decimal text that the level test expects, in the answer or in the
// question depending on the kind. While that test runs, it gathers denominators and signs per
// level, because spread and negative values only show over many sheets. The other tests pin
// repeatability, the refused arguments and the names of kinds and mistakes.
constexpr TAufgabenArt Arten[] = {TAufgabenArt::BruchZuDezimal, TAufgabenArt::DezimalZuBruch,
                                  TAufgabenArt::EndlichOderPeriodisch, TAufgabenArt::Laengen};

// The notation of z/n from the reference's digits and lengths.
std::string Notation(std::int64_t z, std::int64_t n)
{
    // The division runs on the magnitude, and the sign is put back as text. For -3/8 the integer
    // part is 0, which could not carry a minus itself; the digits 375 then give "-0,375".
    const std::uint64_t bz = referenz::Betrag(z);
    const auto un = static_cast<std::uint64_t>(n);
    const referenz::Perioden l = referenz::Brutal(bz, un);
    // Exactly the preperiod and one period are requested, so the text comes out in shortest form:
    // 1/6 has lengths 1 and 1, digits "16", and becomes "0,1p6".
    const std::string ziffern =
        referenz::Nachkomma(bz, un, static_cast<std::size_t>(l.vorperiode + l.periode));
    std::string s = (z < 0 ? "-" : "") + std::to_string(bz / un);
    // A whole number has no digits here and gets no comma.
    if (!ziffern.empty()) {
        s += "," + ziffern.substr(0, static_cast<std::size_t>(l.vorperiode));
        if (l.periode > 0) {
            s += "p" + ziffern.substr(static_cast<std::size_t>(l.vorperiode));
        }
    }
    return s;
}

TEST(ErzeugeAufgaben, EveryLevelKeepsItsRangesAndEveryAnswerIsRight)
{
    const char* saaten[] = {"", "a", "Klasse 6b", "quotiva", "ü", "1,2,3"};
    for (int stufe = MinStufe; stufe <= MaxStufe; ++stufe) {
        // Levels count from 1 and the table from 0.
        const TStufe& s = Stufen[stufe - 1];
        std::set<std::int64_t> nenner;
        bool negativ = false;
        for (const TAufgabenArt art : Arten) {
            for (const char* saat : saaten) {
                for (const TAufgabe& a : ErzeugeAufgaben(art, stufe, MaxAnzahl, saat)) {
                    SCOPED_TRACE(a.Bruch);
                    ASSERT_EQ(a.Art, art);
                    const std::size_t strich = a.Bruch.find('/');
                    const std::int64_t z = std::stoll(a.Bruch.substr(0, strich));
                    const std::int64_t n = std::stoll(a.Bruch.substr(strich + 1));
                    ASSERT_GE(n, s.MinNenner);
                    ASSERT_LE(n, s.MaxNenner);
                    ASSERT_EQ(std::gcd(z, n), 1);
                    ASSERT_GE(referenz::Betrag(z), 1U);
                    // Bounding the numerator by Vielfaches times n keeps the value strictly below
                    // Vielfaches in magnitude.
                    ASSERT_LT(referenz::Betrag(z), static_cast<std::uint64_t>(s.Vielfaches * n));
                    ASSERT_TRUE(z > 0 || s.AuchNegativ);
                    negativ = negativ || z < 0;
                    nenner.insert(n);
                    const referenz::Perioden l = referenz::Brutal(referenz::Betrag(z), static_cast<std::uint64_t>(n));
                    ASSERT_LE(static_cast<std::uint64_t>(l.periode), s.MaxPeriode);
                    const std::string dezimal = Notation(z, n);
                    switch (art) {
                    case TAufgabenArt::BruchZuDezimal:
                        EXPECT_EQ(a.Loesung, dezimal);
                        EXPECT_NE(a.Frage.find(a.Bruch), std::string::npos);
                        break;
                    case TAufgabenArt::DezimalZuBruch:
                        EXPECT_EQ(a.Loesung, a.Bruch);
                        EXPECT_NE(a.Frage.find(dezimal), std::string::npos);
                        break;
                    case TAufgabenArt::EndlichOderPeriodisch:
                        // The period is tested first: a value without a period is finite whatever
                        // its preperiod. After that 1/7 (0 and 6) is purely periodic and 1/6 (1
                        // and 1) mixed.
                        EXPECT_EQ(a.Loesung, l.periode == 0       ? "endlich"
                                             : l.vorperiode == 0 ? "rein periodisch"
                                                                 : "gemischt periodisch");
                        break;
                    case TAufgabenArt::Laengen:
                        EXPECT_EQ(a.Loesung, std::to_string(l.vorperiode) + " " + std::to_string(l.periode));
                        break;
                    }
                    // The checker has to accept the generator's own answer, which ties both to one
                    // notation.
                    const TPruefung p = PruefeAntwort(a, a.Loesung);
                    EXPECT_TRUE(p.Richtig) << p.Text;
                }
            }
        }
        // Equality works both ways: a level that allows negatives must have produced at least one,
        // and any other level none.
        EXPECT_EQ(negativ, s.AuchNegativ);
        // The draws spread over the level's range.
        const std::int64_t zehntel = (s.MaxNenner - s.MinNenner) / 10;
        // The set is sorted, so its ends are the smallest and largest denominator drawn over all
        // kinds and seeds of the level.
        EXPECT_LE(*nenner.begin(), s.MinNenner + zehntel);
        EXPECT_GE(*nenner.rbegin(), s.MaxNenner - zehntel);
    }
}

TEST(ErzeugeAufgaben, TheSameArgumentsGiveTheSameExercisesAndAnotherSeedOthers)
{
    const auto a = ErzeugeAufgaben(TAufgabenArt::Laengen, 3, 20, "Mathe");
    EXPECT_EQ(a, ErzeugeAufgaben(TAufgabenArt::Laengen, 3, 20, "Mathe"));
    EXPECT_NE(a, ErzeugeAufgaben(TAufgabenArt::Laengen, 3, 20, "mathe"));
    // A shorter sheet is the longer one's beginning.
    const auto kurz = ErzeugeAufgaben(TAufgabenArt::Laengen, 3, 5, "Mathe");
    EXPECT_TRUE(std::equal(kurz.begin(), kurz.end(), a.begin()));
    // No fraction twice while the level has others: level 1 has 45.
    std::set<std::string> brueche;
    for (const TAufgabe& x : ErzeugeAufgaben(TAufgabenArt::BruchZuDezimal, 1, 20, "x")) {
        brueche.insert(x.Bruch);
    }
    // The set drops duplicates, so 20 entries mean 20 different fractions.
    EXPECT_EQ(brueche.size(), 20U);
}

TEST(ErzeugeAufgaben, ALevelOrCountOutOfRangeIsRefused)
{
    EXPECT_THROW(ErzeugeAufgaben(TAufgabenArt::Laengen, 0, 1, ""), std::invalid_argument);
    EXPECT_THROW(ErzeugeAufgaben(TAufgabenArt::Laengen, 4, 1, ""), std::invalid_argument);
    EXPECT_THROW(ErzeugeAufgaben(TAufgabenArt::Laengen, 1, 0, ""), std::invalid_argument);
    EXPECT_THROW(ErzeugeAufgaben(TAufgabenArt::Laengen, 1, 101, ""), std::invalid_argument);
}

TEST(ErzeugeAufgaben, KindsAndMistakesHaveTheirNames)
{
    for (const TAufgabenArt art : Arten) {
        EXPECT_EQ(AufgabenArtAusName(AufgabenArtName(art)), art);
    }
    EXPECT_EQ(AufgabenArtName(TAufgabenArt::EndlichOderPeriodisch), "endlichOderPeriodisch");
    EXPECT_FALSE(AufgabenArtAusName("Laengen").has_value());
    // The order must follow the enumerators' values, since the loop casts the index to
    // TAntwortFehler. An enumerator inserted in the middle shifts every name after it.
    const std::vector<std::string> namen = {"richtig",  "periodeNichtKuerzest", "falscheZiffer", "falschesVorzeichen",
                                            "nichtGekuerzt", "falscheLaenge",   "unlesbar",      "falsch"};
    for (std::size_t i = 0; i < namen.size(); ++i) {
        EXPECT_EQ(AntwortFehlerName(static_cast<TAntwortFehler>(i)), namen[i]);
    }
}

}  // namespace
