/*
 * Checks the decimal notation of fractions from three sides: the value-returning
 * BruchZuDeziErgebnis, the BruchZuDezi adapter, which also leaves lengths in globals and shows
 * messages, and the steps beneath both. Factors 2 and 5 of the reduced denominator give the
 * pre-period, the rest of it gives the period, and the digits come last. A failed period search
 * still yields a notation plus a message, whereas a digit step that does not fit raises. Lengths
 * and message display outlive a single test, so tests that depend on them set them first.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/quotiva.h"
#include "fehlererwartung.h"
#include "meldungsrekorder.h"
#include "referenz.h"

using namespace quotiva;

namespace {

// For the window's adapter: sets the lengths to values no fraction below
// produces, so that a test sees which ones a conversion wrote, and records
// the messages shown.
class BruchZuDeziTest : public testing::Test {
protected:
    void SetUp() override
    {
        VorperiodenLaenge = -7;
        PeriodenLaenge = -7;
    }
    // GoogleTest builds a new fixture for each test, so comparing the whole list sees the messages
    // of that test alone.
    MeldungsRekorder rekorder;
};

// Both lengths count digits after the comma; periode 0 stands for an expansion that ends or a
// whole number.
struct Fall {
    TBruch b;
    std::string notation;
    std::int64_t vorperiode;
    std::int64_t periode;
};

TEST(BruchZuDeziErgebnis, WritesTheExactNotation)
{
    // For 1/12 the denominator is 2^2 * 3: two pre-period digits from the 2s, then one repeating
    // digit because 10 leaves remainder 1 modulo 3, hence "0,08p3" with lengths 2 and 1.
    const Fall faelle[] = {
        {{1, 8}, "0,125", 3, 0},
        {{1, 7}, "0,p142857", 0, 6},
        {{1, 12}, "0,08p3", 2, 1},
        {{1, 3}, "0,p3", 0, 1},
        {{1, 6}, "0,1p6", 1, 1},
        {{22, 7}, "3,p142857", 0, 6},
        {{-22, 7}, "-3,p142857", 0, 6},
        {{22, -7}, "-3,p142857", 0, 6},
        {{-1, 8}, "-0,125", 3, 0},
        {{6, -4}, "-1,5", 1, 0},
        {{3, 1000000}, "0,000003", 6, 0},
        {{1, 1024}, "0,0009765625", 10, 0},
        {{7, 1}, "7", 0, 0},
        {{0, 5}, "0", 0, 0},
        {{10, 5}, "2", 0, 0},
        {{0, -5}, "0", 0, 0},
        {{Max, 1}, "9223372036854775807", 0, 0},
        {{Min, 1}, "-9223372036854775808", 0, 0},
        {{Min, 2}, "-4611686018427387904", 0, 0},
        {{Max, 23}, "401016175515425035,p0869565217391304347826", 0, 22},
        {{1, 999999999999999999}, "0,p000000000000000001", 0, 18},
        {{1, 576460752303423488}, "0,00000000000000000173472347597680709441192448139190673828125", 59, 0},
        {{1000000000000000000, 3000000000000000000}, "0,p3", 0, 1},
        {{Min, 3}, "-3074457345618258602,p6", 0, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.b.Zaehler << "/" << f.b.Nenner);
        const TDeziErgebnis e = BruchZuDeziErgebnis(f.b);
        EXPECT_EQ(e.Notation, f.notation);
        EXPECT_EQ(e.Vorperiode, f.vorperiode);
        EXPECT_EQ(e.Periode, f.periode);
        EXPECT_FALSE(e.Meldung.has_value());
        EXPECT_EQ(e.Gekuerzt, Kuerzen(f.b));
    }
}

// The adapter returns the same notation and writes what the window reads.
TEST_F(BruchZuDeziTest, AdapterStoresTheLengths)
{
    EXPECT_EQ(BruchZuDezi(TBruch{1, 12}), "0,08p3");
    EXPECT_EQ(VorperiodenLaenge, 2);
    EXPECT_EQ(PeriodenLaenge, 1);
    EXPECT_TRUE(PeriodenLaengeBekannt);
    // Going from 2 back to 0 shows that each conversion overwrites the pre-period length even when
    // there is none.
    EXPECT_EQ(BruchZuDezi(TBruch{Max, 23}), "401016175515425035,p0869565217391304347826");
    EXPECT_EQ(VorperiodenLaenge, 0);
    EXPECT_EQ(PeriodenLaenge, 22);
    EXPECT_TRUE(rekorder.meldungen.empty());
}

// Long periods: the digits are those of exact long division, cut at 2000.
TEST(BruchZuDeziErgebnis, CutsLongPeriodsAfterTwoThousandDigits)
{
    struct Lang {
        std::int64_t nenner;
        std::int64_t vorperiode;
        std::int64_t periode;
    };
    // The period is the full length found, not the digits written: 1240082341 reports 1000000
    // although its text stops at 2000. 25534 is 2 * 12767, so it adds one pre-period digit to the
    // same period.
    const Lang faelle[] = {{9801, 0, 198}, {12767, 0, 2000}, {2017, 0, 2016}, {25534, 1, 2000}, {1240082341, 0, 1000000}};
    for (const Lang& f : faelle) {
        SCOPED_TRACE(f.nenner);
        const TDeziErgebnis e = BruchZuDeziErgebnis(TBruch{1, f.nenner});
        // Pre-period and period share the one limit: for 25534 the sum 2001 is cut to 2000, which
        // leaves 1999 digits of the period.
        const auto ziffern = static_cast<std::size_t>(std::min<std::int64_t>(f.vorperiode + f.periode, MaxZiffern));
        std::string erwartet = referenz::Nachkomma(1, static_cast<std::uint64_t>(f.nenner), ziffern);
        // The reference digits carry no mark, so the p goes in after the pre-period digits.
        erwartet.insert(static_cast<std::size_t>(f.vorperiode), "p");
        EXPECT_EQ(e.Notation, "0," + erwartet);
        EXPECT_EQ(e.Vorperiode, f.vorperiode);
        EXPECT_EQ(e.Periode, f.periode);
        EXPECT_FALSE(e.Meldung.has_value());
    }
    // 201 is "0," plus the p plus 198 digits; 2003 is the same three characters plus the 2000
    // digits allowed.
    EXPECT_EQ(BruchZuDeziErgebnis(TBruch{1, 9801}).Notation.size(), 201u);
    EXPECT_EQ(BruchZuDeziErgebnis(TBruch{1, 12767}).Notation.size(), 2003u);
    EXPECT_EQ(BruchZuDeziErgebnis(TBruch{1, 25534}).Notation.size(), 2003u);
}

// A failed period search travels with the result: no length, the message,
// the notation completed as the adapter completes it.
TEST(BruchZuDeziErgebnis, FailedPeriodSearchCarriesItsMessage)
{
    // The period of 1/2000003 exceeds MaxPeriode, but its digits can still be computed, so the
    // text is as full as for any long period.
    const TDeziErgebnis lang = BruchZuDeziErgebnis(TBruch{1, 2000003});
    EXPECT_EQ(lang.Notation, "0,p" + referenz::Nachkomma(1, 2000003, 2000));
    EXPECT_EQ(lang.Vorperiode, 0);
    EXPECT_FALSE(lang.Periode.has_value());
    EXPECT_EQ(lang.Meldung, "Ganzzahlüberlauf");

    // The factor 8 gives three pre-period digits. The remaining 10^18 + 1 defeats both the search
    // and the period's digits, so the text ends at the open mark.
    const TDeziErgebnis offen = BruchZuDeziErgebnis(TBruch{3, 8 * 1000000000000000001});
    EXPECT_EQ(offen.Notation.substr(0, 2), "0,");
    EXPECT_EQ(offen.Notation.back(), 'p');
    EXPECT_EQ(offen.Vorperiode, 3);
    EXPECT_FALSE(offen.Periode.has_value());
    EXPECT_EQ(offen.Meldung, "Periode zu lang");
}

// The message of a failed search is shown before the digits are written, so
// it still reaches the user when the digits then overflow.
TEST_F(BruchZuDeziTest, MessageIsShownBeforeTheDigitsOverflow)
{
    // 2 * (2^62 - 1): the search meets a remainder above the guard, and the
    // first digit of (n - 1) / n needs (n - 1) * 10.
    const std::int64_t n = 2 * 4611686018427387903;
    // An exception leaves no result to carry the message, so this call shows nothing; the list of
    // exactly one entry below comes from the adapter alone.
    EXPECT_THROW(BruchZuDeziErgebnis(TBruch{n - 1, n}), EIntOverflow);
    EXPECT_TRUE(rekorder.meldungen.empty());
    EXPECT_THROW(BruchZuDezi(TBruch{n - 1, n}), EIntOverflow);
    EXPECT_EQ(rekorder.meldungen, std::vector<std::string>{"Periode zu lang"});
    // n is 2 times an odd number without a factor 5, so the pre-period is 1. It is stored before
    // the search fails and stays set.
    EXPECT_EQ(VorperiodenLaenge, 1);
    EXPECT_FALSE(PeriodenLaengeBekannt);
}

TEST_F(BruchZuDeziTest, PeriodBeyondTheLimitIsReportedAndStillMarked)
{
    BruchZuDezi(TBruch{1, 7});
    const std::string text = BruchZuDezi(TBruch{1, 2000003});
    ASSERT_EQ(rekorder.meldungen, std::vector<std::string>{"Ganzzahlüberlauf"});
    EXPECT_EQ(text, "0,p" + referenz::Nachkomma(1, 2000003, 2000));
    EXPECT_EQ(VorperiodenLaenge, 0);
    EXPECT_EQ(PeriodenLaenge, 6);  // kept from 1/7
    EXPECT_FALSE(PeriodenLaengeBekannt);

    // With a pre-period the mark follows it and the digits still total 2000.
    const std::string mitVorperiode = BruchZuDezi(TBruch{3, 8 * 2000003});
    // The cut applies to both parts together: 3 pre-period digits and 1997 of the period.
    std::string erwartet = referenz::Nachkomma(3, 8 * 2000003, 2000);
    erwartet.insert(3, "p");
    EXPECT_EQ(mitVorperiode, "0," + erwartet);
    EXPECT_EQ(VorperiodenLaenge, 3);
}

TEST_F(BruchZuDeziTest, UncomputablePeriodSearchLeavesAnOpenMark)
{
    BruchZuDezi(TBruch{1, 7});
    // The period of 1/1000000000000000001 is only 36, but its remainders pass
    // the largest one that can still be multiplied by 10.
    EXPECT_EQ(BruchZuDezi(TBruch{1, 1000000000000000001}), "0,p");
    // The same kind of failure as an overlong period to the caller, but told apart by the message
    // and by the missing digits after the mark.
    EXPECT_EQ(rekorder.meldungen, std::vector<std::string>{"Periode zu lang"});
    EXPECT_EQ(PeriodenLaenge, 6);
    EXPECT_FALSE(PeriodenLaengeBekannt);
    EXPECT_EQ(BruchZuDezi(TBruch{5, Max}), "0,p");
}

TEST_F(BruchZuDeziTest, DigitsThatCannotBeComputedRaiseOverflow)
{
    // 1/2^62 and 1/5^27 terminate, but their digits need r * 10 > 2^63.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { BruchZuDezi(TBruch{1, 4611686018427387904}); }, "Arithmetic overflow"));
    // The size of the denominator decides here, not the length of the expansion: 27 digits would
    // be enough, yet the remainders outgrow 64 bits on the way.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { BruchZuDezi(TBruch{1, 7450580596923828125}); }, "Arithmetic overflow"));
    // The reduction cannot make -2^63 positive.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { BruchZuDezi(TBruch{1, Min}); }, "Arithmetic overflow"));
    EXPECT_TRUE(Wirft<EDivByZero>([] { BruchZuDezi(TBruch{1, 0}); }, "Division by zero"));
    // Terminating fractions have no period search that could fail, and the other two raise before
    // one starts, so no message may appear.
    EXPECT_TRUE(rekorder.meldungen.empty());
}

TEST(BestimmeVorperiode, CountsFactorsTwoAndFive)
{
    struct Vorperiode {
        std::int64_t nenner, laenge, rest;
    };
    // The length is the larger of the two exponents, not their sum: 250 = 2 * 5^3 gives 3 and
    // leaves 1, 12 = 2^2 * 3 gives 2 and leaves 3. Max has neither factor and comes back whole.
    const Vorperiode faelle[] = {{1, 0, 1},      {8, 3, 1},      {12, 2, 3},          {250, 3, 1},
                           {7, 0, 7},      {1000000, 6, 1}, {576460752303423488, 59, 1},
                           {7450580596923828125, 27, 1},   {Max, 0, Max}};
    for (const Vorperiode& f : faelle) {
        SCOPED_TRACE(f.nenner);
        std::int64_t m = 0;
        EXPECT_EQ(BestimmeVorperiode(TBruch{1, f.nenner}, m), f.laenge);
        EXPECT_EQ(m, f.rest);
        EXPECT_EQ(VorperiodenLaenge, f.laenge);
    }
    std::int64_t m = 99;
    EXPECT_THROW(BestimmeVorperiode(TBruch{1, 0}, m), EDivByZero);
    // The output argument must keep its value when the call raises.
    EXPECT_EQ(m, 99);
}

TEST(BestimmePeriode, StopsExactlyAtItsLimits)
{
    // A rest of 1 means that only factors 2 and 5 were there, so the expansion ends and has no
    // period.
    EXPECT_EQ(BestimmePeriode(1), 0);
    EXPECT_EQ(BestimmePeriode(3), 1);
    EXPECT_EQ(BestimmePeriode(7), 6);
    EXPECT_EQ(BestimmePeriode(1240082341), 1000000);  // exactly MaxPeriode passes
    EXPECT_EQ(PeriodenLaenge, 1000000);
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>([] { BestimmePeriode(2000003); }, "Ganzzahlüberlauf"));
    EXPECT_TRUE(Wirft<EPeriodeZuLangException>([] { BestimmePeriode(1000000000000000001); }, "Periode zu lang"));
    // Neither failure touches the length stored by the last successful search.
    EXPECT_EQ(PeriodenLaenge, 1000000);
    // What counts is the remainders met, not the denominator: for 10^18 - 1 they run 1, 10, up to
    // 10^17 and then return to 1, while 10^18 + 1 reaches 10^18, which cannot be multiplied by 10.
    EXPECT_EQ(BestimmePeriode(999999999999999999), 18);
}

TEST(DeziZiffern, ContinuesTheLongDivision)
{
    // The lengths are taken as given and only decide how many digits to write and where the p
    // goes. Sign and whole part are left out, so -1/6 and 22/7 show just their fractional digits.
    EXPECT_EQ(DeziZiffern(TBruch{1, 6}, 1, 1), "1p6");
    EXPECT_EQ(DeziZiffern(TBruch{-1, 6}, 1, 1), "1p6");
    EXPECT_EQ(DeziZiffern(TBruch{1, 8}, 3, 0), "125");
    EXPECT_EQ(DeziZiffern(TBruch{22, 7}, 0, 6), "p142857");
    EXPECT_EQ(DeziZiffern(TBruch{1, 7}, 0, 0), "");
    // 2000 digits at the limit plus the mark.
    EXPECT_EQ(DeziZiffern(TBruch{1, 7}, 0, 5000).size(), 2001u);
}

TEST(Meldungsanzeige, DefaultIsRestoredByAnEmptyFunction)
{
    std::string gesehen;
    // The setter hands back the display it replaces, which is kept so that it can be put back at
    // the end.
    auto vorher = SetzeMeldungsanzeige([&](const std::string& m) { gesehen = m; });
    ZeigeMeldung("Hallo");
    EXPECT_EQ(gesehen, "Hallo");
    // Setting an empty function returns the lambda above; calling it directly proves that it is
    // the same one.
    auto eigene = SetzeMeldungsanzeige({});
    ASSERT_TRUE(eigene);
    eigene("direkt");
    EXPECT_EQ(gesehen, "direkt");
    testing::internal::CaptureStderr();
    ZeigeMeldung("auf stderr");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "auf stderr\n");
    // The display is shared by the whole process, so later tests must find the one that was there
    // before.
    SetzeMeldungsanzeige(std::move(vorher));
}

}  // namespace
