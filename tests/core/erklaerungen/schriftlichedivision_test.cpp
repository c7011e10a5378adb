// The written division as data and as the school writes it, and the
// equation method: the examples, integers, terminating decimals, fractions
// not in lowest terms, signs, cuts, the overflow boundary, and properties
// over random fractions against the conversions.

#include <gtest/gtest.h>

#include <cctype>
#include <random>
#include <typeinfo>
#include <stdexcept>
#include <string>

#include "core/quotiva.h"
#include "fehlererwartung.h"
#include "referenz.h"

using namespace quotiva;

namespace {

using S = TDivisionsSchritt;

// One row of the table below; the braces there fill the members in this order. max limits the
// steps after the decimal sign, not those of the integer part in ganzSchritte.
struct Fall {
    TBruch bruch;
    std::size_t max;
    std::int64_t ganzzahl;
    std::int64_t anfangsrest;
    std::vector<TDivisionsSchritt> schritte;
    // Index into schritte of the step where the period starts; empty for a terminating division
    // and for one that was cut.
    std::optional<std::size_t> periodeAb;
    // True when the remainder reached 0 or the period closed within max steps. 1/7 with max 0 is
    // false, 14/2 is true without a single step.
    bool vollstaendig;
    std::vector<TDivisionsSchritt> ganzSchritte;
};

TEST(SchriftlicheDivision, DividesAsAPupilDoes)
{
    // Each triple is partial dividend, digit, remainder. For 22/7 the integer part is 22 = 3 · 7 +
    // 1; then 10 = 1 · 7 + 3, 30 = 4 · 7 + 2 and so on, until remainder 1 comes back after six
    // steps and the period starts at step 0. Signs do not reach the steps: −22/7 has the same ones
    // as 22/7.
    const Fall faelle[] = {
        {{22, 7}, 100, 3, 1, {{10, 1, 3}, {30, 4, 2}, {20, 2, 6}, {60, 8, 4}, {40, 5, 5}, {50, 7, 1}}, 0, true,
         {{22, 3, 1}}},
        {{1, 6}, 100, 0, 1, {{10, 1, 4}, {40, 6, 4}}, 1, true, {}},
        {{-22, 7}, 100, 3, 1, {{10, 1, 3}, {30, 4, 2}, {20, 2, 6}, {60, 8, 4}, {40, 5, 5}, {50, 7, 1}}, 0, true,
         {{22, 3, 1}}},
        {{22, -7}, 2, 3, 1, {{10, 1, 3}, {30, 4, 2}}, std::nullopt, false, {{22, 3, 1}}},
        {{5, 8}, 100, 0, 5, {{50, 6, 2}, {20, 2, 4}, {40, 5, 0}}, std::nullopt, true, {}},
        {{2, 6}, 100, 0, 2, {{20, 3, 2}}, 0, true, {}},  // not reduced: 2 divided by 6
        {{14, 2}, 100, 7, 0, {}, std::nullopt, true, {{14, 7, 0}}},
        {{0, -5}, 100, 0, 0, {}, std::nullopt, true, {}},
        {{1, 7}, 0, 0, 1, {}, std::nullopt, false, {}},
        {{1, 3}, 1, 0, 1, {{10, 3, 1}}, 0, true, {}},  // the period closes in the last step allowed
        // The integer part digit by digit, from the first digits not below the divisor.
        {{1234, 7}, 0, 176, 2, {}, std::nullopt, false, {{12, 1, 5}, {53, 7, 4}, {44, 6, 2}}},
        {{1204, 8}, 100, 150, 4, {{40, 5, 0}}, std::nullopt, true, {{12, 1, 4}, {40, 5, 0}, {4, 0, 4}}},
        {{700, -7}, 100, 100, 0, {}, std::nullopt, true, {{7, 1, 0}, {0, 0, 0}, {0, 0, 0}}},
        {{Min, 2}, 100, std::int64_t{1} << 62, 0, {}, std::nullopt, true,
         {{9, 4, 1}, {12, 6, 0}, {2, 1, 0}, {3, 1, 1}, {13, 6, 1}, {17, 8, 1}, {12, 6, 0}, {0, 0, 0}, {3, 1, 1},
          {16, 8, 0}, {8, 4, 0}, {5, 2, 1}, {14, 7, 0}, {7, 3, 1}, {17, 8, 1}, {15, 7, 1}, {18, 9, 0}, {0, 0, 0},
          {8, 4, 0}}},
        {{1, Min}, 2, 0, 1, {{10, 0, 10}, {100, 0, 100}}, std::nullopt, false, {}},
        {{Max, 922337203685477581}, 0, 9, 922337203685477578, {}, std::nullopt, false,
         {{Max, 9, 922337203685477578}}},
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
        EXPECT_EQ(d.GanzSchritte, f.ganzSchritte);
    }
}

TEST(SchriftlicheDivision, RaisesWhereAValueDoesNotFit)
{
    EXPECT_TRUE(Wirft<EDivByZero>([] { SchriftlicheDivision(TBruch{1, 0}, 10); }, "Division by zero"));
    // The magnitude of Min is 2^63, one more than a signed 64-bit integer holds, so the quotient
    // by 1 or by −1 does not fit as an unsigned integer part.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { SchriftlicheDivision(TBruch{Min, 1}, 10); }, "Arithmetic overflow"));
    EXPECT_TRUE(Wirft<EIntOverflow>([] { SchriftlicheDivision(TBruch{Min, -1}, 10); }, "Arithmetic overflow"));
    // The first dividend above 2^63 - 1: a remainder above 922337203685477580.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { SchriftlicheDivision(TBruch{922337203685477581, 922337203685477582}, 10); },
                                    "Arithmetic overflow"));
    // The largest remainder that can still be multiplied by ten: 9223372036854775800 is just below
    // 2^63 − 1 = 9223372036854775807.
    EXPECT_EQ(SchriftlicheDivision(TBruch{922337203685477580, 922337203685477581}, 1).Schritte.front().Dividend,
              9223372036854775800);
    // 2^63 as the first partial dividend: a denominator above its first 18 digits.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { SchriftlicheDivision(TBruch{Min, 922337203685477581}, 0); },
                                    "Arithmetic overflow"));
    // The quotient would be 1, but the first partial dividend would have to be 2^63 itself.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { SchriftlicheDivision(TBruch{Min, Min}, 0); }, "Arithmetic overflow"));
    // Here the first 18 digits of 2^63 equal the divisor: digit 1 with remainder 0, then the last
    // digit 8 gives 0. The dividend never has to be held whole, and the quotient is 10 in two
    // steps.
    EXPECT_EQ(SchriftlicheDivision(TBruch{Min, 922337203685477580}, 0).GanzSchritte.size(), 2U);
    // Later in the division, only where it gets there.
    EXPECT_NO_THROW(SchriftlicheDivision(TBruch{1, Min}, 18));
    // Against 2^63 each digit is 0 and the remainder grows tenfold: 10, 100, up to 10^18 in step
    // 18, which fits. Step 19 would need 10^19.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { SchriftlicheDivision(TBruch{1, Min}, 100); }, "Arithmetic overflow"));
}

