// Expressions with periodic decimals: the cases whose reading is subtle,
// the errors naming their step, and random expressions against exact
// rational arithmetic in 128 bits written here.

#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "core/quotiva.h"
#include "fehlererwartung.h"
#include "referenz.h"

using namespace quotiva;

namespace {

// Checks Rechne on fixed expressions, on its written-out way, on its errors and on 3000 random
// expressions. For the random part, Zahl and Ausdruck build a text and its exact value side by
// side in 128-bit fractions, and Normal reduces each result. Passt records whether every value on
// the way fits in 64 bits, which decides whether Rechne must return the value or throw an
// overflow. Fixed cases cover the readings that the fully bracketed random texts leave out.
struct TFall {
    const char* Ausdruck;
    // Whole values keep their denominator here, as in "1/1", while the notation shows plain "1".
    const char* Bruch;
    const char* Notation;
};

// In "(1+2)/3/4" the integers 3 and 4 form one number, so the result is 3 : 3/4 = 4 and not 1/4.
// In the limit rows an unreduced product may exceed 64 bits: 4611686018427387904/3 * 3/2 has three
// times 2^62 as numerator, yet reduces to 2^61.
const TFall Faelle[] = {
    {"0,p3 + 0,1p6", "1/2", "0,5"},
    {"1/3 · 0,p6", "2/9", "0,p2"},
    {"(0,p1 + 1/9) : 2", "1/9", "0,p1"},
    {"2 − 0,p9", "1/1", "1"},
    {"0,p3 + 0,p6", "1/1", "1"},
    // "/" between two integers makes one number, read from the left
    {"1/3 : 7/9", "3/7", "0,p428571"},
    {"(1+2)/3/4", "4/1", "4"},
    {"1/2/3", "1/6", "0,1p6"},
    {"1/2,5", "2/5", "0,4"},
    {"6 / 2 1/2", "12/5", "2,4"},
    // a mixed number; a "(" after a decimal's digits opens its period
    {"3 1/7 · 7", "22/1", "22"},
    {"-0,1(6) · 6", "-1/1", "-1"},
    {"0,(3)*3", "1/1", "1"},
    {"0.1\\overline{6} * 6", "1/1", "1"},
    {"0,16\xCC\x85 ÷ 1/6", "1/1", "1"},
    // what the fraction and decimal readers take alone keeps its reading
    {"1/7", "1/7", "0,p142857"},
    {"1 : 7", "1/7", "0,p142857"},
    {"1÷7", "1/7", "0,p142857"},
    {"22 : (−7)", "-22/7", "-3,p142857"},
    {"−22 : 7 = −3,1\xCC\x85" "4\xCC\x85" "2\xCC\x85" "8\xCC\x85" "5\xCC\x85" "7\xCC\x85", "-22/7", "-3,p142857"},
    {"1 / 3", "1/3", "0,p3"},
    {"3 1/7", "22/7", "3,p142857"},
    {"1/-2", "-1/2", "-0,5"},
    {"$FF/3", "85/1", "85"},
    {"+0,5", "1/2", "0,5"},
    {"-19 123/456", "-2929/152", "-19,269p736842105263157894"},
    // a minus negates one factor; brackets nest
    {"-(1 + 2) * -2", "6/1", "6"},
    {"2 · -3", "-6/1", "-6"},
    {"1/2 - -1/3", "5/6", "0,8p3"},
    {"((((1))))", "1/1", "1"},
    // only the reduced intermediates have to fit
    {"9223372036854775807/2 + 9223372036854775807/2", "9223372036854775807/1", "9223372036854775807"},
    {"4611686018427387904/3 * 3/2", "2305843009213693952/1", "2305843009213693952"},
    {"-9223372036854775807 - 1", "-9223372036854775808/1", "-9223372036854775808"},
    {"3037000499/3037000500 : 3037000499/3037000500", "1/1", "1"},
};

TEST(Rechne, TheSubtleReadingsAndTheLimits)
{
    for (const TFall& f : Faelle) {
        SCOPED_TRACE(f.Ausdruck);
        const TRechnung r = Rechne(f.Ausdruck);
        EXPECT_EQ(BruchZuText(r.Bruch), f.Bruch);
        EXPECT_EQ(r.Notation, f.Notation);
    }
}

TEST(Rechne, TheWayAsASchoolBookWritesIt)
{
    // The period of 0,1p6 becomes (16 - 1)/90 = 15/90. Each decimal gets its own line before the
    // calculation, and the result is written as a decimal last.
    const std::vector<std::string> weg = {"0,p3 = 3/9 = 1/3", "0,1p6 = 15/90 = 1/6",
                                          "1/3 + 1/6 = 2/6 + 1/6 = 3/6 = 1/2", "1/2 = 0,5"};
    EXPECT_EQ(Rechne("0,p3 + 0,1p6").Weg, weg);
    const std::vector<std::string> quotient = {"1/3 : 7/9 = 1/3 · 9/7 = 9/21 = 3/7", "3/7 = 0,p428571"};
    EXPECT_EQ(Rechne("1/3 : 7/9").Weg, quotient);
    // The decimal is converted without its minus, which joins in the next step. A whole result
    // ends the way, with no decimal line after it.
    const std::vector<std::string> negativ = {"0,1p6 = 15/90 = 1/6", "−1/6 · 6 = −6/6 = −1"};
    EXPECT_EQ(Rechne("-0,1(6) · 6").Weg, negativ);
}

TEST(Rechne, AnOverflowOrADivisionByZeroNamesItsStep)
{
    EXPECT_TRUE(Wirft<ENennerNullException>([] { Rechne("0,5 + 1/0"); }, "Division durch 0 bei 1/0"));
    EXPECT_TRUE(Wirft<ENennerNullException>([] { Rechne("1/0"); }, "Division durch 0 bei 1/0"));
    // The bracket is worked out first, so the message shows its value 0 and not its text.
    EXPECT_TRUE(Wirft<ENennerNullException>([] { Rechne("2 : (0,p3 - 1/3)"); }, "Division durch 0 bei 2 : 0"));
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>(
        [] { Rechne("9223372036854775807 + 1"); },
        "Überlauf bei 9223372036854775807 + 1: das gekürzte Ergebnis passt nicht in 64 Bit"));
    // The number is 2^63, one more than fits, so the error names the number itself and not the
    // product.
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>(
        [] { Rechne("1/3 · 9223372036854775808"); },
        "Überlauf bei 9223372036854775808: das gekürzte Ergebnis passt nicht in 64 Bit"));
    // Both denominators exceed 2^32, so their product exceeds 2^64, and with numerators of 1
    // nothing can be reduced.
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>(
        [] { Rechne("1/4294967311 · 1/4294967357"); },
        "Überlauf bei 1/4294967311 · 1/4294967357: das gekürzte Ergebnis passt nicht in 64 Bit"));
    // The bracket gives -2^63, which still fits; its negation does not.
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>(
        [] { Rechne("-(-9223372036854775807 - 1)"); },
        "Überlauf bei −(−9223372036854775808): das gekürzte Ergebnis passt nicht in 64 Bit"));
}

