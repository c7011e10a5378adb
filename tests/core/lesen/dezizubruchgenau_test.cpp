// The exact reader: every notation whose value fits, however long its digit
// groups; overflow only where the value does not fit; errors at the first
// character that does not belong.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/quotiva.h"
#include "fehlererwartung.h"
#include "lesefaelle.h"
#include "referenz.h"

using namespace quotiva;

namespace {

// What DeziZuBruch reads alike stands in tests/faelle/dezimalzahlen.tsv.
TEST(DeziZuBruchGenau, ReadsWhatDeziZuBruchCannot)
{
    PruefeLesefaelle(
        {
            // Groups beyond 64 bits.
            {"0,p0434782608695652173913", {1, 23}},
            {"401016175515425035,p0869565217391304347826", {Max, 23}},
            {"0,0000000000000000010000000000", {1, 1000000000000000000}},
            // -2^63 is in range.
            {"-9223372036854775808", {Min, 1}},
            {"-9223372036854775808,0", {Min, 1}},
            // A sign before an empty integer part, and a decimal sign that ends the text after digits.
            {"-,5", {-1, 2}},
            {"+,5", {1, 2}},
            {"123.", {123, 1}},
            {"5,", {5, 1}},
            {"-5.", {-5, 1}},
            {"+0.", {0, 1}},
            {"9223372036854775807.", {Max, 1}},
        },
        DeziZuBruchGenau);
}

TEST(DeziZuBruchGenau, OverflowsOnlyWhereTheValueDoesNotFit)
{
    const std::string zweiHochMinus63 = referenz::Nachkomma(1, std::uint64_t{1} << 63U, 63);
    const std::string texte[] = {
        "9223372036854775808",
        "-9223372036854775809",
        "10000000000000000000",
        "3074457345618258602,p6",  // 2^63 / 3
        "0,1234567890123456789",   // denominator 10^19
        "0,0000000000000000001",
        "0," + zweiHochMinus63,  // 1 / 2^63
        "0,p" + std::string(1000, '0') + "1",
        "0," + std::string(5000, '3'),
    };
    for (const std::string& t : texte) {
        SCOPED_TRACE("text \"" + t.substr(0, 80) + "\"");
        EXPECT_TRUE(Wirft<EIntOverflow>([&] { DeziZuBruchGenau(t); }, "Arithmetic overflow"));
    }
    // Just inside: 1 / 2^62 and 1 / 5^27 end after 62 and 27 digits.
    EXPECT_EQ(DeziZuBruchGenau("0," + referenz::Nachkomma(1, std::uint64_t{1} << 62U, 62)),
              (TBruch{1, std::int64_t{1} << 62}));
    EXPECT_EQ(DeziZuBruchGenau("0," + referenz::Nachkomma(1, 7450580596923828125, 27)),
              (TBruch{1, 7450580596923828125}));
}

TEST(DeziZuBruchGenau, NamesTheFirstCharacterThatDoesNotBelong)
{
    PruefeSyntaxfaelle(
        {
            {"", "keine Dezimalzahl: Ziffer fehlt an Position 1", 1},
            {"-", "keine Dezimalzahl: Ziffer fehlt an Position 2", 2},
            {",", "keine Dezimalzahl: Ziffer fehlt an Position 2", 2},
            {"-.", "keine Dezimalzahl: Ziffer fehlt an Position 3", 3},
            {"+", "keine Dezimalzahl: Ziffer fehlt an Position 2", 2},
            {"5,x", "keine Dezimalzahl: unerwartetes Zeichen an Position 3", 3},
            {"+-5", "keine Dezimalzahl: unerwartetes Zeichen an Position 2", 2},
            {"-+5", "keine Dezimalzahl: unerwartetes Zeichen an Position 2", 2},
            {"0,p", "keine Dezimalzahl: Ziffer fehlt an Position 4", 4},
            {"12,5p", "keine Dezimalzahl: Ziffer fehlt an Position 6", 6},
            {"0,1x", "keine Dezimalzahl: unerwartetes Zeichen an Position 4", 4},
            {"5p3", "keine Dezimalzahl: unerwartetes Zeichen an Position 2", 2},
            {"1,5,5", "keine Dezimalzahl: unerwartetes Zeichen an Position 4", 4},
            {"0,1p6p", "keine Dezimalzahl: unerwartetes Zeichen an Position 6", 6},
            {"0,1P6", "keine Dezimalzahl: unerwartetes Zeichen an Position 4", 4},
            {" 5", "keine Dezimalzahl: unerwartetes Zeichen an Position 1", 1},
            {"5 ", "keine Dezimalzahl: unerwartetes Zeichen an Position 2", 2},
            {"--5", "keine Dezimalzahl: unerwartetes Zeichen an Position 2", 2},
            {"$10", "keine Dezimalzahl: unerwartetes Zeichen an Position 1", 1},
            {"0x1.8", "keine Dezimalzahl: unerwartetes Zeichen an Position 2", 2},
            {"1,5\n", "keine Dezimalzahl: unerwartetes Zeichen an Position 4", 4},
            // A syntax error counts before the size: no overflow for it.
            {"99999999999999999999999,x", "keine Dezimalzahl: unerwartetes Zeichen an Position 25", 25},
            {"\xE2\x88\x92" "5", "keine Dezimalzahl: unerwartetes Zeichen an Position 1", 1},
        },
        DeziZuBruchGenau);
}

// Wherever the designed reader gives a value for a text of this form, the
// exact one gives the same.
TEST(DeziZuBruchGenau, AgreesWithDeziZuBruch)
{
    std::mt19937_64 zufall(18);
    const std::string zeichen = "0123456789";
    int verglichen = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string text = (zufall() % 4 == 0) ? "-" : "";
        const auto gruppe = [&](std::size_t hoechstens) {
            std::string g;
            const std::size_t laenge = zufall() % (hoechstens + 1);
            for (std::size_t j = 0; j < laenge; ++j) {
                g += zeichen[zufall() % 10];
            }
            return g;
        };
        text += gruppe(20);
        if (zufall() % 5 != 0) {
            text += (zufall() % 2 == 0) ? "," : ".";
            text += gruppe(19);
            if (zufall() % 2 == 0) {
                text += "p" + gruppe(19);
            }
        }
        TBruch erwartet;
        try {
            erwartet = DeziZuBruch(text);
        } catch (const std::exception&) {
            continue;
        }
        ++verglichen;
        SCOPED_TRACE("text \"" + text + "\"");
        ASSERT_EQ(DeziZuBruchGenau(text), erwartet);
    }
    EXPECT_GT(verglichen, 50000);
}