// Over random fractions: complete divisions have pre-period + period steps,
// the period starts at the pre-period, the digits are the notation's, and
// every step is a step of long division.
TEST(SchriftlicheDivision, AgreesWithTheNotationAndWithItself)
{
    // A fixed seed gives the same fractions on each run, so a failure can be repeated.
    std::mt19937_64 zufall(20);
    for (int i = 0; i < 20000; ++i) {
        const auto n = static_cast<std::int64_t>(zufall() % (i % 2 == 0 ? 1000 : 100000)) + 1;
        // The random shift of 0 to 63 bits spreads the numerators over all magnitudes; without it
        // nearly all of them would have 18 digits or more.
        const auto z = static_cast<std::int64_t>(zufall() >> (zufall() % 64)) * (i % 3 == 0 ? -1 : 1);
        // Every fifth fraction gets a limit below 50 to provoke cuts. 300000 cuts none: for
        // denominators up to 100000 the period is shorter than the denominator and at most 16
        // digits stand before it.
        const std::size_t max = i % 5 == 0 ? zufall() % 50 : 300000;
        SCOPED_TRACE(std::to_string(z) + "/" + std::to_string(n) + " max " + std::to_string(max));
        const TSchriftlicheDivision d = SchriftlicheDivision(TBruch{z, n}, max);
        const TPeriodenAnalyse a = AnalysiereBruch(TBruch{z, n});
        const auto vp = static_cast<std::size_t>(a.Vorperiode);
        const std::size_t alle = vp + a.Periode;
        // The division is complete exactly when pre-period and period fit into max, equality
        // included: 1/3 is complete with a limit of 1.
        ASSERT_EQ(d.Vollstaendig, alle <= max);
        if (d.Vollstaendig) {
            ASSERT_EQ(d.Schritte.size(), alle);
            ASSERT_EQ(d.PeriodeAb, a.Periode > 0 ? std::optional<std::size_t>(vp) : std::nullopt);
        } else {
            ASSERT_EQ(d.Schritte.size(), max);
            ASSERT_FALSE(d.PeriodeAb.has_value());
        }
        // The integer part: one step per quotient digit, each bringing down
        // the next digit of the dividend, the first not below the divisor.
        const std::string dividend = std::to_string(referenz::Betrag(z));
        const std::string quotient = std::to_string(d.Ganzzahl);
        if (d.Ganzzahl == 0) {
            ASSERT_TRUE(d.GanzSchritte.empty());
        } else {
            ASSERT_EQ(d.GanzSchritte.size(), quotient.size());
            // How many leading digits the first step takes. 1234 : 7 = 176 gives 4 − 3 + 1 = 2, so
            // the division starts with 12.
            const std::size_t erste = dividend.size() - quotient.size() + 1;
            ASSERT_EQ(d.GanzSchritte.front().Dividend, std::stoll(dividend.substr(0, erste)));
            ASSERT_GE(d.GanzSchritte.front().Dividend, n);
            std::int64_t rest = 0;
            for (std::size_t s = 0; s < d.GanzSchritte.size(); ++s) {
                const TDivisionsSchritt& schritt = d.GanzSchritte[s];
                if (s > 0) {
                    // For 1234 : 7 the step s = 1 reads dividend[2], the 3, and needs 10 · 5 + 3 =
                    // 53.
                    ASSERT_EQ(schritt.Dividend, 10 * rest + (dividend[erste - 1 + s] - '0'));
                }
                ASSERT_EQ(schritt.Dividend, schritt.Ziffer * n + schritt.Rest);
                // Together with the equation above this range allows just one digit and one
                // remainder for each dividend.
                ASSERT_TRUE(0 <= schritt.Rest && schritt.Rest < n);
                ASSERT_EQ(static_cast<char>('0' + schritt.Ziffer), quotient[s]);
                rest = schritt.Rest;
            }
            // The remainder left by the integer part is the one the digits after the decimal sign
            // start from.
            ASSERT_EQ(rest, d.Anfangsrest);
        }
        // As many digits after the decimal sign as the division wrote, computed apart from it, so
        // cut divisions are compared too.
        const std::string ziffern = referenz::Nachkomma(referenz::Betrag(z), static_cast<std::uint64_t>(n),
                                                        d.Schritte.size());
        std::int64_t vorher = d.Anfangsrest;
        ASSERT_EQ(d.Ganzzahl, static_cast<std::int64_t>(referenz::Betrag(z) / static_cast<std::uint64_t>(n)));
        for (std::size_t s = 0; s < d.Schritte.size(); ++s) {
            const TDivisionsSchritt& schritt = d.Schritte[s];
            // After the decimal sign a zero is brought down each time. The first step takes it to
            // Anfangsrest, the later ones to the remainder before.
            ASSERT_EQ(schritt.Dividend, 10 * vorher);
            ASSERT_EQ(schritt.Dividend, schritt.Ziffer * n + schritt.Rest);
            ASSERT_TRUE(0 <= schritt.Rest && schritt.Rest < n);
            ASSERT_EQ(static_cast<char>('0' + schritt.Ziffer), ziffern[s]);
            vorher = schritt.Rest;
        }
    }
}

