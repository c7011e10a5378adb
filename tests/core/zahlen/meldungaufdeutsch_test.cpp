#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <initializer_list>
#include <new>
#include <stdexcept>
#include <string>

#include "core/quotiva.h"

using namespace quotiva;

namespace {

// What the core raises for `aufruf`, in German.
std::string Meldung(const std::function<void()>& aufruf)
{
    try {
        aufruf();
    } catch (const std::exception& fehler) {
        return MeldungAufDeutsch(fehler);
    }
    return "nichts geworfen";
}

const std::string ZuGross = "Die Zahl ist zu groß: höchstens 9223372036854775807, negativ bis -9223372036854775808";
const std::string PasstNicht = "Das Ergebnis passt nicht in 64 Bit: Zähler und Nenner höchstens 9223372036854775807";

}  // namespace

// Every failure in German, while the exceptions keep the English texts the
// window's message box shows.
TEST(MeldungAufDeutsch, NamesEveryFailureInGermanAndLeavesTheExceptionsAsTheyAre)
{
    EXPECT_EQ(MeldungAufDeutsch(EIntOverflow()), PasstNicht);
    EXPECT_EQ(MeldungAufDeutsch(EZahlZuGross()), ZuGross);
    EXPECT_STREQ(EZahlZuGross().what(), "Arithmetic overflow");
    EXPECT_EQ(MeldungAufDeutsch(EDivByZero()), "Division durch null");
    EXPECT_EQ(MeldungAufDeutsch(ENennerNullException("Der Nenner darf nicht 0 sein")), "Der Nenner darf nicht 0 sein");
    EXPECT_EQ(MeldungAufDeutsch(std::bad_alloc()), "Nicht genug Speicher für diese Rechnung");
    EXPECT_EQ(MeldungAufDeutsch(std::runtime_error("kaputt")), "Interner Fehler: kaputt");

    const struct {
        TAufruffehler Art;
        const char* Englisch;
        const char* Deutsch;
    } aufruffehler[] = {
        {TAufruffehler::BasisUngueltig, "base must be 2 to 36", "Die Basis muss eine ganze Zahl von 2 bis 36 sein"},
        {TAufruffehler::DezimalzeichenUngueltig, "decimal sign must be ',' or '.'",
         "Das Dezimalzeichen muss ein Komma oder ein Punkt sein"},
        {TAufruffehler::StelleNull, "the first digit after the point is at position 1",
         "Stelle 0 gibt es nicht: die erste Ziffer nach dem Komma ist Stelle 1"},
        {TAufruffehler::StellenVertauscht, "the last position must not lie before the first",
         "Die letzte Stelle liegt vor der ersten"},
        {TAufruffehler::LesartNurZurBasis10, "rounded or cut digits are read in base 10 only",
         "Gerundete oder abgeschnittene Ziffern werden nur zur Basis 10 gelesen"},
    };
    for (const auto& f : aufruffehler) {
        try {
            Aufruffehler(f.Art);
            ADD_FAILURE() << f.Englisch;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), f.Englisch);
            EXPECT_EQ(MeldungAufDeutsch(e), f.Deutsch);
        }
    }
}

