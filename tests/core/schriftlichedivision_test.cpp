// The written division as data and as the school writes it, and the
// equation method: the examples, integers, terminating decimals, fractions
// not in lowest terms, signs, cuts, the overflow boundary, and properties
// over random fractions against the conversions.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/quotiva.h"
#include "fehlererwartung.h"
#include "referenz.h"

using namespace quotiva;

namespace {

using S = TDivisionsSchritt;

// A step holds dividend, digit and remainder in that order: {10, 1, 3} under 22/7 means 10 = 1 · 7
// + 3. periodeAb is the index of the step that writes the first digit of the period, and max
// bounds the steps, not counting the integer part.
struct Fall {
    TBruch bruch;
    std::size_t max;
    std::int64_t ganzzahl;
    std::int64_t anfangsrest;
    std::vector<TDivisionsSchritt> schritte;
    std::optional<std::size_t> periodeAb;
    bool vollstaendig;
};

TEST(SchriftlicheDivision, DividesAsAPupilDoes)
{
    // The division runs on magnitudes, so 22/7 and -22/7 give the same steps. It stops at
    // remainder 0 or when a remainder comes back: in 1/6 the remainder 4 after the first step
    // recurs after the second, so the period starts at step 1. With max 0 only the integer part
    // and first remainder are worked out.
    const Fall faelle[] = {
        {{22, 7}, 100, 3, 1, {{10, 1, 3}, {30, 4, 2}, {20, 2, 6}, {60, 8, 4}, {40, 5, 5}, {50, 7, 1}}, 0, true},
        {{1, 6}, 100, 0, 1, {{10, 1, 4}, {40, 6, 4}}, 1, true},
        {{-22, 7}, 100, 3, 1, {{10, 1, 3}, {30, 4, 2}, {20, 2, 6}, {60, 8, 4}, {40, 5, 5}, {50, 7, 1}}, 0, true},
        {{22, -7}, 2, 3, 1, {{10, 1, 3}, {30, 4, 2}}, std::nullopt, false},
        {{5, 8}, 100, 0, 5, {{50, 6, 2}, {20, 2, 4}, {40, 5, 0}}, std::nullopt, true},
        {{2, 6}, 100, 0, 2, {{20, 3, 2}}, 0, true},  // not reduced: 2 divided by 6
        {{14, 2}, 100, 7, 0, {}, std::nullopt, true},
        {{0, -5}, 100, 0, 0, {}, std::nullopt, true},
        {{1, 7}, 0, 0, 1, {}, std::nullopt, false},
        {{1, 3}, 1, 0, 1, {{10, 3, 1}}, 0, true},  // the period closes in the last step allowed
        {{Min, 2}, 100, std::int64_t{1} << 62, 0, {}, std::nullopt, true},
        {{1, Min}, 2, 0, 1, {{10, 0, 10}, {100, 0, 100}}, std::nullopt, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.bruch.Zaehler) + "/" + std::to_string(f.bruch.Nenner) + " max " +
                     std::to_string(f.max));
        const TSchriftlicheDivision d = SchriftlicheDivision(f.bruch, f.max);
        EXPECT_EQ(d.Ganzzahl, f.ganzzahl);
        EXPECT_EQ(d.Anfangsrest, f.anfangsrest);
        EXPECT_EQ(d.Schritte, f.schritte);
        EXPECT_EQ(d.PeriodeAb, f.periodeAb);
        EXPECT_EQ(d.Vollstaendig, f.vollstaendig);
    }
}

TEST(SchriftlicheDivision, RaisesWhereAValueDoesNotFit)
{
    EXPECT_TRUE(Wirft<EDivByZero>([] { SchriftlicheDivision(TBruch{1, 0}, 10); }, "Division by zero"));
    // The quotient's magnitude would be 2^63, which does not fit the integer part. Min / 2 above
    // succeeds because 2^62 does.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { SchriftlicheDivision(TBruch{Min, 1}, 10); }, "Arithmetic overflow"));
    EXPECT_TRUE(Wirft<EIntOverflow>([] { SchriftlicheDivision(TBruch{Min, -1}, 10); }, "Arithmetic overflow"));
    // The first dividend above 2^63 - 1: a remainder above 922337203685477580.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { SchriftlicheDivision(TBruch{922337203685477581, 922337203685477582}, 10); },
                                    "Arithmetic overflow"));
    EXPECT_EQ(SchriftlicheDivision(TBruch{922337203685477580, 922337203685477581}, 1).Schritte.front().Dividend,
              9223372036854775800);
    // Later in the division, only where it gets there.
    EXPECT_NO_THROW(SchriftlicheDivision(TBruch{1, Min}, 18));
    // While the dividend is below 2^63 the digit is 0 and the remainder grows tenfold. After 18
    // steps it is 10^18, and the next dividend, 10^19, no longer fits. A limit of 18 stops just
    // before that, a limit of 100 does not.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { SchriftlicheDivision(TBruch{1, Min}, 100); }, "Arithmetic overflow"));
}