// Whole ladders: the integer part of one digit and of several (with a zero
// among them), terminating and periodic, signs, and a cut.
TEST(DivisionsBild, WritesTheLadderAsTheSchoolDoes)
{
    // max cuts the digits after the decimal sign; zeilen is the complete expected output, the
    // closing sentences included.
    struct Leiter {
        TBruch bruch;
        std::size_t max;
        std::vector<std::string> zeilen;
    };
    // The first column is kept for the sign, a space or "−". Each step writes the partial
    // dividend, the product with a hyphen, and a rule as wide as that product; the next step ends
    // one column further right. In 1204 : 8 the remainder 0 stays visible in front of the digit
    // brought down, hence "04". An integer part of 0 gets no step of its own: 1 : 6 goes straight
    // on to 10.
    const Leiter leitern[] = {
        {{22, 7},
         60,
         {" 22 : 7 = 3,1̅4̅2̅8̅5̅7̅",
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
          "Der Rest 1 kam schon vor: ab hier wiederholt sich 142857."}},
        {{1234, 7},
         60,
         {" 1234 : 7 = 176,2̅8̅5̅7̅1̅4̅",
          " -7",
          " --",
          "  53",
          " -49",
          " ---",
          "   44",
          "  -42",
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
          "        10",
          "        -7",
          "        --",
          "         30",
          "        -28",
          "        ---",
          "          2",
          "Der Rest 2 kam schon vor: ab hier wiederholt sich 285714."}},
        {{1204, 8},
         60,
         {" 1204 : 8 = 150,5",
          " -8",
          " --",
          "  40",
          " -40",
          " ---",
          "   04",
          "   -0",
          "   --",
          "    40",
          "   -40",
          "   ---",
          "     0",
          "Der Rest ist 0: die Division geht auf."}},
        {{1, 6}, 60, {" 1 : 6 = 0,16̅", " 10", " -6", " --", "  40", " -36", " ---", "   4",
                      "Der Rest 4 kam schon vor: ab hier wiederholt sich 6."}},
        {{14, -2},
         60,
         {" 14 : (−2) = −7", "-14", "---", "  0", "Der Rest ist 0: der Bruch ist eine ganze Zahl.",
          "Geteilt werden die Beträge; das Minuszeichen steht vor dem Ergebnis."}},
        {{-5, -8},
         60,
         {"−5 : (−8) = 0,625", " 50", "-48", "---", "  20", " -16", " ---", "   40", "  -40", "  ---", "    0",
          "Der Rest ist 0: die Division geht auf.", "Geteilt werden die Beträge; minus durch minus ergibt plus."}},
        {{-22, 7},
         2,
         {"−22 : 7 = −3,14…", "-21", "---", "  10", "  -7", "  --", "   30", "  -28", "  ---", "    2",
          "Nach 2 Schritten abgebrochen, die Periode ist noch nicht zu Ende: darum endet das Ergebnis mit „…“.",
          "Geteilt werden die Beträge; das Minuszeichen steht vor dem Ergebnis."}},
        {{0, -5}, 60, {" 0 : (−5) = 0", " 0", "Der Rest ist 0: der Bruch ist eine ganze Zahl."}},
    };
    for (const Leiter& l : leitern) {
        SCOPED_TRACE(std::to_string(l.bruch.Zaehler) + "/" + std::to_string(l.bruch.Nenner));
        EXPECT_EQ(DivisionsBild(l.bruch, l.max), l.zeilen);
    }
    // The period of 1/97 has 96 digits, so a limit of 60 cuts inside it and the result ends in
    // "…".
    const auto lang = DivisionsBild(TBruch{1, 97}, 60);
    EXPECT_EQ(lang.front(), " 1 : 97 = 0," + referenz::Nachkomma(1, 97, 60) + "…");
    EXPECT_EQ(lang.back(),
              "Nach 60 Schritten abgebrochen, die Periode ist noch nicht zu Ende: darum endet das Ergebnis mit „…“.");
    // Beyond twelve digits one sentence; from -2^63 / 1 what the division raises.
    EXPECT_EQ(DivisionsBild(TBruch{1, 1000000000000}, 60),
              std::vector<std::string>{
                  "Der Nenner hat mehr als zwölf Stellen: eine schriftliche Division wäre nicht mehr lesbar."});
    // Twelve nines are the largest denominator that still gets a ladder; the 10^12 above has
    // thirteen digits.
    EXPECT_EQ(DivisionsBild(TBruch{1, 999999999999}, 2).front(), " 1 : 999999999999 = 0,00…");
    EXPECT_TRUE(Wirft<EIntOverflow>([] { DivisionsBild(TBruch{Min, 1}, 60); }, "Arithmetic overflow"));
}