TEST(Rechne, WhatIsNoExpressionIsRefusedWhereItStops)
{
    // Positions count from 1, and a missing part is reported just past the end: "1 +" has three
    // characters, hence 4.
    EXPECT_TRUE(Wirft<ESyntaxException>([] { Rechne("1 +"); }, "kein Ausdruck: Zahl fehlt an Position 4"));
    EXPECT_TRUE(Wirft<ESyntaxException>([] { Rechne("(1 + 2"); }, "kein Ausdruck: Klammer fehlt an Position 7"));
    EXPECT_TRUE(Wirft<ESyntaxException>([] { Rechne("2 3"); }, "kein Ausdruck: unerwartetes Zeichen an Position 3"));
    EXPECT_TRUE(Wirft<ESyntaxException>([] { Rechne("1 + 2)"); }, "kein Ausdruck: unerwartetes Zeichen an Position 6"));
    EXPECT_TRUE(Wirft<ESyntaxException>([] { Rechne("--1 + 1"); }, "kein Ausdruck: unerwartetes Zeichen an Position 2"));
    EXPECT_TRUE(Wirft<ESyntaxException>([] { Rechne("2(3)"); }, "kein Ausdruck: unerwartetes Zeichen an Position 2"));
    EXPECT_TRUE(Wirft<ESyntaxException>([] { Rechne(""); }, "kein Ausdruck: Zahl fehlt an Position 1"));
    // The position is that of the first bracket beyond the limit, reported before the missing
    // closing brackets matter.
    EXPECT_TRUE(Wirft<ESyntaxException>([] { Rechne(std::string(MaxKlammertiefe + 1, '(') + "1"); },
                                        "kein Ausdruck: zu tief geklammert an Position " +
                                            std::to_string(MaxKlammertiefe + 1)));
}