// Over random fractions: complete divisions have pre-period + period steps,
// the period starts at the pre-period, the digits are the notation's, and
// every step is a step of long division.
TEST(SchriftlicheDivision, AgreesWithTheNotationAndWithItself)
{
    std::mt19937_64 zufall(20);
    for (int i = 0; i < 20000; ++i) {
        const auto n = static_cast<std::int64_t>(zufall() % (i % 2 == 0 ? 1000 : 100000)) + 1;
        const auto z = static_cast<std::int64_t>(zufall() >> (zufall() % 64)) * (i % 3 == 0 ? -1 : 1);
        // Every fifth round gets a limit below 50, so that cut divisions occur. In the others
        // 300000 exceeds any step count possible with denominators up to 100000.
        const std::size_t max = i % 5 == 0 ? zufall() % 50 : 300000;
        SCOPED_TRACE(std::to_string(z) + "/" + std::to_string(n) + " max " + std::to_string(max));
        const TSchriftlicheDivision d = SchriftlicheDivision(TBruch{z, n}, max);
        // The analysis works on the reduced fraction, the division on z/n as given. The step
        // counts still agree, because a common factor scales the remainders but changes neither
        // the digits nor where they repeat.
        const TPeriodenAnalyse a = AnalysiereBruch(TBruch{z, n});
        const auto vp = static_cast<std::size_t>(a.Vorperiode);
        const std::size_t alle = vp + a.Periode;
        ASSERT_EQ(d.Vollstaendig, alle <= max);
        if (d.Vollstaendig) {
            ASSERT_EQ(d.Schritte.size(), alle);
            ASSERT_EQ(d.PeriodeAb, a.Periode > 0 ? std::optional<std::size_t>(vp) : std::nullopt);
        } else {
            ASSERT_EQ(d.Schritte.size(), max);
            ASSERT_FALSE(d.PeriodeAb.has_value());
        }
        const std::string ziffern = referenz::Nachkomma(referenz::Betrag(z), static_cast<std::uint64_t>(n),
                                                        d.Schritte.size());
        // This carries the remainder from step to step, so that each dividend can be checked as
        // ten times the one before.
        std::int64_t vorher = d.Anfangsrest;
        ASSERT_EQ(d.Ganzzahl, static_cast<std::int64_t>(referenz::Betrag(z) / static_cast<std::uint64_t>(n)));
        for (std::size_t s = 0; s < d.Schritte.size(); ++s) {
            const TDivisionsSchritt& schritt = d.Schritte[s];
            ASSERT_EQ(schritt.Dividend, 10 * vorher);
            ASSERT_EQ(schritt.Dividend, schritt.Ziffer * n + schritt.Rest);
            // Together with the equation above, this range leaves only one possible digit and
            // remainder for the dividend.
            ASSERT_TRUE(0 <= schritt.Rest && schritt.Rest < n);
            ASSERT_EQ(static_cast<char>('0' + schritt.Ziffer), ziffern[s]);
            vorher = schritt.Rest;
        }
    }
}

TEST(DivisionsBild, WritesTheLadderAsTheSchoolDoes)
{
    // Each block subtracts digit times divisor and moves one column to the right: 3 · 7 = 21
    // leaves 1, which becomes 10 with the next zero. The first line is indented by one column
    // because the minus of -21 needs it. The closing 1 stands without a zero, since the division
    // ends there.
    const std::vector<std::string> erwartet = {
        " 22 : 7 = 3,142857…",
        "-21",
        "---",
        "  10",
        "  -7",
        "  --",
        "   30",
        "  -28",
        "  ---",
        "    20",
        "   -14",
        "   ---",
        "     60",
        "    -56",
        "    ---",
        "      40",
        "     -35",
        "     ---",
        "       50",
        "      -49",
        "      ---",
        "        1",
        "Der Rest 1 kam schon vor: ab hier wiederholt sich 142857.",
    };
    EXPECT_EQ(DivisionsBild(TBruch{22, 7}, 60), erwartet);
    EXPECT_EQ(DivisionsBild(TBruch{5, 8}, 60).back(), "Der Rest ist 0: die Division geht auf.");
    EXPECT_EQ(DivisionsBild(TBruch{14, 2}, 60).back(), "Der Rest ist 0: der Bruch ist eine ganze Zahl.");
    // The period of 1/97 has 96 digits, so 60 steps cannot close it.
    const auto lang = DivisionsBild(TBruch{1, 97}, 60);
    EXPECT_EQ(lang.front(), " 1 : 97 = 0," + referenz::Nachkomma(1, 97, 60) + "…");
    EXPECT_EQ(lang.back(), "… nach 60 Schritten abgebrochen, die Periode ist noch nicht zu Ende.");
    // Beyond twelve digits one sentence; from -2^63 / 1 what the division raises.
    EXPECT_EQ(DivisionsBild(TBruch{1, 1000000000000}, 60),
              std::vector<std::string>{
                  "Der Nenner hat mehr als zwölf Stellen: eine schriftliche Division wäre nicht mehr lesbar."});
    // This is the largest denominator with twelve digits, the last one for which the ladder is
    // still drawn.
    EXPECT_EQ(DivisionsBild(TBruch{1, 999999999999}, 2).front(), " 1 : 999999999999 = 0,00…");
    EXPECT_TRUE(Wirft<EIntOverflow>([] { DivisionsBild(TBruch{Min, 1}, 60); }, "Arithmetic overflow"));
}

