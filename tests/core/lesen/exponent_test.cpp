// Exponents in base 10: exact values against a rational reference in 128
// bits, the overflows found without a power of ten, the rounded and cut
// readings of the scaled interval, and "E" as a digit in other bases.

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <random>
#include <string>

#include "core/quotiva.h"
#include "fehlererwartung.h"
#include "referenz.h"

using namespace quotiva;
using referenz::U128;

namespace {

// What a reader gives for a text, as one comparable text.
std::string Wert(TBruch b)
{
    return std::to_string(b.Zaehler) + "/" + std::to_string(b.Nenner);
}

std::string Genau(const std::string& text)
{
    return Ausgang([&] { return Wert(DeziZuBruchGenau(text)); });
}

const std::string Zuvielfuer64Bit = Ausgang([]() -> std::string { checked::raiseOverflow(); });
const std::string Zugross = Ausgang([]() -> std::string { ZahlZuGross(); });

U128 ZehnHoch(int k)
{
    U128 p = 1;
    for (int i = 0; i < k; ++i) {
        p *= 10;
    }
    return p;
}

U128 Zahl(const std::string& ziffern)
{
    U128 wert = 0;
    for (const char c : ziffern) {
        wert = wert * 10 + static_cast<unsigned>(c - '0');
    }
    return wert;
}

// The value of sign, digits, pre-period, period and exponent as a fraction
// in 128 bits, reduced: what the reader must give where it fits in 64 bits.
std::string Referenz(bool negativ, const std::string& ganz, const std::string& vor, const std::string& periode,
                     int exponent)
{
    const int v = static_cast<int>(vor.size());
    U128 zaehler = Zahl(ganz + vor);
    U128 nenner = ZehnHoch(v);
    if (!periode.empty()) {
        const U128 neunen = ZehnHoch(static_cast<int>(periode.size())) - 1;
        zaehler = zaehler * neunen + Zahl(periode);
        nenner *= neunen;
    }
    if (exponent >= 0) {
        zaehler *= ZehnHoch(exponent);
    } else {
        nenner *= ZehnHoch(-exponent);
    }
    if (zaehler == 0) {
        return "0/1";
    }
    U128 a = zaehler;
    U128 b = nenner;
    while (b != 0) {
        const U128 r = a % b;
        a = b;
        b = r;
    }
    zaehler /= a;
    nenner /= a;
    // Beyond 64 bits: the denominator, the value itself ("zu groß"), or only its numerator.
    const U128 grenze = negativ ? U128(1) << 63 : (U128(1) << 63) - 1;
    if (nenner > (U128(1) << 63) - 1) {
        return Zuvielfuer64Bit;
    }
    if (zaehler > grenze) {
        return zaehler > grenze * nenner ? Zugross : Zuvielfuer64Bit;
    }
    const auto z = static_cast<std::uint64_t>(zaehler);
    return std::to_string(negativ ? static_cast<std::int64_t>(0 - z) : static_cast<std::int64_t>(z)) + "/" +
           std::to_string(static_cast<std::uint64_t>(nenner));
}

}  // namespace