// The head line's result is the exact notation with the period overlined,
// for fractions typed unreduced too.
TEST(DivisionsBild, HeadLineWritesTheExactValue)
{
    std::mt19937_64 zufall(26);
    for (int i = 0; i < 2000; ++i) {
        // Denominators from 1 to 500, every second one negative, so that both signs meet in
        // numerator and denominator.
        const auto n = static_cast<std::int64_t>(zufall() % 500 + 1) * (i % 2 == 0 ? 1 : -1);
        const auto z = static_cast<std::int64_t>(zufall() % 100000) - 50000;
        // Periods here are shorter than 500 digits, so a limit of 1000 cuts nothing and no head
        // line ends in "…".
        const std::string kopf = DivisionsBild(TBruch{z, n}, 1000).front();
        const std::string ergebnis = kopf.substr(kopf.find(" = ") + 3);
        std::string erwartet = InSchreibweise(TBruch{z, n}, TSchreibweise::Ueberstrich);
        if (erwartet.front() == '-') {
            // The notation writes an ASCII hyphen, the head line the minus sign U+2212. One byte
            // is replaced by the three of its UTF-8 form.
            erwartet.replace(0, 1, "−");
        }
        ASSERT_EQ(ergebnis, erwartet) << z << "/" << n;
    }
}

// The decimal sign asked for, in every line that writes one; no other sign.
TEST(Gleichungsmethode, WritesTheDecimalSignAskedFor)
{
    // The sign asked for governs the output alone: a comma in the text comes out as a point here,
    // and further down "2.50" comes out with a comma.
    EXPECT_EQ(Gleichungsmethode("0,1p6", '.'),
              (std::vector<std::string>{"x = 0.16666…", "10·x = 1.6666…", "100·x = 16.666…",
                                        "100·x − 10·x = 16 − 1", "90·x = 15", "x = 15/90 = 1/6"}));
    EXPECT_EQ(Gleichungsmethode("2.50", '.'), (std::vector<std::string>{"x = 2.50", "100·x = 250", "x = 250/100 = 5/2"}));
    EXPECT_EQ(Gleichungsmethode("2.50", ','), (std::vector<std::string>{"x = 2,50", "100·x = 250", "x = 250/100 = 5/2"}));
    EXPECT_EQ(DivisionsBild(TBruch{-1, 6}, 60, '.').front(), "−1 : 6 = −0.16̅");
    EXPECT_EQ(DivisionsBild(TBruch{1, 97}, 2, '.').front(), " 1 : 97 = 0.01…");
    // Leaving the sign out means the comma.
    EXPECT_EQ(DivisionsBild(TBruch{22, 7}, 60, ','), DivisionsBild(TBruch{22, 7}, 60));
    // Anything but comma and point is refused, also "p", which marks the start of the period in
    // the notation.
    for (const char zeichen : {';', ' ', '\0', 'p'}) {
        EXPECT_THROW(Gleichungsmethode("0,5", zeichen), std::invalid_argument);
        EXPECT_THROW(DivisionsBild(TBruch{1, 2}, 60, zeichen), std::invalid_argument);
    }
}