TEST(Gleichungsmethode, WritesTheLinesOfTheTextbook)
{
    // Two multiples of x with the same digits after the comma are subtracted, so the period
    // cancels: 100·x − 10·x leaves 90·x = 15. A terminating decimal needs only one multiple and no
    // subtraction.
    EXPECT_EQ(Gleichungsmethode("0,1p6"),
              (std::vector<std::string>{"x = 0,16666…", "10·x = 1,6666…", "100·x = 16,666…",
                                        "100·x − 10·x = 16 − 1", "90·x = 15", "x = 15/90 = 1/6"}));
    EXPECT_EQ(Gleichungsmethode("0,125"), (std::vector<std::string>{"x = 0,125", "1000·x = 125", "x = 125/1000 = 1/8"}));
    EXPECT_EQ(Gleichungsmethode("3,p142857"),
              (std::vector<std::string>{"x = 3,142857142…", "10⁶·x = 3142857,142…", "10⁶·x − x = 3142857 − 3",
                                        "999999·x = 3142854", "x = 3142854/999999 = 22/7"}));
    // The equations are set up for the magnitude, and the sign comes back as −x. Here 1234 − 12 =
    // 1222 over 990 reduces to 611/495.
    EXPECT_EQ(Gleichungsmethode("-1,2p34").back(), "−x = −611/495");
    EXPECT_EQ(Gleichungsmethode("7"), (std::vector<std::string>{"x = 7", "x = 7/1"}));
    EXPECT_EQ(Gleichungsmethode("0.p3").back(), "x = 3/9 = 1/3");
}

TEST(Gleichungsmethode, RaisesWhatDeziZuBruchRaises)
{
    // A period marked but empty would put 10^0 − 1 = 0 into the denominator.
    EXPECT_TRUE(Wirft<EDivByZero>([] { Gleichungsmethode("12,5p"); }, "Division by zero"));
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>([] { Gleichungsmethode(""); }, "Ganzzahlüberlauf"));
    EXPECT_TRUE(Wirft<EPeriodeZuLangException>([] { Gleichungsmethode("0,1234567890123456789"); }, "Periode zu lang"));
    // Each group fits by itself, but the digits joined to one numerator, 92233720368547758075,
    // exceed 64 bits.
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>([] { Gleichungsmethode("9223372036854775807,5"); },
                                                   "GanzzahlÜberlauf im GesamtZähler"));
}

// Its last line is DeziZuBruch's result, for random notations the window writes.
TEST(Gleichungsmethode, EndsInTheReducedFraction)
{
    std::mt19937_64 zufall(2020);
    int geprueft = 0;
    for (int i = 0; i < 20000; ++i) {
        // Small denominators and powers of 2 and 5: periods short enough for 64-bit groups.
        const auto n = static_cast<std::int64_t>(zufall() % 60 + 1) << (zufall() % 8);
        const auto z = static_cast<std::int64_t>(zufall() >> (zufall() % 64)) * (i % 3 == 0 ? -1 : 1);
        const TDeziErgebnis e = BruchZuDeziErgebnis(TBruch{z, n});
        TBruch erwartet;
        try {
            erwartet = DeziZuBruch(e.Notation);
        } catch (const Exception&) {
            // Notations that DeziZuBruch cannot read are skipped. Gleichungsmethode is called
            // outside the try block, so an exception from it alone fails the test.
            continue;
        }
        ++geprueft;
        const std::vector<std::string> zeilen = Gleichungsmethode(e.Notation);
        const std::string betrag = std::to_string(referenz::Betrag(erwartet.Zaehler)) + "/" +
                                   std::to_string(erwartet.Nenner);
        const std::string& letzte = zeilen.back();
        SCOPED_TRACE(e.Notation);
        if (erwartet.Zaehler < 0) {
            ASSERT_EQ(letzte, "−x = −" + betrag);
        } else {
            // Only the end is compared, because the text before the reduced fraction varies: x =
            // 15/90 = 1/6, but x = 7/1.
            ASSERT_EQ(letzte.substr(letzte.size() - betrag.size()), betrag);
        }
    }
    // The count keeps the test from passing when nearly all notations were skipped.
    EXPECT_GT(geprueft, 5000);
}

}  // namespace
