/*
 * Checks how DeziZuBruch turns decimal text, with "p" before the period, into a reduced fraction.
 * One table pairs accepted texts with their fractions, a second pairs refused texts with the
 * exception type and message. The remaining tests cover arithmetic errors that reach the caller,
 * values at the edge of 64 bits, and texts a million characters long.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/quotiva.h"
#include "fehlererwartung.h"
#include "referenz.h"

using namespace quotiva;

namespace {

// `bruch` is the fraction in lowest terms, with the sign in the numerator.
struct Fall {
    std::string text;
    TBruch bruch;
};

TEST(DeziZuBruch, ReadsTheNotationBack)
{
    // For example "1,2p34" is 1 + 2/10 + 34/990 = 1222/990 = 611/495, and "0,08p3" is 8/100 +
    // 3/900 = 75/900 = 1/12. A period of nines rounds up to the next value, so "0,p9" is 1.
    const Fall faelle[] = {
        {"0,5", {1, 2}},
        {"0.5", {1, 2}},
        {",5", {1, 2}},
        {".25", {1, 4}},
        {",25", {1, 4}},
        {"0,p3", {1, 3}},
        {",p3", {1, 3}},
        {"0,1p6", {1, 6}},
        {"0.1p6", {1, 6}},
        {"3,p142857", {22, 7}},
        {"0,08p3", {1, 12}},
        {"1,2p34", {611, 495}},
        {"0,p9", {1, 1}},
        {"0,00p0", {0, 1}},
        {"7", {7, 1}},
        {"007", {7, 1}},
        {"0,125", {1, 8}},
        {"0,123456789012345678", {61728394506172839, 500000000000000000}},
        {"0,123456789012345678p9", {123456789012345679, 1000000000000000000}},
        {"2,50", {5, 2}},
        {"0,p000000000000000001", {1, 999999999999999999}},
        {"9223372036854775807", {Max, 1}},
        {"$10,5", {33, 2}},  // the integer part keeps the full integer syntax
        {" 1,5", {3, 2}},
        // A sign governs the whole value.
        {"-1,5", {-3, 2}},
        {"-0,5", {-1, 2}},
        {"-0.5", {-1, 2}},
        {" -0,5", {-1, 2}},
        {"+0,5", {1, 2}},
        {"-3,p142857", {-22, 7}},
        {"-0,1p6", {-1, 6}},
        {"-7", {-7, 1}},
        {"-0,p0", {0, 1}},
        {"-9223372036854775807,0", {-Max, 1}},
    };
    for (const Fall& f : faelle) {
        // The quotes make leading and trailing blanks visible in a failure.
        SCOPED_TRACE("text \"" + f.text + "\"");
        EXPECT_EQ(DeziZuBruch(f.text), f.bruch);
    }
}

TEST(DeziZuBruch, RefusesWhatDoesNotConvert)
{
    const std::string ganzzahl = "Ganzzahlüberlauf";
    const std::string periode = "Periode zu lang";
    struct Fehler {
        std::string text;
        // The message alone does not identify the type: "1,5,5" and "0,p3p" both say "Periode zu
        // lang" but raise different exceptions.
        bool periodeZuLangTyp;  // else EGanzzahlUeberlaufException
        std::string meldung;
    };
    // Faults in the integer part give the integer message, faults after the comma the period
    // message. A whole number of magnitude 2^63 is refused with either sign, so Min itself does
    // not read here although Min/3 does further down.
    const Fehler faelle[] = {
        {"", false, ganzzahl},
        {"p", false, ganzzahl},
        {"3p", false, ganzzahl},
        {"9223372036854775808", false, ganzzahl},
        {"-9223372036854775808", false, ganzzahl},
        {"x,5", false, ganzzahl},
        {"1 ,5", false, ganzzahl},
        {"99999999999999999999,5", false, ganzzahl},
        {"0,1234567890123456789", true, periode},  // 10^19 does not fit
        {"5,", true, periode},
        {"1,5,5", true, periode},
        {"0,5P3", true, periode},
        {"0,12p3P", true, periode},
        {"0,p3p", false, periode},
        {"5,p", false, periode},  // this group's type is EGanzzahlUeberlaufException
        {"0,p", false, periode},
        {"0,p" + std::string(19, '3'), true, periode},  // 19 nines do not fit
        {"401016175515425035,p0869565217391304347826", false, periode},
        {"0,1" + std::string(18, '0') + "p3", true, periode},
        // Digit groups after the comma are plain digits: no blanks, signs or prefixes.
        {"0, 5", true, periode},
        {"0,5 ", true, periode},
        {"0,$F", true, periode},
        {"0,-5", true, periode},
        {"0,+5", true, periode},
        {"0,0x5", true, periode},
        {"0,%1", true, periode},
        {"0,p 3", false, periode},
        {"0,p-3", false, periode},
        {"0,1p$3", true, periode},
        {"0,$1p3", true, periode},
        {"0,\xC3\xA4", true, periode},
    };
    for (const Fehler& f : faelle) {
        SCOPED_TRACE("text \"" + f.text + "\"");
        const auto aufruf = [&] { DeziZuBruch(f.text); };
        if (f.periodeZuLangTyp) {
            EXPECT_TRUE(Wirft<EPeriodeZuLangException>(aufruf, f.meldung));
        } else {
            EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>(aufruf, f.meldung));
        }
    }
}

TEST(DeziZuBruch, ArithmeticErrorsPassThrough)
{
    // An empty period after a pre-period digit ends in a division by zero, whereas "5,p" in the
    // table above, without a pre-period, is reported as an overflow.
    EXPECT_TRUE(Wirft<EDivByZero>([] { DeziZuBruch("12,5p"); }, "Division by zero"));
    // The value is (2 * Max + 1) / 2, already in lowest terms, and its numerator does not fit in
    // 64 bits.
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>([] { DeziZuBruch("9223372036854775807,5"); },
                                                   "GanzzahlÜberlauf im GesamtZähler"));
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>([] { DeziZuBruch("-9223372036854775807,5"); },
                                                   "GanzzahlÜberlauf im GesamtZähler"));
}

// The fraction part is reduced before it is added, so a value whose reduced
// form fits reads back even where the unreduced cross product would not.
TEST(DeziZuBruch, LargeIntegerPartWithPeriod)
{
    EXPECT_EQ(DeziZuBruch("1,123456789012345678p9"), (TBruch{1123456789012345679, 1000000000000000000}));
    // 3 * 3074457345618258602 + 2 = 2^63, which fits only as the negative numerator Min.
    EXPECT_EQ(DeziZuBruch("-3074457345618258602,p6"), (TBruch{Min, 3}));
    // Over the unreduced denominator 9 the integer part would overflow; the fraction part 0/9
    // reduces to 0/1 first, so nothing is multiplied up.
    EXPECT_EQ(DeziZuBruch("1317624576693539401,p0"), (TBruch{1317624576693539401, 1}));
}

TEST(DeziZuBruch, LongPastedTextsFailWithoutHarm)
{
    // The exception depends on where the digits stand: a period directly after the comma raises
    // the integer type, a pre-period or a period behind one raises the period type.
    EXPECT_THROW(DeziZuBruch("0," + std::string(1000000, '1')), EPeriodeZuLangException);
    EXPECT_THROW(DeziZuBruch("0,p" + std::string(1000000, '1')), EGanzzahlUeberlaufException);
    EXPECT_THROW(DeziZuBruch("0,1p" + std::string(1000000, '1')), EPeriodeZuLangException);
    EXPECT_THROW(DeziZuBruch(std::string(1000000, '1')), EGanzzahlUeberlaufException);
}

}  // namespace