TEST(Gleichungsmethode, WritesTheLinesOfTheTextbook)
{
    // The two multiples put the decimal sign just before the period and one period later. Both
    // then have the same tail, which the subtraction removes: 16 − 1 = 15 and 100 − 10 = 90, so x
    // = 15/90.
    EXPECT_EQ(Gleichungsmethode("0,1p6"),
              (std::vector<std::string>{"x = 0,16666…", "10·x = 1,6666…", "100·x = 16,666…",
                                        "100·x − 10·x = 16 − 1", "90·x = 15", "x = 15/90 = 1/6"}));
    EXPECT_EQ(Gleichungsmethode("0,125"), (std::vector<std::string>{"x = 0,125", "1000·x = 125", "x = 125/1000 = 1/8"}));
    // With no digit before the period x itself is the lower multiple, so one line fewer is
    // written: 3142857 − 3 over 999999.
    EXPECT_EQ(Gleichungsmethode("3,p142857"),
              (std::vector<std::string>{"x = 3,142857142…", "10⁶·x = 3142857,142…", "10⁶·x − x = 3142857 − 3",
                                        "999999·x = 3142854", "x = 3142854/999999 = 22/7"}));
    // A negative value is worked with as it is, to its negative answer.
    EXPECT_EQ(Gleichungsmethode("-1,2p34"),
              (std::vector<std::string>{"x = −1,234343…", "10·x = −12,34343…", "1000·x = −1234,343…",
                                        "1000·x − 10·x = −1234 + 12", "990·x = −1222", "x = −1222/990 = −611/495"}));
    EXPECT_EQ(Gleichungsmethode("-3,p142857"),
              (std::vector<std::string>{"x = −3,142857142…", "10⁶·x = −3142857,142…", "10⁶·x − x = −3142857 + 3",
                                        "999999·x = −3142854", "x = −3142854/999999 = −22/7"}));
    EXPECT_EQ(Gleichungsmethode("-0,125"),
              (std::vector<std::string>{"x = −0,125", "1000·x = −125", "x = −125/1000 = −1/8"}));
    // The point is read as a decimal sign as well.
    EXPECT_EQ(Gleichungsmethode("0.p3").back(), "x = 3/9 = 1/3");
    // A whole number ends as one.
    EXPECT_EQ(Gleichungsmethode("7"), std::vector<std::string>{"x = 7"});
    EXPECT_EQ(Gleichungsmethode("-7"), std::vector<std::string>{"x = −7"});
    // A period of nines ends in the whole number: 10·x − x = 19 − 1 = 18, and 18/9 = 2.
    EXPECT_EQ(Gleichungsmethode("1,p9").back(), "x = 18/9 = 2");
    // Trailing zeros count as digits typed: two places give 100·x = 250, and reducing comes in the
    // last step.
    EXPECT_EQ(Gleichungsmethode("2,50"), (std::vector<std::string>{"x = 2,50", "100·x = 250", "x = 250/100 = 5/2"}));
    EXPECT_EQ(Gleichungsmethode("0,1").back(), "x = 1/10");
    EXPECT_EQ(Gleichungsmethode("-3,0").back(), "x = −30/10 = −3");
}

// What the reader of the base raises for a text, as type and message;
// "kein Fehler" where it reads one.
template <class F>
std::string Fehler(F&& aufruf)
{
    try {
        aufruf();
    } catch (const std::exception& e) {
        // typeid on the caught reference names the thrown type, not std::exception, so two errors
        // with the same message but different types still compare unequal.
        return typeid(e).name() + std::string(": ") + e.what();
    }
    return "kein Fehler";
}

// Its errors are the exact reader's for the same text, in every base;
// long digit groups are none.
TEST(Gleichungsmethode, RaisesWhatTheExactReaderRaises)
{
    for (const char* text : {"12,5p", "", "0,1234567890123456789", "9223372036854775807,5", "1,2,3", ",", "0,p"}) {
        SCOPED_TRACE(text);
        const std::string erwartet = Fehler([&] { DeziZuBruchGenau(text); });
        // Without this check the comparison below would also pass if both readers accepted the
        // text.
        EXPECT_NE(erwartet, "kein Fehler");
        EXPECT_EQ(Fehler([&] { Gleichungsmethode(text); }), erwartet);
    }
    // The long one is 16^16 = 2^64, too large for 64 bits; the G is no digit in base 16, once in
    // the integer part and once in the period.
    for (const char* text : {"G", "0,1pG", "10000000000000000", "0,p", "1,2,3"}) {
        SCOPED_TRACE(text);
        const std::string erwartet = Fehler([&] { AusBasis(text, 16); });
        EXPECT_NE(erwartet, "kein Fehler");
        EXPECT_EQ(Fehler([&] { Gleichungsmethode(text, ',', 16); }), erwartet);
    }
    EXPECT_NE(Fehler([] { AusBasis("1,2", 2); }), "kein Fehler");
    EXPECT_EQ(Fehler([] { Gleichungsmethode("1,2", ',', 2); }), Fehler([] { AusBasis("1,2", 2); }));
    // 1 and 37 lie just outside the bases 2 to 36, the range that ten digits and 26 letters can
    // write.
    EXPECT_THROW(Gleichungsmethode("0,1", ',', 1), std::invalid_argument);
    EXPECT_THROW(Gleichungsmethode("0,1", ',', 37), std::invalid_argument);
}