// Every P form with its whole period reads back into its fraction, in both
// decimal signs, from short periods to a million digits.
TEST(DeziZuBruchGenau, ReadsBackEveryWholeNotation)
{
    std::mt19937_64 zufall(1815);
    for (int i = 0; i < 20000; ++i) {
        const auto z = static_cast<std::int64_t>(zufall());
        std::int64_t n = 0;
        switch (i % 4) {
        case 0: n = static_cast<std::int64_t>(zufall() % 100000) + 1; break;
        case 1: n = static_cast<std::int64_t>(zufall() >> 1U) | 1; break;
        case 2: n = std::int64_t{1} << (zufall() % 63); break;
        default: n = static_cast<std::int64_t>(zufall() % 3000) * 1000000 + 1; break;
        }
        if (i % 3 == 0) {
            n = -n;
        }
        const TBruch b{z, n};
        if (AnalysiereBruch(b).Periode > 20000) {
            continue;
        }
        const std::string text = InSchreibweise(b, TSchreibweise::P, i % 2 == 0 ? ',' : '.');
        SCOPED_TRACE("fraction " + std::to_string(z) + "/" + std::to_string(n));
        ASSERT_EQ(DeziZuBruchGenau(text), Kuerzen(b));
    }
    for (const TBruch b : {TBruch{1, 2017}, TBruch{-5, 1240082341}, TBruch{Max, 1240082341}, TBruch{Min, 7},
                           TBruch{1, std::int64_t{1} << 62}, TBruch{1, 7450580596923828125}}) {
        const std::string text = InSchreibweise(b, TSchreibweise::P);
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_EQ(DeziZuBruchGenau(text), Kuerzen(b));
    }
}

// The value of a long text is that of its digits, not of the first ones:
// one changed digit far out makes it another number, too large to fit.
TEST(DeziZuBruchGenau, ConfirmsEveryDigit)
{
    std::string text = InSchreibweise(TBruch{1, 1240082341}, TSchreibweise::P);
    ASSERT_EQ(text.size(), 1000003U);
    for (const std::size_t stelle : {std::size_t{50}, std::size_t{500000}, text.size() - 1}) {
        std::string falsch = text;
        falsch[stelle] = falsch[stelle] == '0' ? '1' : '0';
        EXPECT_TRUE(Wirft<EIntOverflow>([&] { DeziZuBruchGenau(falsch); }, "Arithmetic overflow")) << stelle;
    }
    // A cut period (the window writes 2000 digits) is another value too.
    EXPECT_TRUE(Wirft<EIntOverflow>([&] { DeziZuBruchGenau(text.substr(0, 2003)); }, "Arithmetic overflow"));
}

}  // namespace