TEST(Exponent, ScalesTheWholeValueAsFractionReadsIt)
{
    const struct {
        const char* Text;
        std::string Erwartet;
    } faelle[] = {
        {"1e-3", "1/1000"},
        {"1,5e3", "1500/1"},
        {"-2.5E-2", "-1/40"},
        {"+7E+2", "700/1"},
        {"0,1p6e1", "5/3"},
        {"0,p142857e2", "100/7"},      // the period turned round: 14,p285714
        {"1,p142857e-1", "4/35"},
        {"1.e3", "1000/1"},
        {"1e0", "1/1"},
        {"0012e-0001", "6/5"},
        {"0e99999999999999999999999", "0/1"},  // 0 whatever the power
        {"-0,0p0e-999", "0/1"},
        {"1e18", "1000000000000000000/1"},
        {"0,00000000000000000001e20", "1/1"},  // the leading zeros move too
        {"922337203685477580,7e1", "9223372036854775807/1"},
        {"-922337203685477580,8e1", "-9223372036854775808/1"},
        {"922337203685477580,8e1", Zugross},
        {"1e19", Zugross},
        {"1e99999999999999999999999", Zugross},  // no power of ten is formed
        {"1e-18", "1/1000000000000000000"},
        {"2e-19", "1/5000000000000000000"},      // the factor 2 cancels one of the denominator
        {"1e-19", Zuvielfuer64Bit},
        {"1e-99999999999999999999999", Zuvielfuer64Bit},
        {"0,p3e-18", "1/3000000000000000000"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Genau(f.Text), f.Erwartet) << f.Text;
        // The exact readers of every base agree in base 10, and the window's reader takes no exponent.
        EXPECT_EQ(Ausgang([&] { return Wert(AusBasis(f.Text, 10)); }), f.Erwartet) << f.Text;
        EXPECT_EQ(Ausgang([&] { return Wert(LiesDezimal(f.Text, 10).Wert); }), f.Erwartet) << f.Text;
    }
}

TEST(Exponent, NamesTheCharacterThatDoesNotBelong)
{
    const struct {
        const char* Text;
        const char* Meldung;
    } faelle[] = {
        {"1e", "keine Dezimalzahl: Ziffer fehlt an Position 3"},
        {"1e+", "keine Dezimalzahl: Ziffer fehlt an Position 4"},
        {"e3", "keine Dezimalzahl: unerwartetes Zeichen an Position 1"},
        {",e3", "keine Dezimalzahl: unerwartetes Zeichen an Position 2"},
        {"1e+-3", "keine Dezimalzahl: unerwartetes Zeichen an Position 4"},
        {"1e3,5", "keine Dezimalzahl: unerwartetes Zeichen an Position 4"},
        {"1e3e3", "keine Dezimalzahl: unerwartetes Zeichen an Position 4"},
        {"1,5pe3", "keine Dezimalzahl: unerwartetes Zeichen an Position 5"},
        {"1 e3", "keine Dezimalzahl: unerwartetes Zeichen an Position 2"},
    };
    for (const auto& f : faelle) {
        EXPECT_TRUE(Wirft<ESyntaxException>([&] { DeziZuBruchGenau(f.Text); }, f.Meldung)) << f.Text;
    }
}

TEST(Exponent, InOtherBasesEIsADigit)
{
    EXPECT_EQ(AusBasis("1E", 16), (TBruch{30, 1}));
    EXPECT_EQ(AusBasis("1e3", 16), (TBruch{0x1e3, 1}));
    EXPECT_EQ(AusBasis("0,pE", 15), (TBruch{1, 1}));
    EXPECT_TRUE(Wirft<ESyntaxException>([] { AusBasis("1e3", 8); },
                                        "keine Zahl zur Basis 8: „e“ an Position 2 ist keine Ziffer dieser Basis"));
}

// Random digits, periods and exponents against the rational reference.
TEST(Exponent, AgreesWithExactRationalArithmetic)
{
    std::mt19937_64 zufall(20261217);
    const auto ziffern = [&](std::size_t hoechstens) {
        std::string z(zufall() % (hoechstens + 1), '0');
        for (char& c : z) {
            c = static_cast<char>('0' + zufall() % 10);
        }
        return z;
    };
    for (int i = 0; i < 20000; ++i) {
        const bool negativ = zufall() % 2 == 0;
        std::string ganz = ziffern(6);
        const std::string vor = ziffern(6);
        const std::string periode = zufall() % 3 == 0 ? ziffern(3) : "";
        if (ganz.empty() && vor.empty()) {
            ganz = "0";
        }
        const int exponent = static_cast<int>(zufall() % 41) - 20;
        std::string text = (negativ ? "-" : "") + ganz;
        if (!vor.empty() || !periode.empty()) {
            text += zufall() % 2 == 0 ? "," : ".";
            text += vor;
            text += periode.empty() ? "" : "p" + periode;
        }
        text += (zufall() % 2 == 0 ? "e" : "E") + std::to_string(exponent);
        EXPECT_EQ(Genau(text), Referenz(negativ, ganz, vor, periode, exponent)) << text;
    }
}