// Digit groups longer than 64 bits hold, written as digits: the period of
// 20 digits that the window's reader cannot take, one of 982, and a
// sentence instead of the lines past 1000.
TEST(Gleichungsmethode, WritesLongDigitGroupsExactly)
{
    EXPECT_EQ(Gleichungsmethode("0,p12345678901234567890"),
              (std::vector<std::string>{"x = 0,12345678901234567890123…", "10²⁰·x = 12345678901234567890,123…",
                                        "10²⁰·x − x = 12345678901234567890 − 0",
                                        "99999999999999999999·x = 12345678901234567890",
                                        "x = 12345678901234567890/99999999999999999999 = 137174210/1111111111"}));
    // 983 has a period of 982 digits, just under the limit of 1000. It starts right after the
    // decimal sign, so there are five lines and no multiple for digits before it.
    const std::vector<std::string> lang = Gleichungsmethode(InSchreibweise(TBruch{1, 983}, TSchreibweise::P));
    ASSERT_EQ(lang.size(), 5U);
    // Drops the leading "0,p" and keeps the bare digits of the period.
    const std::string periode = InSchreibweise(TBruch{1, 983}, TSchreibweise::P).substr(3);
    // As an integer the period loses its leading zeros: 1/983 begins 0,001, but the right side
    // starts with the first digit that is not 0.
    EXPECT_EQ(lang[3], std::string(982, '9') + "·x = " + periode.substr(periode.find_first_not_of('0')));
    EXPECT_EQ(lang.back().substr(lang.back().size() - 8), " = 1/983");
    EXPECT_EQ(Gleichungsmethode(InSchreibweise(TBruch{1, 1019}, TSchreibweise::P)),
              std::vector<std::string>{"Die Periode hat 1.018 Stellen, mehr als die 1.000, die die Gleichungsmethode ausschreibt."});
    // The digits are counted as typed: the 5 and a thousand zeros make 1001, although the value is
    // just 1/2.
    EXPECT_EQ(Gleichungsmethode("0,5" + std::string(1000, '0')),
              std::vector<std::string>{"Der Nachkommateil hat 1.001 Stellen, mehr als die 1.000, die die Gleichungsmethode ausschreibt."});
    // Exactly 1000 places are still written out.
    EXPECT_EQ(Gleichungsmethode("0,5" + std::string(999, '0')).back(), "x = 5" + std::string(999, '0') + "/1" + std::string(1000, '0') + " = 1/2");
}