// A number read that lies outside 64 bits is too big; a number that fits
// whose fraction does not is a result that does not fit. The line between
// them is the value itself, on both sides of zero and in every reader.
TEST(MeldungAufDeutsch, TellsANumberTooBigFromAResultThatDoesNotFit)
{
    const struct {
        const char* Text;
        int Basis;
        const std::string& Erwartet;
    } faelle[] = {
        {"99999999999999999999,5", 10, ZuGross},
        {"-99999999999999999999", 10, ZuGross},
        {"18446744073709551616", 10, ZuGross},
        {"9999999999999999999,5", 10, ZuGross},
        {"9223372036854775808", 10, ZuGross},
        {"9223372036854775807,5", 10, ZuGross},
        {"-9223372036854775808,5", 10, ZuGross},
        {"-9223372036854775809", 10, ZuGross},
        {"18446744073709551615,p9", 10, ZuGross},
        {"9223372036854775806,5", 10, PasstNicht},
        {"0,00000000000000000001", 10, PasstNicht},
        {"-0,p0000000000000000001", 10, PasstNicht},
        {"10000000000000000", 16, ZuGross},
        {"8000000000000000", 16, ZuGross},
        {"7FFFFFFFFFFFFFFF,8", 16, ZuGross},
        {"7FFFFFFFFFFFFFFE,8", 16, PasstNicht},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Meldung([&] { LiesDezimal(f.Text, f.Basis); }), f.Erwartet) << f.Text << " " << f.Basis;
    }
    EXPECT_EQ(Meldung([] { EinfachsterBruch("99999999999999999999,5", TLesart::Gerundet); }), ZuGross);
    EXPECT_EQ(Meldung([] { EinfachsterBruch("9223372036854775808", TLesart::Abgeschnitten); }), ZuGross);
    // A fraction's numbers have their own syntax error with the position;
    // their quotient is a result.
    EXPECT_EQ(Meldung([] { BruchAusText("99999999999999999999/3"); }), "kein Bruch: Zahl zu groß an Position 19");
    EXPECT_EQ(Meldung([] { BruchAusText("9223372036854775807 1/2"); }), PasstNicht);
    EXPECT_EQ(Meldung([] { BruchAusText("1/-9223372036854775808"); }), PasstNicht);
    // The values at the very ends still read.
    EXPECT_EQ(LiesDezimal("-9223372036854775808", 10).Wert, (TBruch{INT64_MIN, 1}));
    EXPECT_EQ(LiesDezimal("9223372036854775807", 10).Wert, (TBruch{INT64_MAX, 1}));
}

// A character the reader quotes is shown as an escape where it is a control character.
TEST(MeldungAufDeutsch, QuotesCharactersVisibly)
{
    EXPECT_EQ(Meldung([] { AusBasis("1\x1b", 36); }), "keine Zahl zur Basis 36: „\\x1b“ an Position 2 gehört nicht dazu");
    EXPECT_EQ(Meldung([] { AusBasis("1\xC2\x9B", 36); }),
              "keine Zahl zur Basis 36: „\\u009b“ an Position 2 gehört nicht dazu");
}

// The page's form: numbers grouped, plain words, a fraction's number too
// large named as such; every other message as the command line has it.
TEST(MeldungAufDeutsch, GroupsTheNumbersForThePage)
{
    const auto seite = [](const std::exception& fehler) {
        return MeldungAufDeutsch(fehler, TZahlenGruppen::Punkte);
    };
    EXPECT_EQ(seite(EZahlZuGross()), "Die Zahl ist zu groß: höchstens 9.223.372.036.854.775.807");
    EXPECT_EQ(seite(EIntOverflow()),
              "Das Ergebnis passt nicht: Zähler und Nenner dürfen höchstens 9.223.372.036.854.775.807 sein");
    std::string imText;
    std::size_t position = 0;
    try {
        LiesBruchText("1/99999999999999999999");
    } catch (const ESyntaxException& fehler) {
        imText = MeldungAufDeutsch(fehler);
        EXPECT_EQ(seite(fehler), "Die Zahl ist zu groß: höchstens 9.223.372.036.854.775.807");
        position = fehler.Position();
    }
    EXPECT_EQ(imText, "kein Bruch: Zahl zu groß an Position 21");
    EXPECT_EQ(position, 21U);
    for (const auto& fehler : std::initializer_list<std::exception_ptr>{
             std::make_exception_ptr(EDivByZero()), std::make_exception_ptr(std::bad_alloc()),
             std::make_exception_ptr(ESyntaxException("kein Bruch: Ziffer fehlt an Position 3", 3))}) {
        try {
            std::rethrow_exception(fehler);
        } catch (const std::exception& e) {
            EXPECT_EQ(seite(e), MeldungAufDeutsch(e));
        }
    }
}