// ---- random expressions against a reference

using referenz::Ggt;
using referenz::I128;

struct TRational {
    I128 Z = 0;
    I128 N = 1;
};

TRational Normal(I128 z, I128 n)
{
    // Dividing by a negative value leaves a negative denominator: 1/2 : -1/3 gives 3/-2, turned
    // into -3/2 here. Later comparisons and PasstIn64 rely on a positive, reduced denominator. The
    // caller must not pass n = 0.
    if (n < 0) {
        z = -z;
        n = -n;
    }
    const I128 g = Ggt(z, n);
    return {z / g, n / g};
}

// An expression over small numbers as text and its value; the numbers
// stay small enough that every exact value fits in 128 bits.
struct TZufallsAusdruck {
    std::string Text;
    TRational Wert;
    bool Passt = true;  // this value and every one computed on the way fit in 64 bits
};

bool PasstIn64(const TRational& r)
{
    // The limit 2^63 is formed in 128 bits, as it does not fit a signed 64-bit integer. A
    // numerator may equal -2^63, a denominator must stay below 2^63.
    const I128 grenze = I128(1) << 63;
    return r.Z < grenze && r.Z >= -grenze && r.N < grenze;
}

TZufallsAusdruck Zahl(std::mt19937_64& zufall)
{
    const int ganz = static_cast<int>(zufall() % 20);
    switch (zufall() % 4) {
    case 0:
        return {std::to_string(ganz), {ganz, 1}};
    case 1: {
        const int n = 1 + static_cast<int>(zufall() % 12);
        return {std::to_string(ganz) + "/" + std::to_string(n), Normal(ganz, n)};
    }
    case 2: {
        const int z = static_cast<int>(zufall() % 12);
        const int n = 1 + static_cast<int>(zufall() % 12);
        // The fraction part may be improper: "3 11/4" stands for (3 * 4 + 11)/4 = 23/4.
        return {std::to_string(ganz) + " " + std::to_string(z) + "/" + std::to_string(n),
                Normal(I128(ganz) * n + z, n)};
    }
    default: {
        // ganz,VORpPER with up to two digits each: (ganz + (V + P / (10^p - 1)) / 10^v)
        std::string vor;
        std::string per;
        for (std::uint64_t i = zufall() % 3; i > 0; --i) {
            vor += static_cast<char>('0' + zufall() % 10);
        }
        for (std::uint64_t i = zufall() % 3; i > 0; --i) {
            per += static_cast<char>('0' + zufall() % 10);
        }
        // With neither part drawn the text would end at the comma, so a 5 is supplied.
        if (vor.empty() && per.empty()) {
            vor = "5";
        }
        // Powers and nines follow the number of digits, not their value, so leading zeros count:
        // "06" is read as 6 but still over 99.
        I128 zehnV = 1;
        for (std::size_t i = 0; i < vor.size(); ++i) {
            zehnV *= 10;
        }
        I128 neunen = 0;
        for (std::size_t i = 0; i < per.size(); ++i) {
            neunen = neunen * 10 + 9;
        }
        const I128 v = vor.empty() ? 0 : std::stoi(vor);
        const I128 p = per.empty() ? 0 : std::stoi(per);
        const I128 nenner = zehnV * (per.empty() ? 1 : neunen);
        // For 2,1p6 the denominator is 10 * 9 = 90 and the numerator 2 * 90 + 1 * 9 + 6 = 195,
        // which reduces to 13/6.
        const I128 zaehler = I128(ganz) * nenner + v * (per.empty() ? 1 : neunen) + p;
        std::string text = std::to_string(ganz) + "," + vor;
        if (!per.empty()) {
            text += zufall() % 2 == 1 ? "(" + per + ")" : "p" + per;
        }
        return {text, Normal(zaehler, nenner)};
    }
    }
}