// In another base every number is written in it, and the value as the
// program prints a fraction closes the last line.
TEST(Gleichungsmethode, WorksInEveryBase)
{
    // Everything is in base 16: 100 means 256, F0 is 240 and 28 is 40, so 28/F0 = 40/240 = 1/6.
    // That fraction reads the same in base 10, and the opening line has no second sentence; in
    // base 3 below 1/10 and 1/3 differ, and it has one.
    EXPECT_EQ(Gleichungsmethode("0,2pA", ',', 16),
              (std::vector<std::string>{"Zahlen zur Basis 16: 10 bedeutet 16.", "x = 0,2AAAA…", "10·x = 2,AAAA…",
                                        "100·x = 2A,AAA…", "100·x − 10·x = 2A − 2", "F0·x = 28", "x = 28/F0 = 1/6"}));
    EXPECT_EQ(Gleichungsmethode("0.1", '.', 3),
              (std::vector<std::string>{"Zahlen zur Basis 3: 10 bedeutet 3. Nach dem letzten „=“ steht der Wert zur Basis 10.",
                                        "x = 0.1", "10·x = 1", "x = 1/10 = 1/3"}));
    EXPECT_EQ(Gleichungsmethode("0,p1", ',', 2).back(), "x = 1/1 = 1");
    // A lower-case digit is accepted and written in upper case. A8/10 is 168/16, reduced to 15/2
    // in base 16, which is 21/2 in base 10.
    EXPECT_EQ(Gleichungsmethode("a,8", ',', 16).back(), "x = A8/10 = 15/2 = 21/2");
    EXPECT_EQ(Gleichungsmethode("-1,0", ',', 16).back(), "x = −10/10 = −1");
    // In base 4 the 3 is the highest digit, so its period adds up to 1 just as a period of nines
    // does in base 10.
    EXPECT_EQ(Gleichungsmethode("-0,p3", ',', 4).back(), "x = −3/3 = −1");
    EXPECT_EQ(Gleichungsmethode("Z", ',', 36), (std::vector<std::string>{
        "Zahlen zur Basis 36: 10 bedeutet 36. Nach dem letzten „=“ steht der Wert zur Basis 10.", "x = Z = 35"}));
    // Powers from the fourth on: superscript digits of the base, or after "^".
    EXPECT_EQ(Gleichungsmethode("0,p00011", ',', 2)[2], "10¹⁰¹·x = 11,000…");
    // The exponent is 10, a single A in base 16. A letter goes after "^", where the digits of 101
    // above are superscript.
    EXPECT_EQ(Gleichungsmethode("0,p0000000001", ',', 16)[2], "10^A·x = 1,000…");
    // Random fractions in every base: the last line ends in the value, the
    // lines before in the base's digits only.
    std::mt19937_64 zufall(35);
    for (int i = 0; i < 3000; ++i) {
        // Runs through the bases 2 to 36 in turn.
        const int basis = 2 + i % 35;
        // Denominators up to 300 keep the period below 300 digits in any base, far from the limit
        // of 1000 that would give a sentence instead of lines.
        const auto n = static_cast<std::uint64_t>(zufall() % 300 + 1);
        const auto z = static_cast<std::int64_t>(zufall() % 100000) * (i % 4 == 0 ? -1 : 1);
        const TBruch wert = Kuerzen(TBruch{z, static_cast<std::int64_t>(n)});
        const std::string text = referenz::PForm(z < 0, referenz::InBasis(referenz::Betrag(z), n, static_cast<unsigned>(basis)));
        SCOPED_TRACE(text + " zur Basis " + std::to_string(basis));
        const std::vector<std::string> zeilen = Gleichungsmethode(text, ',', basis);
        const std::string betrag = std::to_string(referenz::Betrag(wert.Zaehler)) +
                                   (wert.Nenner == 1 ? "" : "/" + std::to_string(wert.Nenner));
        const std::string erwartet = (wert.Zaehler < 0 ? "−" : "") + betrag;
        const std::string& letzte = zeilen.back();
        ASSERT_GE(letzte.size(), erwartet.size() + 3);
        // The final value is always checked in base 10, whatever base the lines before it use.
        ASSERT_EQ(letzte.substr(letzte.size() - erwartet.size() - 3), " = " + erwartet);
        // Base 10 has no opening line about the base, and no decimal digit could fail the check
        // below.
        if (basis == 10) {
            continue;
        }
        // 17 is the length of "Zahlen zur Basis " with its last space.
        EXPECT_EQ(zeilen.front().substr(0, 17 + std::to_string(basis).size()), "Zahlen zur Basis " + std::to_string(basis));
        // The value in base 10 stands after the last "=" of the lines that end in it.
        const std::size_t ende = zeilen.size() - 1;
        for (std::size_t k = 1; k < zeilen.size(); ++k) {
            // In the last line the part after the last equals sign is in base 10 and may hold
            // digits the base lacks, such as the 3 of 1/3 in base 3, so it is cut off.
            const std::string imBasis = k < ende ? zeilen[k] : zeilen[k].substr(0, zeilen[k].rfind(" = "));
            for (const char c : imBasis) {
                // Digits count 0 to 9, capitals from 10 up; everything else, the x and the bytes
                // of "·", "−" and superscripts included, becomes −1 and passes. The cast is needed
                // because those bytes can be negative as char, which isdigit and isupper do not
                // allow.
                const int w = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::isupper(static_cast<unsigned char>(c)) ? c - 'A' + 10 : -1;
                ASSERT_LT(w, basis) << zeilen[k];
            }
        }
    }
}

// Its last line is DeziZuBruch's result, a whole number without "/1", for
// random notations the window writes.
TEST(Gleichungsmethode, EndsInTheReducedFraction)
{
    std::mt19937_64 zufall(2020);
    // Counts the fractions really compared, since the loop skips those whose notation cannot be
    // read back.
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
            // Where the 64-bit reader refuses the notation there is no expected value to compare
            // with.
            continue;
        }
        ++geprueft;
        const std::vector<std::string> zeilen = Gleichungsmethode(e.Notation);
        const std::string betrag = std::to_string(referenz::Betrag(erwartet.Zaehler)) +
                                   (erwartet.Nenner == 1 ? "" : "/" + std::to_string(erwartet.Nenner));
        const std::string& letzte = zeilen.back();
        SCOPED_TRACE(e.Notation);
        ASSERT_EQ(letzte.substr(0, 4), "x = ");
        if (erwartet.Zaehler < 0) {
            // Every line works with the negative value: each right side is negative.
            for (const std::string& zeile : zeilen) {
                // Holds for the subtraction line too: it starts with the larger multiple, as in
                // 1000·x − 10·x = −1234 + 12.
                ASSERT_NE(zeile.find(" = −"), std::string::npos) << zeile;
            }
            // The extra 3 are the bytes of "−" in UTF-8, so the sign has to stand directly before
            // the number.
            ASSERT_EQ(letzte.substr(letzte.size() - betrag.size() - 3), "−" + betrag);
        } else {
            ASSERT_EQ(letzte.find("−"), std::string::npos);
            ASSERT_EQ(letzte.substr(letzte.size() - betrag.size()), betrag);
        }
    }
    // Keeps the test from passing with nearly everything skipped.
    EXPECT_GT(geprueft, 5000);
}

}  // namespace

