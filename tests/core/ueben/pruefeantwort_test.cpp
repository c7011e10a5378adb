// Answers per kind of exercise, one row per mistake and per notation the
// readers take, with the place a wrong digit or length is at.

#include <gtest/gtest.h>

#include <string>

#include "core/quotiva.h"

using namespace quotiva;

namespace {

// Runs a table of typed answers through PruefeAntwort and compares the mistake, its place and the
// presence of a hint with what the row expects. Each row gives only a kind and a fraction; Aufgabe
// builds the exercise from them, so no seed or level is involved. Two further tests pin the
// wording of hints: one where the division can be shown step by step, one where the period is so
// long that the hint rests on lengths or the place alone.
struct TFall {
    TAufgabenArt Art;
    TBruch Bruch;
    const char* Antwort;
    TAntwortFehler Fehler;
    // For a wrong digit this is its place after the comma, counted from 1, with 0 for the part
    // before the comma. For a wrong length it is 1 for the preperiod and 2 for the period. In all
    // other rows it is 0.
    std::uint64_t Stelle;
};

using A = TAufgabenArt;
using F = TAntwortFehler;

// The three fractions cover the three classes: 1/7 is purely periodic, 1/6 mixed, and -3/8 finite
// and also negative.
constexpr TBruch Siebtel{1, 7};
constexpr TBruch Sechstel{1, 6};
constexpr TBruch MinusDreiAchtel{-3, 8};

// Rows also fix which mistake wins when several apply: "6/16" for -3/8 is reported for its sign,
// not for being unreduced, while "0,38" is plainly wrong because its magnitude differs too. A
// digit is compared by value, past the end of what was typed: "0,142857" for 1/7 continues with 0
// where 1 is due, hence place 7, and "0,p16" for 1/6 repeats as 161, hence place 3. Literals are
// split after a \x escape because the escape would otherwise swallow a following digit such as the
// 4.
const TFall Faelle[] = {
    // bruchZuDezimal: every notation of the right value, shortest
    {A::BruchZuDezimal, Siebtel, "0,p142857", F::Richtig, 0},
    {A::BruchZuDezimal, Siebtel, " 0.(142857) ", F::Richtig, 0},
    {A::BruchZuDezimal, Siebtel, "0{,}\\overline{142857}", F::Richtig, 0},
    {A::BruchZuDezimal, Siebtel, "$0,\\overline{142857}$", F::Richtig, 0},
    {A::BruchZuDezimal, Siebtel, "0,1\xCC\x85" "4\xCC\x85" "2\xCC\x85" "8\xCC\x85" "5\xCC\x85" "7\xCC\x85", F::Richtig, 0},
    {A::BruchZuDezimal, Sechstel, "0,1p6", F::Richtig, 0},
    {A::BruchZuDezimal, MinusDreiAchtel, "\xE2\x88\x92" "0,375", F::Richtig, 0},
    // the value, not in its shortest form
    {A::BruchZuDezimal, Siebtel, "0,1p428571", F::PeriodeNichtKuerzest, 0},
    {A::BruchZuDezimal, Siebtel, "0,p142857142857", F::PeriodeNichtKuerzest, 0},
    {A::BruchZuDezimal, Sechstel, "0,16p6", F::PeriodeNichtKuerzest, 0},
    {A::BruchZuDezimal, Sechstel, "0,1p66", F::PeriodeNichtKuerzest, 0},
    {A::BruchZuDezimal, MinusDreiAchtel, "-0,3750", F::PeriodeNichtKuerzest, 0},
    {A::BruchZuDezimal, MinusDreiAchtel, "-0,375p0", F::PeriodeNichtKuerzest, 0},
    {A::BruchZuDezimal, MinusDreiAchtel, "-0,374p9", F::PeriodeNichtKuerzest, 0},
    // a wrong digit, at its place
    {A::BruchZuDezimal, Siebtel, "1,p142857", F::FalscheZiffer, 0},
    {A::BruchZuDezimal, Siebtel, "0,p142847", F::FalscheZiffer, 5},
    {A::BruchZuDezimal, Siebtel, "0,142857", F::FalscheZiffer, 7},
    {A::BruchZuDezimal, Siebtel, "0,p14285", F::FalscheZiffer, 6},
    {A::BruchZuDezimal, Sechstel, "0,p16", F::FalscheZiffer, 3},
    {A::BruchZuDezimal, Sechstel, "0,17", F::FalscheZiffer, 2},
    {A::BruchZuDezimal, MinusDreiAchtel, "-0,376", F::FalscheZiffer, 3},
    {A::BruchZuDezimal, MinusDreiAchtel, "-0,37", F::FalscheZiffer, 3},
    {A::BruchZuDezimal, Sechstel, "99999999999999999999,5", F::FalscheZiffer, 0},
    // the sign
    {A::BruchZuDezimal, Siebtel, "-0,p142857", F::FalschesVorzeichen, 0},
    {A::BruchZuDezimal, MinusDreiAchtel, "0,375", F::FalschesVorzeichen, 0},
    {A::BruchZuDezimal, MinusDreiAchtel, "0,38", F::Falsch, 0},
    {A::BruchZuDezimal, Siebtel, "-0,3", F::Falsch, 0},
    // not a decimal
    {A::BruchZuDezimal, Siebtel, "", F::Unlesbar, 0},
    {A::BruchZuDezimal, Siebtel, "1/7", F::Unlesbar, 0},
    {A::BruchZuDezimal, Siebtel, "0,p", F::Unlesbar, 0},

    // dezimalZuBruch
    {A::DezimalZuBruch, Sechstel, "1/6", F::Richtig, 0},
    {A::DezimalZuBruch, Sechstel, " 1 / 6 ", F::Richtig, 0},
    {A::DezimalZuBruch, TBruch{7, 6}, "1 1/6", F::Richtig, 0},
    {A::DezimalZuBruch, TBruch{-7, 6}, "-1 1/6", F::Richtig, 0},
    {A::DezimalZuBruch, MinusDreiAchtel, "3/-8", F::Richtig, 0},
    {A::DezimalZuBruch, Sechstel, "2/12", F::NichtGekuerzt, 0},
    {A::DezimalZuBruch, TBruch{7, 6}, "1 2/12", F::NichtGekuerzt, 0},
    {A::DezimalZuBruch, Sechstel, "-1/6", F::FalschesVorzeichen, 0},
    {A::DezimalZuBruch, MinusDreiAchtel, "6/16", F::FalschesVorzeichen, 0},
    {A::DezimalZuBruch, Sechstel, "1/7", F::Falsch, 0},
    {A::DezimalZuBruch, Sechstel, "0", F::Falsch, 0},
    {A::DezimalZuBruch, Sechstel, "0,1p6", F::Unlesbar, 0},
    {A::DezimalZuBruch, Sechstel, "1/0", F::Unlesbar, 0},
    {A::DezimalZuBruch, Sechstel, "", F::Unlesbar, 0},

    // endlichOderPeriodisch
    {A::EndlichOderPeriodisch, Sechstel, "gemischt periodisch", F::Richtig, 0},
    {A::EndlichOderPeriodisch, Sechstel, "  Gemischt-Periodisch ", F::Richtig, 0},
    {A::EndlichOderPeriodisch, Siebtel, "REIN PERIODISCH", F::Richtig, 0},
    {A::EndlichOderPeriodisch, MinusDreiAchtel, "endlich", F::Richtig, 0},
    {A::EndlichOderPeriodisch, Sechstel, "rein periodisch", F::Falsch, 0},
    {A::EndlichOderPeriodisch, MinusDreiAchtel, "gemischt periodisch", F::Falsch, 0},
    {A::EndlichOderPeriodisch, Sechstel, "periodisch", F::Unlesbar, 0},
    {A::EndlichOderPeriodisch, Sechstel, "", F::Unlesbar, 0},

    // laengen
    {A::Laengen, Sechstel, "1 1", F::Richtig, 0},
    {A::Laengen, Sechstel, "  1\t 1 ", F::Richtig, 0},
    {A::Laengen, MinusDreiAchtel, "3 0", F::Richtig, 0},
    {A::Laengen, Sechstel, "0 1", F::FalscheLaenge, 1},
    {A::Laengen, Sechstel, "2 2", F::FalscheLaenge, 1},
    {A::Laengen, Sechstel, "1 6", F::FalscheLaenge, 2},
    {A::Laengen, Sechstel, "1", F::Unlesbar, 0},
    {A::Laengen, Sechstel, "1 1 1", F::Unlesbar, 0},
    {A::Laengen, Sechstel, "-1 1", F::Unlesbar, 0},
    {A::Laengen, Sechstel, "eins eins", F::Unlesbar, 0},
};

TEST(PruefeAntwort, EachMistakeIsNamedWithItsPlace)
{
    for (const TFall& f : Faelle) {
        const TAufgabe aufgabe = Aufgabe(f.Art, f.Bruch);
        const TPruefung p = PruefeAntwort(aufgabe, f.Antwort);
        // The answer is traced in quotes so that leading and trailing blanks, which some rows
        // depend on, show in a failure.
        SCOPED_TRACE(std::string(AufgabenArtName(f.Art)) + " " + aufgabe.Bruch + " \"" + f.Antwort + "\"");
        // Comparing names instead of enumerators makes a failure print the mistake in words.
        EXPECT_EQ(AntwortFehlerName(p.Fehler), AntwortFehlerName(f.Fehler)) << p.Text;
        EXPECT_EQ(p.Stelle, f.Stelle);
        EXPECT_EQ(p.Richtig, f.Fehler == F::Richtig);
        EXPECT_FALSE(p.Text.empty());
        // Every mistake gets a next step; a right answer needs none.
        EXPECT_EQ(p.Hinweis.empty(), p.Richtig) << p.Hinweis;
    }
}

// The hint is the step of the written division that gives the wrong digit.
TEST(PruefeAntwort, AWrongDigitsHintIsItsStepOfTheDivision)
{
    const TAufgabe siebtel = Aufgabe(TAufgabenArt::BruchZuDezimal, Siebtel);
    // The remainders of 1 : 7 run 1, 3, 2, 6, 4, so the fifth digit comes from 40 : 7 = 5, where
    // the answer has 4. After six digits the remainder is 1 again, which is why the seventh place
    // below repeats the first step.
    EXPECT_EQ(PruefeAntwort(siebtel, "0,p142847").Hinweis,
              "Zur 5. Stelle nach dem Komma: der Rest 4 mal 10 ist 40, und 40 : 7 = 5 Rest 5.");
    // Past the first period: the same step as one period earlier.
    EXPECT_EQ(PruefeAntwort(siebtel, "0,142857").Hinweis,
              "Zur 7. Stelle nach dem Komma: der Rest 1 mal 10 ist 10, und 10 : 7 = 1 Rest 3.");
    // Place 0 means the integer part is wrong, so the hint shows the division before the comma
    // instead of a remainder step.
    EXPECT_EQ(PruefeAntwort(Aufgabe(TAufgabenArt::BruchZuDezimal, TBruch{22, 7}), "2,p142857").Hinweis,
              "Vor dem Komma: 22 : 7 = 3 Rest 1.");
    // 3/18 has the right value, and dividing both parts by 3 gives 1/6.
    EXPECT_EQ(PruefeAntwort(Aufgabe(TAufgabenArt::DezimalZuBruch, Sechstel), "3/18").Hinweis,
              "Teile Zähler und Nenner durch ihren größten gemeinsamen Teiler 3.");
}

// A division too long to show step by step still gets a hint from the
// lengths, at once: 1/100019 has a period of 100018 digits.
TEST(PruefeAntwort, ALongDivisionsHintComesFromItsLengths)
{
    const TAufgabe lang = Aufgabe(TAufgabenArt::BruchZuDezimal, TBruch{1, 100019});
    // The answer starts with "0,p", three characters that substr(3) cuts off. Two copies of the
    // digits make a period of 200036 places with an unchanged value, so only the length is at
    // fault.
    const TPruefung doppelt = PruefeAntwort(lang, "0,p" + lang.Loesung.substr(3) + lang.Loesung.substr(3));
    EXPECT_EQ(doppelt.Fehler, TAntwortFehler::PeriodeNichtKuerzest);
    EXPECT_EQ(doppelt.Hinweis, "Die Periode beginnt an der 1. Stelle nach dem Komma und ist 100018 Stellen lang.");
    std::string spaet = lang.Loesung;
    // Picks a digit that differs from the present one in every case: a 1 becomes 2, anything else
    // becomes 1.
    spaet.back() = spaet.back() == '1' ? '2' : '1';
    const TPruefung falsch = PruefeAntwort(lang, spaet);
    EXPECT_EQ(falsch.Fehler, TAntwortFehler::FalscheZiffer);
    // The altered digit is the last of the period, so the comparison has to get through all the
    // places before it to find the mistake.
    EXPECT_EQ(falsch.Stelle, 100018U);
    EXPECT_EQ(falsch.Hinweis, "Rechne die schriftliche Division bis zur 100018. Stelle nach dem Komma.");
}

}  // namespace