// The digits stand for an interval, and the exponent scales it: "1,23e-5"
// rounded is [1,225e-5, 1,235e-5), as if the comma had been moved by hand.
TEST(Exponent, ScalesTheIntervalTheDigitsStandFor)
{
    const std::optional<TSuchintervall> klein = Suchintervall("1,23e-5", TLesart::Gerundet);
    ASSERT_TRUE(klein);
    EXPECT_EQ(klein->Von.Text(), "0,00001225");
    EXPECT_EQ(klein->Bis.Text(), "0,00001235");
    EXPECT_EQ(EinfachsterBruch("1,23e-5", TLesart::Gerundet), EinfachsterBruch("0,0000123", TLesart::Gerundet));
    // Moved past the comma the interval is wider than a unit: its ends
    // scaled, and the integer the digits make is the simplest fraction.
    const std::optional<TSuchintervall> gross = Suchintervall("-1,5e3", TLesart::Gerundet);
    ASSERT_TRUE(gross);
    EXPECT_EQ(gross->Von.Text(), "-1550");
    EXPECT_EQ(gross->Bis.Text(), "-1450");
    EXPECT_EQ(EinfachsterBruch("-1,5e3", TLesart::Gerundet), (TBruch{-1500, 1}));
    EXPECT_EQ(EinfachsterBruch("0,333e1", TLesart::Gerundet), (TBruch{10, 3}));
    EXPECT_TRUE(Wirft<EIntOverflow>([] { EinfachsterBruch("1e-40", TLesart::Abgeschnitten); }, "Arithmetic overflow"));
    EXPECT_TRUE(Wirft<EIntOverflow>([] { EinfachsterBruch("1e-9999999999999999999999", TLesart::Gerundet); },
                                    "Arithmetic overflow"));
    EXPECT_TRUE(Wirft<EZahlZuGross>([] { EinfachsterBruch("1e9999999999999999999999", TLesart::Abgeschnitten); },
                                    "Arithmetic overflow"));

    std::mt19937_64 zufall(38);
    for (int i = 0; i < 3000; ++i) {
        std::string text = zufall() % 2 == 0 ? "-" : "";
        text += std::to_string(zufall() % 1000) + "," + std::to_string(1 + zufall() % 99999);
        text += "e" + std::to_string(static_cast<int>(zufall() % 31) - 25);
        const std::optional<std::string> verschoben = referenz::OhneExponent(text);
        ASSERT_TRUE(verschoben) << text;
        for (const TLesart lesart : {TLesart::Gerundet, TLesart::Abgeschnitten}) {
            const auto lies = [&](const std::string& t) { return Wert(EinfachsterBruch(t, lesart)); };
            const int hoch = std::stoi(text.substr(text.find('e') + 1));
            const std::string gelesen = Ausgang([&] { return lies(text); });
            if (hoch <= 0) {
                EXPECT_EQ(gelesen, Ausgang([&] { return lies(*verschoben); })) << text;
            }
            if (gelesen.rfind("raised", 0) == 0) {
                continue;  // no interval is explained where no fraction was found
            }
            const std::optional<TSuchintervall> s = Suchintervall(text, lesart);
            ASSERT_TRUE(s) << text;
            // The ends are those of the digits as written, moved as the digits are.
            const std::string mantisse = text.substr(0, text.find('e'));  // the ends' digits stand in it
            const std::optional<TSuchintervall> m = Suchintervall(mantisse, lesart);
            EXPECT_EQ(s->Von.Text(), referenz::OhneExponent(m->Von.Text() + text.substr(text.find('e')))) << text;
            EXPECT_EQ(s->Bis.Text(), referenz::OhneExponent(m->Bis.Text() + text.substr(text.find('e')))) << text;
        }
    }
}
