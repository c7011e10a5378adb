// The reader of fraction texts: every way of writing z/n, a mixed number or
// a whole number that the grammar takes, the reduced value wherever it fits,
// and each refusal at its position.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <random>
#include <string>

#include "core/quotiva.h"
#include "faelle/faelle.h"
#include "fehlererwartung.h"
#include "lesefaelle.h"
#include "referenz.h"

using namespace quotiva;

namespace {

TEST(BruchAusText, ReadsAndRefusesTheTable)
{
    for (const faelle::TZeile& f : faelle::Lies("bruchtexte.tsv")) {
        SCOPED_TRACE("text \"" + f.at(0) + "\"");
        EXPECT_TRUE(faelle::Erwartet([&] { return BruchAusText(f.at(0)); }, f.at(1)));
    }
}

// What a line of the table cannot hold: tabs, a line break, a long text.
TEST(BruchAusText, ReadsTabsAndLongTexts)
{
    PruefeLesefaelle(
        {
            {" \t1\t/\t3 \t", {1, 3}},
            {"3\t1/7", {22, 7}},
            {std::string(300, '0') + "1/" + std::string(300, '0') + "2", {1, 2}},
        },
        BruchAusText);
}

TEST(BruchAusText, KeepsTheFractionAsWritten)
{
    const std::pair<std::string, std::optional<TBruch>> faelle[] = {
        {"2/6", TBruch{2, 6}},
        {"-2/-6", TBruch{-2, -6}},
        {"$FF/%101", TBruch{255, 5}},
        {"-9223372036854775808/-2", TBruch{Min, -2}},
        {"7", TBruch{7, 1}},
        {"3 2/6", TBruch{20, 6}},
        {"-3 2/6", TBruch{-20, 6}},
        {"-0 0/6", TBruch{0, 1}},
        // (2^61 * 4 + 2)/4 does not fit, its value (2^62 + 1)/2 does.
        {"2305843009213693952 2/4", std::nullopt},
        // The head line of a written division reads as the division it writes.
        {"22 : (\u2212" "7) = \u2212" "3,142857", TBruch{22, -7}},
        {"\u2212" "2 \u00F7 6", TBruch{-2, 6}},
    };
    for (const auto& [text, geschrieben] : faelle) {
        SCOPED_TRACE("text \"" + text + "\"");
        EXPECT_EQ(LiesBruchText(text).WieGeschrieben, geschrieben);
        EXPECT_EQ(LiesBruchText(text).Wert, BruchAusText(text));
    }
}

TEST(BruchAusText, RefusesTabsAndLineBreaksAtTheirPosition)
{
    PruefeSyntaxfaelle(
        {
            {"1/ \t", "kein Bruch: Ziffer fehlt an Position 5", 5},
            {"1/2\n", "kein Bruch: unerwartetes Zeichen an Position 4", 4},
            {"3 1 \t", "kein Bruch: Bruchstrich fehlt an Position 6", 6},
        },
        BruchAusText);
}

// What makes an input a fraction rather than a decimal.
TEST(HatBruchstrich, FindsEveryBarAndNothingElse)
{
    for (const std::string text : {"1/7", "1 : 7", "1\u00F7" "7", "3 1/7", "0,1p6 = 1/6", "/", ":", "\u00F7"}) {
        EXPECT_TRUE(HatBruchstrich(text)) << text;
    }
    for (const std::string text : {"", "7", "\u2212" "7", "0,1p6", "0,1(6)", "0{,}1\\overline{6}", "0,16\u0305",
                                   "1\u2044" "2", "\u00BD", "\u00B7", "\xC3", "\xB7"}) {
        EXPECT_FALSE(HatBruchstrich(text)) << text;
    }
}

TEST(BruchAusText, ZeroDenominatorInEveryForm)
{
    for (const std::string text : {"1/0", "0/0", "1/-0", "1/$0", "-5 / 00", "3 1/0", "-0 0/0", "1/+0", "1:0",
                                   "1 \u00F7 0", "1 : (\u2212" "0)", "7 : 0 = 7", "\u2212" "3 1/0"}) {
        SCOPED_TRACE("text \"" + text + "\"");
        EXPECT_TRUE(Wirft<ENennerNullException>([&] { BruchAusText(text); }, "Der Nenner darf nicht 0 sein"));
    }
}

TEST(BruchAusText, OverflowsOnlyWhereTheReducedValueDoesNotFit)
{
    for (const std::string text : {
             "1/-9223372036854775808",
             "-9223372036854775808/-1",
             "9223372036854775807/-9223372036854775808",
             "$8000000000000000/-1",
             "9223372036854775807 1/2",
             "-9223372036854775808 1/2",
             "9223372036854775806 3/2",
             "1 9223372036854775806/9223372036854775807",
             "-9223372036854775807 9223372036854775806/9223372036854775807",
             "\u2212" "9223372036854775808 : \u2212" "1",
             "1 : (\u2212" "9223372036854775808) = 0",
         }) {
        SCOPED_TRACE("text \"" + text + "\"");
        EXPECT_TRUE(Wirft<EIntOverflow>([&] { BruchAusText(text); }, "Arithmetic overflow"));
    }
}

// Independent reference: the value in 128 bits, reduced by Euclid there.
struct Erwartung {
    bool passt = false;
    TBruch bruch;
};

Erwartung Referenzwert(bool negativ, referenz::U128 zaehler, referenz::U128 nenner)
{
    referenz::U128 a = zaehler;
    referenz::U128 b = nenner;
    while (b != 0) {
        const referenz::U128 r = a % b;
        a = b;
        b = r;
    }
    zaehler /= a;
    nenner /= a;
    if (zaehler == 0) {
        return {true, {0, 1}};
    }
    const referenz::U128 grenze = negativ ? referenz::U128{1} << 63U : (referenz::U128{1} << 63U) - 1;
    if (zaehler > grenze || nenner > static_cast<referenz::U128>(Max)) {
        return {};
    }
    const auto z = static_cast<std::uint64_t>(zaehler);
    return {true, {static_cast<std::int64_t>(negativ ? 0 - z : z), static_cast<std::int64_t>(nenner)}};
}

std::int64_t Zufallszahl(std::mt19937_64& zufall)
{
    // Small values, the ends of the range and everything between.
    switch (zufall() % 4) {
    case 0:
        return static_cast<std::int64_t>(zufall() % 2001) - 1000;
    case 1:
        return static_cast<std::int64_t>(zufall() % 5) + (zufall() % 2 == 0 ? Min : Max - 4);
    case 2:
        return static_cast<std::int64_t>(zufall() >> (zufall() % 64));
    default:
        return static_cast<std::int64_t>(zufall());
    }
}

// x in one of the ways an integer field takes it, chosen at random.
std::string Schreibe(std::int64_t x, std::mt19937_64& zufall, bool vorzeichen)
{
    static constexpr const char* hex = "0123456789ABCDEF";
    const std::uint64_t betrag = referenz::Betrag(x);
    std::string s;
    switch (zufall() % 4) {
    case 0:
        s = referenz::Dezimal(betrag);
        break;
    case 1: {
        const char* praefixe[] = {"$", "x", "X", "0x", "0X"};
        // A negative number either as its pattern or as "-" and its magnitude.
        const std::uint64_t muster = vorzeichen && x < 0 && zufall() % 2 == 0 ? betrag : static_cast<std::uint64_t>(x);
        if (muster != betrag || x >= 0) {
            vorzeichen = false;
        }
        std::string ziffern;
        std::uint64_t m = muster;
        do {
            ziffern.insert(ziffern.begin(), hex[m % 16]);
            m /= 16;
        } while (m != 0);
        s = praefixe[zufall() % 5] + ziffern;
        if (!vorzeichen) {
            return (zufall() % 3 == 0 ? "+" : "") + s;
        }
        break;
    }
    case 2: {
        std::string ziffern;
        std::uint64_t m = betrag;
        do {
            ziffern.insert(ziffern.begin(), static_cast<char>('0' + m % 8));
            m /= 8;
        } while (m != 0);
        s = "&" + std::string(zufall() % 3, '0') + ziffern;
        break;
    }
    default:
        s = std::string(zufall() % 25, '0') + referenz::Dezimal(betrag);
        break;
    }
    if (x < 0) {
        return "-" + s;
    }
    return (zufall() % 3 == 0 ? "+" : "") + s;
}

std::string Blanks(std::mt19937_64& zufall)
{
    static constexpr const char* auswahl[] = {"", "", " ", "\t", "  ", " \t "};
    return auswahl[zufall() % 6];
}

struct TZufallsfall {
    std::string text;
    Erwartung erwartung;
};

// 50000 texts that `ziehe` draws, each read into the reference's value, or
// refused with EIntOverflow where that value does not fit.
template <class F>
void PruefeGegenReferenz(std::uint64_t saat, F&& ziehe)
{
    std::mt19937_64 zufall(saat);
    for (int i = 0; i < 50000; ++i) {
        const TZufallsfall f = ziehe(zufall);
        SCOPED_TRACE("text \"" + f.text + "\"");
        if (f.erwartung.passt) {
            ASSERT_EQ(BruchAusText(f.text), f.erwartung.bruch);
        } else {
            ASSERT_THROW(BruchAusText(f.text), EIntOverflow);
        }
    }
}

// A "-" before a number at random as the typeset minus U+2212.
std::string MitMinuszeichen(std::string zahl, std::mt19937_64& zufall)
{
    if (const std::size_t minus = zahl.find('-'); minus != std::string::npos && zufall() % 2 == 0) {
        zahl.replace(minus, 1, "\u2212");
    }
    return zahl;
}

// Every bar of z/n, each written as school writes a division, the head
// line's "=" and what follows it at random.
TEST(BruchAusText, AgreesWithTheValueIn128Bits)
{
    PruefeGegenReferenz(27, [](std::mt19937_64& zufall) {
        static constexpr const char* striche[] = {"/", ":", "\u00F7"};
        static constexpr const char* enden[] = {"", "", "= 0,5", "=", " = \u2212" "3,1\u0305"};
        const std::int64_t z = Zufallszahl(zufall);
        std::int64_t n = Zufallszahl(zufall);
        if (n == 0) {
            n = 1;
        }
        std::string text = Blanks(zufall) + MitMinuszeichen(Schreibe(z, zufall, true), zufall) + Blanks(zufall) +
                           striche[zufall() % 3] + Blanks(zufall) + MitMinuszeichen(Schreibe(n, zufall, true), zufall) +
                           Blanks(zufall) + enden[zufall() % 5];
        return TZufallsfall{std::move(text),
                            Referenzwert((z < 0) != (n < 0), referenz::Betrag(z), referenz::Betrag(n))};
    });
}

TEST(BruchAusText, MixedNumbersAgreeWithTheValueIn128Bits)
{
    PruefeGegenReferenz(2727, [](std::mt19937_64& zufall) {
        const std::int64_t g = Zufallszahl(zufall);
        const auto z = static_cast<std::uint64_t>(Zufallszahl(zufall) & Max);
        const auto n = static_cast<std::uint64_t>((Zufallszahl(zufall) & Max) | 1);
        const std::string gText = MitMinuszeichen(Schreibe(g, zufall, true), zufall);
        std::string text = gText + " " + Blanks(zufall) + referenz::Dezimal(z) + Blanks(zufall) + "/" +
                           Blanks(zufall) + referenz::Dezimal(n);
        const referenz::U128 zaehler = static_cast<referenz::U128>(referenz::Betrag(g)) * n + z;
        return TZufallsfall{std::move(text), Referenzwert(g < 0, zaehler, n)};
    });
}

// Each number is what an integer field makes of it.
TEST(BruchAusText, EachNumberAsTheIntegerFieldReadsIt)
{
    std::mt19937_64 zufall(7);
    for (int i = 0; i < 50000; ++i) {
        const std::string zText = Blanks(zufall) + Schreibe(Zufallszahl(zufall), zufall, true);
        const std::string nText = Blanks(zufall) + Schreibe(Zufallszahl(zufall), zufall, true);
        std::int64_t z = 0;
        std::int64_t n = 0;
        std::int32_t position = 0;
        if (!TextZuInt64(zText, z, position) || !TextZuInt64(nText, n, position) || n == 0) {
            continue;  // the field's exact -9223372036854775808, or a zero
        }
        const std::string text = zText + "/" + nText;
        SCOPED_TRACE("text \"" + text + "\"");
        try {
            EXPECT_EQ(BruchAusText(text), Kuerzen(InitBruch(z, n)));
        } catch (const EIntOverflow&) {
            // Only where Kuerzen overflows too, negating a denominator of -2^63;
            // where it alone does, the value in 128 bits above decides.
            EXPECT_THROW(Kuerzen(InitBruch(z, n)), EIntOverflow);
        }
    }
}

}  // namespace