TZufallsAusdruck Ausdruck(std::mt19937_64& zufall, int tiefe)
{
    // The depth bounds the recursion; above 0, one draw in three still ends in a number, so shapes
    // vary.
    if (tiefe == 0 || zufall() % 3 == 0) {
        TZufallsAusdruck z = Zahl(zufall);
        if (zufall() % 5 == 0) {
            // The minus applies to the whole number, mixed ones included: "-3 1/4" is -13/4.
            z = {"-" + z.Text, {-z.Wert.Z, z.Wert.N}};
        }
        return z;
    }
    // Separate statements fix the order of the draws. Inside one expression the compiler could
    // choose it, and the same seed could give other texts.
    const TZufallsAusdruck a = Ausdruck(zufall, tiefe - 1);
    TZufallsAusdruck b = Ausdruck(zufall, tiefe - 1);
    // Bracketing both operands makes the text follow the tree exactly, so precedence cannot change
    // the expected value.
    const std::string links = "(" + a.Text + ")";
    TZufallsAusdruck e;
    switch (zufall() % 4) {
    case 0:
        e = {links + " + (" + b.Text + ")", Normal(a.Wert.Z * b.Wert.N + b.Wert.Z * a.Wert.N, a.Wert.N * b.Wert.N)};
        break;
    case 1:
        e = {links + " − (" + b.Text + ")", Normal(a.Wert.Z * b.Wert.N - b.Wert.Z * a.Wert.N, a.Wert.N * b.Wert.N)};
        break;
    case 2:
        e = {links + " · (" + b.Text + ")", Normal(a.Wert.Z * b.Wert.Z, a.Wert.N * b.Wert.N)};
        break;
    default:
        // A zero divisor is replaced in text and value together, so a random expression does not
        // divide by zero.
        if (b.Wert.Z == 0) {
            b = {"1", {1, 1}};
        }
        e = {links + " : (" + b.Text + ")", Normal(a.Wert.Z * b.Wert.N, a.Wert.N * b.Wert.Z)};
        break;
    }
    // One oversized intermediate is enough to expect an overflow, even if the final value would
    // fit again.
    e.Passt = a.Passt && b.Passt && PasstIn64(e.Wert);
    return e;
}

TEST(Rechne, RandomExpressionsAgreeWithExactRationalArithmetic)
{
    std::mt19937_64 zufall(37);
    for (int i = 0; i < 3000; ++i) {
        const TZufallsAusdruck a = Ausdruck(zufall, 3);
        SCOPED_TRACE(a.Text);
        // This check comes first because only a fitting value can be narrowed to TBruch below
        // without loss.
        if (!a.Passt) {
            EXPECT_THROW(Rechne(a.Text), EGanzzahlUeberlaufException);
            continue;
        }
        const TBruch wert{static_cast<std::int64_t>(a.Wert.Z), static_cast<std::int64_t>(a.Wert.N)};
        // The value itself fits, but its decimal has a longer period than may be written out, so
        // Rechne must refuse it.
        if (LaengenFuerNotation(wert).Periode > MaxSchreibweisePeriode) {
            EXPECT_THROW(Rechne(a.Text), EPeriodeZuLangException);
            continue;
        }
        const TRechnung r = Rechne(a.Text);
        // Comparing both parts, not just the quotient, also requires a reduced result with its
        // sign in the numerator.
        EXPECT_EQ(I128(r.Bruch.Zaehler), a.Wert.Z);
        EXPECT_EQ(I128(r.Bruch.Nenner), a.Wert.N);
        EXPECT_EQ(DeziZuBruchGenau(r.Notation), r.Bruch);
    }
}

}  // namespace
