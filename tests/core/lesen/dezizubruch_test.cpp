/*
 * Tests DeziZuBruch on its own peculiarities: prefixes and blanks allowed in the integer part, and
 * the exception type and message for each kind of refusal. Accepted texts are compared as
 * fractions through PruefeLesefaelle, refused ones through Wirft. The last test checks only the
 * type, on texts of a million digits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/quotiva.h"
#include "fehlererwartung.h"
#include "lesefaelle.h"

using namespace quotiva;

namespace {

// What DeziZuBruchGenau reads alike stands in tests/faelle/dezimalzahlen.tsv.
TEST(DeziZuBruch, ReadsTheIntegerPartWithTheFullIntegerSyntax)
{
    // The prefix applies to the integer part alone: $10 is 16, so "$10,5" is 16 + 5/10 = 33/2.
    PruefeLesefaelle(
        {
            {"$10,5", {33, 2}},
            {" 1,5", {3, 2}},
            {" -0,5", {-1, 2}},  // the sign after the blanks governs the whole value
        },
        DeziZuBruch);
}

TEST(DeziZuBruch, RefusesWhatDoesNotConvert)
{
    const std::string ganzzahl = "Ganzzahlüberlauf";
    const std::string periode = "Periode zu lang";
    struct Fehler {
        std::string text;
        // Wirft takes the expected type as a template argument, fixed at compile time, so this
        // flag selects between the two calls in the loop.
        bool periodeZuLangTyp;  // else EGanzzahlUeberlaufException
        std::string meldung;
    };
    // The failing part decides the outcome. A bad integer part gives `ganzzahl`; bad digits after
    // the comma give `periode` as EPeriodeZuLangException. A period directly after the comma that
    // cannot be read gives the same text as EGanzzahlUeberlaufException. Nineteen threes can still
    // be read, since 3333333333333333333 is below 2^63, and fail only at the nines, hence the
    // other type.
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
    // An empty period after other digits ends in a division by zero, unlike "0,p" above, which is
    // refused as unreadable.
    EXPECT_TRUE(Wirft<EDivByZero>([] { DeziZuBruch("12,5p"); }, "Division by zero"));
    // The integer part is the largest that fits and reads without error; only the combined
    // numerator, 92233720368547758075 over 10, is too large. The capital Ü in the message tells
    // this overflow from the one raised while reading.
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>([] { DeziZuBruch("9223372036854775807,5"); },
                                                   "GanzzahlÜberlauf im GesamtZähler"));
    EXPECT_TRUE(Wirft<EGanzzahlUeberlaufException>([] { DeziZuBruch("-9223372036854775807,5"); },
                                                   "GanzzahlÜberlauf im GesamtZähler"));
}

TEST(DeziZuBruch, LongPastedTextsFailWithoutHarm)
{
    EXPECT_THROW(DeziZuBruch("0," + std::string(1000000, '1')), EPeriodeZuLangException);
    EXPECT_THROW(DeziZuBruch("0,p" + std::string(1000000, '1')), EGanzzahlUeberlaufException);
    EXPECT_THROW(DeziZuBruch("0,1p" + std::string(1000000, '1')), EPeriodeZuLangException);
    EXPECT_THROW(DeziZuBruch(std::string(1000000, '1')), EGanzzahlUeberlaufException);
}

}  // namespace