namespace {

// The expansion with its period overlined, as the head line writes it.
std::string Ueberstrichen(bool negativ, const referenz::Entwicklung& e)
{
    std::string s = (negativ ? "−" : "") + e.ganz;
    // A whole number gets no decimal sign.
    if (!e.vorperiode.empty() || !e.periode.empty()) {
        s += "," + e.vorperiode;
        for (const char c : e.periode) {
            // U+0305 is a combining overline and follows the digit it covers, so each digit of the
            // period needs its own.
            s += std::string(1, c) + "\u0305";
        }
    }
    return s;
}

// In another base: the example of the pupil, the dividend's digits
// in the base, and the head line against a long division of its own.
TEST(DivisionsBild, DividesInEveryBase)
{
    // 1 : 6 in base 16: 10 is 16 = 2 · 6 + 4 with the product C, then 40 is 64 = 10 · 6 + 4 with
    // the product 3C. Remainder 4 comes back, so the A repeats. The note about the base comes
    // first and moves the head line to index 1.
    EXPECT_EQ(DivisionsBild(TBruch{1, 6}, 60, ',', 16),
              (std::vector<std::string>{"Zahlen zur Basis 16: 10 bedeutet 16.", " 1 : 6 = 0,2A̅", " 10", " -C", " --",
                                        "  40", " -3C", " ---", "   4",
                                        "Der Rest 4 kam schon vor: ab hier wiederholt sich A."}));
    EXPECT_EQ(DivisionsBild(TBruch{100, 3}, 60, ',', 16)[1], " 64 : 3 = 21,5̅");
    EXPECT_EQ(DivisionsBild(TBruch{-5, 2}, 60, '.', 2)[1], "−101 : 10 = −10.1");
    EXPECT_EQ(DivisionsBild(TBruch{22, 7}, 60, ',', 10), DivisionsBild(TBruch{22, 7}, 60));
    // 4096 = 2^12 has thirteen binary digits, 4095 below has twelve ones: the limit counts digits
    // in the base, not in base 10.
    EXPECT_EQ(DivisionsBild(TBruch{1, 4096}, 60, ',', 2),
              std::vector<std::string>{"Der Nenner hat zur Basis 2 mehr als zwölf Stellen: eine schriftliche Division wäre nicht mehr lesbar."});
    EXPECT_EQ(DivisionsBild(TBruch{1, 4095}, 60, ',', 2)[1].substr(0, 20), " 1 : 111111111111 = ");
    EXPECT_THROW(DivisionsBild(TBruch{1, 2}, 60, ',', 37), std::invalid_argument);
    // In base 16 this is FF : 10, where the first digits not below the divisor are already both of
    // them: one step with digit F. In base 10 the quotient 15 would take two.
    EXPECT_EQ(SchriftlicheDivision(TBruch{255, 16}, 10, 16).GanzSchritte.size(), 1U);
    std::mt19937_64 zufall(16);
    for (int i = 0; i < 3000; ++i) {
        const int basis = 2 + i % 35;
        const auto n = static_cast<std::int64_t>(zufall() % 400 + 1) * (i % 3 == 0 ? -1 : 1);
        const auto z = static_cast<std::int64_t>(zufall() % 100000) - 50000;
        const std::vector<std::string> zeilen = DivisionsBild(TBruch{z, n}, 1000, ',', basis);
        const std::size_t kopf = basis == 10 ? 0 : 1;
        ASSERT_GT(zeilen.size(), kopf);
        const std::string ergebnis = zeilen[kopf].substr(zeilen[kopf].find(" = ") + 3);
        // The result is negative where the signs differ; 0 has no sign even over a negative
        // denominator.
        const bool negativ = z != 0 && (z < 0) != (n < 0);
        ASSERT_EQ(ergebnis, Ueberstrichen(negativ, referenz::InBasis(referenz::Betrag(z), referenz::Betrag(n),
                                                                     static_cast<unsigned>(basis))))
            << z << "/" << n << " zur Basis " << basis;
        // The sign of the dividend takes the first column, so a zero or positive one starts with a
        // space. It follows z alone, whatever the sign of the denominator.
        const std::string vorzeichen = z < 0 ? "−" : " ";
        ASSERT_EQ(zeilen[kopf].substr(0, zeilen[kopf].find(" : ")),
                  vorzeichen + referenz::Ganz(referenz::Betrag(z), static_cast<unsigned>(basis)));
    }
}

}  // namespace
