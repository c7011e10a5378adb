// The simplest fraction behind rounded or cut digits: the examples people
// bring, both readings, signs, integers, the overflow boundary, long texts,
// a brute-force search for short texts, and the window's approximation read
// back.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <map>
#include <numeric>
#include <random>
#include <string>

#include "core/quotiva.h"
#include "faelle/faelle.h"
#include "fehlererwartung.h"
#include "referenz.h"
#include "zufallsbruch.h"

using namespace quotiva;

namespace {

using referenz::U128;
constexpr TLesart G = TLesart::Gerundet;
constexpr TLesart A = TLesart::Abgeschnitten;

struct Fall {
    std::string text;
    TLesart lesart;
    TBruch bruch;
};

TEST(EinfachsterBruch, FindsTheFractionBehindTheDigits)
{
    for (const faelle::TZeile& f : faelle::Lies("einfachsterbruch.tsv")) {
        SCOPED_TRACE("text \"" + f[0] + "\" " + f[1]);
        EXPECT_TRUE(faelle::Erwartet([&] { return EinfachsterBruch(f[0], faelle::Lesart(f[1])); }, f[2]));
    }
}

TEST(EinfachsterBruch, OverflowsWhereTheSimplestFractionDoesNotFit)
{
    // Beyond the shared table: a text too long to write there.
    EXPECT_TRUE(Wirft<EIntOverflow>(
        [] { EinfachsterBruch("0," + referenz::Nachkomma(1, std::uint64_t{1} << 63U, 63), A); },
        "Arithmetic overflow"));
}

// The interval a text stands for, exactly: for k fractional digits and the
// digits D as an integer, a fraction p/q of magnitude lies in it when
// (2D - 1) q <= 2 p 10^k < (2D + 1) q (rounded half up) or
// D q <= p 10^k < (D + 1) q (cut), in 128 bits for short texts.
bool ImIntervall(U128 d, int k, TLesart lesart, U128 p, U128 q)
{
    U128 zehn = 1;
    for (int i = 0; i < k; ++i) {
        zehn *= 10;
    }
    if (lesart == TLesart::Gerundet) {
        return (2 * d - 1) * q <= 2 * p * zehn && 2 * p * zehn < (2 * d + 1) * q;
    }
    return d * q <= p * zehn && p * zehn < (d + 1) * q;
}

TEST(EinfachsterBruch, AgreesWithTryingEveryDenominatorForShortTexts)
{
    std::mt19937_64 zufall(1667);
    for (int i = 0; i < 20000; ++i) {
        const int k = static_cast<int>(zufall() % 6);
        const std::uint64_t ganz = zufall() % 4 == 0 ? zufall() % 1000 : 0;
        std::string nachkomma;
        for (int j = 0; j < k; ++j) {
            nachkomma += static_cast<char>('0' + zufall() % 10);
        }
        const bool negativ = zufall() % 3 == 0;
        const TLesart lesart = zufall() % 2 == 0 ? G : A;
        const std::string text = (negativ ? "-" : "") + std::to_string(ganz) + (k > 0 ? "," + nachkomma : "");
        U128 d = ganz;
        for (const char c : nachkomma) {
            d = d * 10 + static_cast<unsigned>(c - '0');
        }
        SCOPED_TRACE("text \"" + text + (lesart == G ? "\" gerundet" : "\" abgeschnitten"));
        const TBruch b = EinfachsterBruch(text, lesart);
        // The brute force: the first q with a fitting p. Zero lies in the
        // interval only where the digits are all zero.
        TBruch erwartet{0, 1};
        if (d != 0) {
            for (std::uint64_t q = 1;; ++q) {
                U128 zehn = 1;
                for (int j = 0; j < k; ++j) {
                    zehn *= 10;
                }
                // The candidates around d q / 10^k.
                const U128 mitte = d * q / zehn;
                bool gefunden = false;
                for (U128 p = mitte > 0 ? mitte - 1 : 0; p <= mitte + 1 && !gefunden; ++p) {
                    if (ImIntervall(d, k, lesart, p, q)) {
                        erwartet = TBruch{static_cast<std::int64_t>(p), static_cast<std::int64_t>(q)};
                        gefunden = true;
                    }
                }
                if (gefunden) {
                    break;
                }
            }
            if (negativ) {
                erwartet.Zaehler = -erwartet.Zaehler;
            }
        }
        ASSERT_EQ(b, erwartet);
    }
}

// The digits a calculator shows for p/q with k fractional digits: rounded
// half up (away from zero) or cut, by integer arithmetic on the fraction
// itself; no "-" before digits that are all zero.
std::string Angezeigt(std::int64_t p, std::int64_t q, int k, TLesart lesart)
{
    std::uint64_t zehn = 1;
    for (int i = 0; i < k; ++i) {
        zehn *= 10;
    }
    const std::uint64_t skaliert = referenz::Betrag(p) * zehn;
    const auto nenner = static_cast<std::uint64_t>(q);
    const std::uint64_t d = lesart == TLesart::Gerundet ? (2 * skaliert + nenner) / (2 * nenner) : skaliert / nenner;
    std::string nachkomma = std::to_string(d % zehn);
    nachkomma.insert(0, static_cast<std::size_t>(k) - (k > 0 ? nachkomma.size() : 0), '0');
    return (p < 0 && d != 0 ? "-" : "") + std::to_string(d / zehn) + (k > 0 ? "," + nachkomma : "");
}

// Every fraction with a small denominator written as a calculator would,
// denominators in increasing order: the first fraction that gives a text
// is the one with the smallest denominator among all that give it, and
// the search must find it, also where it lies on the interval's closed end
// (3/4 shows as 0,8, -3/4 as -0,8).
TEST(EinfachsterBruch, IsTheSimplestFractionThatShowsTheseDigits)
{
    for (const TLesart lesart : {G, A}) {
        for (int k = 0; k <= 3; ++k) {
            std::map<std::string, TBruch> zuerst;
            for (std::int64_t q = 1; q <= 150; ++q) {
                for (std::int64_t p = -3 * q; p <= 3 * q; ++p) {
                    if (std::gcd(p, q) == 1) {
                        zuerst.emplace(Angezeigt(p, q, k, lesart), TBruch{p, q});
                    }
                }
            }
            for (const auto& [text, bruch] : zuerst) {
                SCOPED_TRACE("text \"" + text + (lesart == G ? "\" gerundet" : "\" abgeschnitten"));
                ASSERT_EQ(EinfachsterBruch(text, lesart), bruch);
            }
        }
    }
}

// Long texts: cut digits of z/n from 38 on single out z/n, and so do
// correctly rounded ones; a million digits take no longer than linear time.
TEST(EinfachsterBruch, LongDigitsSingleOutTheirFraction)
{
    std::mt19937_64 zufall(38);
    for (int i = 0; i < 3000; ++i) {
        const std::uint64_t n = (zufall() >> (1 + zufall() % 62)) | 1;
        const std::uint64_t z = zufall() % n;
        const std::size_t k = 38 + zufall() % 200;
        const std::string ziffern = referenz::Nachkomma(z, n, k + 1);
        const TBruch b = Kuerzen(TBruch{static_cast<std::int64_t>(z), static_cast<std::int64_t>(n)});
        SCOPED_TRACE(std::to_string(z) + "/" + std::to_string(n) + " with " + std::to_string(k) + " digits");
        EXPECT_EQ(EinfachsterBruch("0," + ziffern.substr(0, k), A), b);
        EXPECT_EQ(EinfachsterBruch("-0," + ziffern.substr(0, k), A), (TBruch{-b.Zaehler, b.Nenner}));
        // Rounded half up; a tie at the cut cannot happen with a 64-bit denominator.
        std::string gerundet = ziffern.substr(0, k);
        if (ziffern[k] >= '5') {
            std::size_t j = k;
            while (j > 0 && gerundet[j - 1] == '9') {
                gerundet[--j] = '0';
            }
            if (j == 0) {
                continue;  // rounds up to 1
            }
            ++gerundet[j - 1];
        }
        EXPECT_EQ(EinfachsterBruch("0," + gerundet, G), b) << gerundet;
    }
    const std::string million = InSchreibweise(TBruch{1, 1240082341}, TSchreibweise::P);
    const std::string cut = "0," + million.substr(3);
    EXPECT_EQ(EinfachsterBruch(cut, A), (TBruch{1, 1240082341}));
    EXPECT_EQ(EinfachsterBruch("0," + std::string(2000, '3'), G), (TBruch{1, 3}));
    EXPECT_EQ(EinfachsterBruch("0," + std::string(2000, '3'), A), (TBruch{1, 3}));
    EXPECT_EQ(EinfachsterBruch("0,5" + std::string(100000, '0'), G), (TBruch{1, 2}));
    // Just below 1/2, by less than the last digit can say: nothing simple is there.
    for (const TLesart lesart : {G, A}) {
        EXPECT_TRUE(Wirft<EIntOverflow>([&] { EinfachsterBruch("0,4" + std::string(100000, '9'), lesart); },
                                        "Arithmetic overflow"));
    }
}

// What the window writes as its approximation, read back cut, gives the
// fraction whenever it has all 50 digits (from 38 digits on one candidate
// remains); a division that ended early is exact, and within the interval.
TEST(EinfachsterBruch, ReadsTheWindowsApproximationBack)
{
    std::mt19937_64 zufall(50);
    int voll = 0;
    for (int i = 0; i < 50000; ++i) {
        auto [z, n] = ZufallsBruch(zufall);
        if (n == 0) {
            continue;
        }
        if (zufall() % 2 == 0) {
            n = -n;
        }
        std::string approx;
        try {
            approx = DeziApprox(z, n, ApproxStellen);
        } catch (const EIntOverflow&) {
            continue;
        }
        const std::size_t komma = approx.find(',');
        const std::size_t stellen = komma == std::string::npos ? 0 : approx.size() - komma - 1;
        SCOPED_TRACE(std::to_string(z) + "/" + std::to_string(n) + " -> " + approx);
        const TBruch gelesen = EinfachsterBruch(approx, A);
        if (stellen == 50) {
            ++voll;
            ASSERT_EQ(gelesen, Kuerzen(TBruch{z, n}));
        } else {
            ASSERT_EQ(DeziZuBruchGenau(approx), Kuerzen(TBruch{z, n}));
            ASSERT_LE(gelesen.Nenner, Kuerzen(TBruch{z, n}).Nenner);
        }
    }
    EXPECT_GT(voll, 20000);
}

TEST(EinfachsterBruch, WritesTheIntervalItSearches)
{
    struct Intervall {
        std::string text;
        TLesart lesart;
        std::string von, bis;
    };
    const Intervall faelle[] = {
        {"0,142857", G, "0,1428565", "0,1428575"},
        {"0,142857", A, "0,142857", "0,142858"},
        {"0,1", G, "0,05", "0,15"},
        {"0,1", A, "0,1", "0,2"},
        {"9,99", A, "9,99", "10,00"},
        {"-0,333", G, "-0,3335", "-0,3325"},
        {"-0,333", A, "-0,334", "-0,333"},
        {"7", G, "6,5", "7,5"},
        {"7", A, "7", "8"},
        {"0", G, "-0,5", "0,5"},
        {"-0,0", G, "-0,05", "0,05"},
        {"0,00", A, "0,00", "0,01"},
        {".5", A, "0,5", "0,6"},
        {"007,5", G, "7,45", "7,55"},
        // A text of 0 reads as 0 whatever its exponent; an end that the
        // exponent would take past what 64 bits hold keeps it as typed.
        {"0,0e99", A, "0,0", "0,1e99"},
        {"-0,00E-40", G, "-0,005E-40", "0,005E-40"},
        {"0,0e5", A, "0,0", "10000"},
    };
    for (const Intervall& f : faelle) {
        SCOPED_TRACE("text \"" + f.text + "\"");
        const auto intervall = Suchintervall(f.text, f.lesart);
        ASSERT_TRUE(intervall.has_value());
        EXPECT_EQ(intervall->Von.Text(), f.von);
        EXPECT_EQ(intervall->Bis.Text(), f.bis);
        // The magnitude's lower end belongs to it: -0,333 cut is (-0,334, -0,333].
        const bool negativ = f.text[0] == '-';
        EXPECT_EQ(intervall->VonEingeschlossen, !negativ);
        EXPECT_EQ(intervall->BisEingeschlossen, negativ);
    }
    EXPECT_FALSE(Suchintervall("0,1p6", G).has_value());
}

// Digits made of runs of 0s and 9s, where carries and borrows pass, and
// of other digits.
std::string Laeufe(std::mt19937_64& zufall, std::size_t anzahl)
{
    std::string ziffern;
    while (ziffern.size() < anzahl) {
        const char ziffer = "0912345678"[zufall() % 10 < 7 ? zufall() % 2 : zufall() % 10];
        ziffern.append(std::min<std::size_t>(anzahl - ziffern.size(), 1 + zufall() % 12), ziffer);
    }
    return ziffern;
}

// The ends are worked out character by character from the text's digits,
// never written out: they are those that long arithmetic on the whole
// digits gives, with every sign, carry, borrow and exponent, and a long
// text's sentence quotes the first and last 30 characters of those.
TEST(Suchintervall, EndsAreThoseOfLongArithmetic)
{
    const auto zitiert = [](const std::string& ende) {
        return ende.size() <= 60 ? ende : ende.substr(0, 30) + "…" + ende.substr(ende.size() - 30);
    };
    std::mt19937_64 zufall(1718);
    for (int i = 0; i < 20000; ++i) {
        const bool lang = i % 10 == 0;
        std::string text = std::string(zufall() % 3 == 0 ? "-" : zufall() % 5 == 0 ? "+" : "") +
                           Laeufe(zufall, zufall() % (lang && zufall() % 2 == 0 ? 200 : 4));
        // An exponent where the result's integer part stays below 10^20, as every exponent read has it.
        const bool exponent = text.find_first_of("0123456789") + 3 >= text.size() && zufall() % 3 == 0;
        if (text.empty() || text.back() == '-' || text.back() == '+' || zufall() % 4 != 0) {
            text += "," + Laeufe(zufall, 1 + zufall() % (lang ? 300 : 40));
        }
        if (exponent) {
            const int hoch = static_cast<int>(zufall() % 21) - 15;
            text += (zufall() % 2 == 0 ? "e" : "E") + std::string(hoch < 0 ? "-" : zufall() % 3 == 0 ? "+" : "") +
                    std::to_string(std::abs(hoch));
        }
        for (const TLesart lesart : {G, A}) {
            SCOPED_TRACE(text + (lesart == G ? " gerundet" : " abgeschnitten"));
            const referenz::Intervall erwartet = referenz::SuchintervallGanz(text, lesart == G);
            std::optional<TSuchintervall> s;
            ASSERT_NO_THROW(s = Suchintervall(text, lesart));
            ASSERT_TRUE(s.has_value());
            ASSERT_EQ(s->Von.Text(), erwartet.von);
            ASSERT_EQ(s->Bis.Text(), erwartet.bis);
            ASSERT_EQ(s->Von.size(), erwartet.von.size());
            if (lang) {
                const std::string satz = ErklaereSuche(text, lesart, TBruch{1, 3}, ',', 0).Text;
                ASSERT_NE(satz.find(" von " + zitiert(erwartet.von) + (text[0] == '-' ? " aus" : " ein") +
                                    "schließlich bis " + zitiert(erwartet.bis) + " "),
                          std::string::npos)
                    << satz;
            }
        }
    }
}

// A line of millions of digits: its ends, a carry or borrow passing every
// digit, are quoted without being written out.
TEST(Suchintervall, QuotesTheEndsOfMillionsOfDigits)
{
    const std::string neunen(5'000'000, '9');
    const std::string nullen(5'000'000, '0');
    // The first and last 30 characters around "…".
    const auto ende = [](const std::string& vorn, const std::string& hinten) {
        EXPECT_EQ(vorn.size(), 30U);
        EXPECT_EQ(hinten.size(), 30U);
        return vorn + "…" + hinten;
    };
    const auto n = [](std::size_t anzahl, char c) { return std::string(anzahl, c); };
    struct TFall {
        std::string text;
        TLesart lesart;
        std::string von, bis;
    };
    const TFall faelle[] = {
        {"0," + neunen, A, ende("0," + n(28, '9'), n(30, '9')), ende("1," + n(28, '0'), n(30, '0'))},
        {"-" + neunen + ",99", A, ende("-1" + n(28, '0'), n(27, '0') + ",00"),
         ende("-" + n(29, '9'), n(27, '9') + ",99")},
        {"1" + nullen + "e-5000001", G, ende("0,0" + n(27, '9'), n(29, '9') + "5"),
         ende("0,1" + n(27, '0'), n(29, '0') + "5")},
        {"0," + nullen, G, ende("-0," + n(27, '0'), n(29, '0') + "5"), ende("0," + n(28, '0'), n(29, '0') + "5")},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.text.substr(0, 10));
        const std::string satz = ErklaereSuche(f.text, f.lesart, TBruch{1, 1}, ',', 1000).Text;
        EXPECT_NE(satz.find(" von " + f.von + " "), std::string::npos) << satz;
        EXPECT_NE(satz.find(" bis " + f.bis + " "), std::string::npos) << satz;
    }
}

}  // namespace