// A whole number reads as an integer field reads it: the same value, and
// where it is none the same position, since both follow one integer syntax.
TEST(BruchAusText, ReadsAWholeNumberAsTheIntegerFieldDoes)
{
    std::mt19937_64 zufall(35);
    const char* const teile[] = {"0", "1", "7", "9", "F", "f", "G", "x", "X", "0x", "$", "%", "&", "-", "+", "#",
                                 "9223372036854775807", "18446744073709551615", "FFFFFFFFFFFFFFFF"};
    int gelesen = 0;
    for (int fall = 0; fall < 50000; ++fall) {
        std::string text(zufall() % 3, ' ');
        const int anzahl = 1 + static_cast<int>(zufall() % 6);
        for (int i = 0; i < anzahl; ++i) {
            text += teile[zufall() % std::size(teile)];
        }
        if (text == "-9223372036854775808") {
            continue;  // the one text the field refuses and a fraction's number takes
        }
        std::int64_t wert = 0;
        std::int32_t position = 0;
        if (quotiva::TextZuInt64(text, wert, position)) {
            ++gelesen;
            ASSERT_EQ(BruchAusText(text), (TBruch{wert, 1})) << text;
            continue;
        }
        try {
            BruchAusText(text);
            FAIL() << text << " read, the field refuses it at " << position;
        } catch (const ESyntaxException& e) {
            ASSERT_EQ(e.Position(), static_cast<std::size_t>(position)) << text << ": " << e.what();
        }
    }
    EXPECT_GT(gelesen, 1000);
}
