// Expansions in bases 2 to 36 both ways, their lengths and any digit:
// examples, rejects, and properties against long division in the base.

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

#include "core/schreiben/basisziffern.h"
#include "core/quotiva.h"
#include "faelle/faelle.h"
#include "fehlererwartung.h"
#include "referenz.h"

using namespace quotiva;

namespace {

using referenz::U128;

// Values from 10 up become capital letters, so 10 is 'A' and 35 is 'Z'. There is no range check;
// callers pass remainders or quotients below a base of at most 36.
char Zeichen(unsigned w)
{
    return static_cast<char>(w < 10 ? '0' + w : 'A' + (w - 10));
}

// |z| / n in base b by long division in 128 bits: integer part and the
// first `anzahl` digits, and pre-period and period by watching remainders.
std::string Ganz(std::uint64_t w, unsigned b)
{
    std::string s;
    // The body runs once even for 0, so a zero integer part is written "0" and not as an empty
    // string.
    do {
        // The remainders come lowest digit first, so each goes in at the front: 10 in base 2
        // yields 0, 1, 0, 1 and becomes "1010".
        s.insert(s.begin(), Zeichen(static_cast<unsigned>(w % b)));
        w /= b;
    } while (w != 0);
    return s;
}

// Needs r < n, otherwise p / n could exceed a single digit. For 1/7 in base 10: 10 / 7 writes 1
// and leaves 3, 30 / 7 writes 4 and leaves 2, and so on.
std::string Nachkomma(std::uint64_t r, std::uint64_t n, unsigned b, std::size_t anzahl)
{
    std::string s;
    for (std::size_t i = 0; i < anzahl; ++i) {
        // The remainder can have up to 63 bits, so its product with the base may not fit in 64
        // bits.
        const U128 p = static_cast<U128>(r) * b;
        s += Zeichen(static_cast<unsigned>(p / n));
        r = static_cast<std::uint64_t>(p % n);
    }
    return s;
}

// Repacks the reference's two lengths as a TBasisLaengen so that they compare directly with what
// LaengenInBasis returns. Callers pass r already taken modulo n.
TBasisLaengen Brutal(std::uint64_t r, std::uint64_t n, unsigned b)
{
    const referenz::Perioden p = referenz::Brutal(r, n, static_cast<unsigned>(b));
    return {static_cast<std::uint64_t>(p.vorperiode), static_cast<std::uint64_t>(p.periode)};
}

TEST(InBasis, WritesTheProgramsShapeInAnyBase)
{
    // Each row holds numerator, denominator, base and the expected text.
    for (const faelle::TZeile& f : faelle::Lies("basen.tsv")) {
        SCOPED_TRACE(f[0] + "/" + f[1] + " base " + f[2]);
        const TBruch b{std::stoll(f[0]), std::stoll(f[1])};
        EXPECT_EQ(InBasis(b, std::stoi(f[2])), f[3]);
        // Reading back can only give lowest terms, so a row with an unreduced fraction is compared
        // after Kuerzen.
        EXPECT_EQ(AusBasis(f[3], std::stoi(f[2])), Kuerzen(b));
    }
}

TEST(AusBasis, ReadsEitherCaseAndExactly)
{
    // Fifteen and fifteen sixteenths: 15 + 15/16 = 255/16.
    EXPECT_EQ(AusBasis("f,f", 16), (TBruch{255, 16}));
    // A one-digit period stands over basis - 1, so this is 5/15 = 1/3.
    EXPECT_EQ(AusBasis("0.p5", 16), (TBruch{1, 3}));
    EXPECT_EQ(AusBasis("-,1", 2), (TBruch{-1, 2}));
    EXPECT_EQ(AusBasis("0,p1", 2), (TBruch{1, 1}));  // a period of the highest digit
    // 1/16 plus a period of the highest digit, which adds one more sixteenth: 2/16 = 1/8.
    EXPECT_EQ(AusBasis("0,1pF", 16), (TBruch{1, 8}));
    // In base 36 the capital P is the digit 25 while the small p marks the period: 25 + 25/35 =
    // 180/7.
    EXPECT_EQ(AusBasis("P,pP", 36), (TBruch{180, 7}));
    // The magnitude 2^63 fits only with the minus sign.
    EXPECT_EQ(AusBasis("-8000000000000000", 16), (TBruch{Min, 1}));
    // A leading "+", and a point that ends the text after integer digits.
    EXPECT_EQ(AusBasis("+A,8", 16), (TBruch{21, 2}));
    EXPECT_EQ(AusBasis("A.", 16), (TBruch{10, 1}));
    EXPECT_EQ(AusBasis("-101,", 2), (TBruch{-5, 1}));
    // Sixty-three ones are 2^63 - 1, the largest value that fits; the next line does the same for
    // the denominator with 2^-62.
    EXPECT_EQ(AusBasis(std::string(63, '1'), 2), (TBruch{Max, 1}));
    EXPECT_EQ(AusBasis("0," + std::string(61, '0') + "1", 2), (TBruch{1, std::int64_t{1} << 62}));
}

TEST(AusBasis, RefusesWhatDoesNotBelongOrFit)
{
    // A row gives the text, the base and the expected failure, which faelle::Erwartet checks
    // against the call.
    for (const faelle::TZeile& f : faelle::Lies("ausbasis_fehler.tsv")) {
        SCOPED_TRACE(f[0]);
        EXPECT_TRUE(faelle::Erwartet([&] { return AusBasis(f[0], std::stoi(f[1])); }, f[2]));
    }
    // Beyond the shared table: a period too long to write there.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { AusBasis("0,p" + std::string(300, '0') + "1", 3); }, "Arithmetic overflow"));
    // 1 and 37 lie directly outside the accepted range of 2 to 36; each of the four entry points
    // has to refuse all of these itself.
    for (const int basis : {0, 1, 37, -10}) {
        EXPECT_THROW(InBasis(TBruch{1, 3}, basis), std::invalid_argument);
        EXPECT_THROW(AusBasis("1", basis), std::invalid_argument);
        EXPECT_THROW(LaengenInBasis(TBruch{1, 3}, basis), std::invalid_argument);
        EXPECT_THROW(ZifferAn(TBruch{1, 3}, 1, basis), std::invalid_argument);
    }
    // Positions count from 1 after the comma, so there is no digit 0.
    EXPECT_THROW(ZifferAn(TBruch{1, 3}, 0), std::invalid_argument);
    // With a valid base, a zero denominator raises the arithmetic error and not the argument
    // error.
    EXPECT_THROW(InBasis(TBruch{1, 0}, 2), EDivByZero);
}

// Base 10 is the program's own notation, read as DeziZuBruch reads it.
TEST(InBasis, BaseTenIsTheProgramsNotation)
{
    // The fixed seed makes a failing run repeat exactly.
    std::mt19937_64 zufall(10);
    for (int i = 0; i < 5000; ++i) {
        const TBruch b{static_cast<std::int64_t>(zufall()), static_cast<std::int64_t>(zufall() % 100000) + 1};
        const std::string text = InBasis(b, 10);
        ASSERT_EQ(text, InSchreibweise(b, TSchreibweise::P));
        TBruch alt;
        // DeziZuBruch refuses long periods that AusBasis can still reduce. Such a text is skipped
        // here, after its spelling has already been compared.
        try {
            alt = DeziZuBruch(text);
        } catch (const Exception&) {
            continue;
        }
        ASSERT_EQ(AusBasis(text, 10), alt) << text;
    }
}

// Random fractions in random bases: the text is long division in the base,
// reads back, and its lengths are LaengenInBasis's and the brute force's.
TEST(InBasis, AgreesWithLongDivisionInTheBaseAndReadsBack)
{
    std::mt19937_64 zufall(36);
    for (int i = 0; i < 20000; ++i) {
        const int basis = static_cast<int>(zufall() % 35) + 2;
        // Even rounds use small denominators that brute force can walk through; odd rounds use odd
        // ones of up to 63 bits. The shift of at least 1 keeps the cast positive, and the | 1
        // rules out zero.
        const auto n = static_cast<std::int64_t>(i % 2 == 0 ? zufall() % 3000 + 1 : (zufall() >> (1 + zufall() % 63)) | 1);
        const auto z = static_cast<std::int64_t>(zufall() >> (zufall() % 64)) * (i % 3 == 0 ? -1 : 1);
        const TBruch b{z, n};
        SCOPED_TRACE(std::to_string(z) + "/" + std::to_string(n) + " base " + std::to_string(basis));
        const TBasisLaengen l = LaengenInBasis(b, basis);
        const TBruch g = Kuerzen(b);
        const auto nenner = static_cast<std::uint64_t>(g.Nenner);
        const std::uint64_t betrag = referenz::Betrag(g.Zaehler);
        // Brute force may need as many steps as the denominator is large, so it is limited to
        // small ones.
        if (nenner < 100000) {
            ASSERT_EQ(l, Brutal(betrag % nenner, nenner, static_cast<unsigned>(basis)));
        }
        // A period can be nearly as long as the denominator, far too long to write out. The
        // lengths above are checked before the round is left.
        if (l.Periode > 20000) {
            continue;
        }
        const std::string text = InBasis(b, basis);
        // Ganz sees only the magnitude, so the sign is put in front separately. That keeps it for
        // values such as -1/2, whose integer part is 0.
        std::string erwartet = (g.Zaehler < 0 ? "-" : "") + Ganz(betrag / nenner, static_cast<unsigned>(basis));
        // Pre-period and period are produced as one run and cut afterwards: 1/6 in base 10 has
        // lengths 1 and 1, its digits "16" become "1p6".
        const std::string ziffern =
            Nachkomma(betrag % nenner, nenner, static_cast<unsigned>(basis), l.Vorperiode + l.Periode);
        // A whole number has no digits here and must be written without a comma.
        if (!ziffern.empty()) {
            erwartet += "," + ziffern.substr(0, l.Vorperiode) + (l.Periode > 0 ? "p" + ziffern.substr(l.Vorperiode) : "");
        }
        ASSERT_EQ(text, erwartet);
        ASSERT_EQ(AusBasis(text, basis), g);
        // Lower-case letters read the same.
        std::string klein = text;
        for (char& c : klein) {
            // The capital P stays as it is: in bases above 25 it is a digit, and as a small letter
            // it would read as the period mark.
            c = c >= 'A' && c <= 'Z' && c != 'P' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        ASSERT_EQ(AusBasis(klein, basis), g);
    }
}

TEST(ZifferAn, IsTheWrittenDigitAtAnyPosition)
{
    std::mt19937_64 zufall(99);
    for (int i = 0; i < 5000; ++i) {
        const int basis = static_cast<int>(zufall() % 35) + 2;
        const auto n = static_cast<std::int64_t>((zufall() >> (1 + zufall() % 63)) | 1);
        const auto z = static_cast<std::int64_t>(zufall());
        const std::uint64_t betrag = referenz::Betrag(z);
        const auto nenner = static_cast<std::uint64_t>(n);
        // Only the first 300 digits are computed, since the period of such a denominator may be
        // enormous; the positions below stay within 1 to 300.
        const std::string ziffern = Nachkomma(betrag % nenner, nenner, static_cast<unsigned>(basis), 300);
        for (int k = 0; k < 5; ++k) {
            const std::uint64_t stelle = zufall() % 300 + 1;
            ASSERT_EQ(Zeichen(static_cast<unsigned>(ZifferAn(TBruch{z, n}, stelle, basis))), ziffern[stelle - 1])
                << z << "/" << n << " base " << basis << " position " << stelle;
        }
    }
    // Far out, through the period: the 10^18th digit of 1/7 is the 4th of 142857.
    EXPECT_EQ(ZifferAn(TBruch{1, 7}, 1000000000000000000), 8);
    // The sign has no effect on the digits. (2^64 - 2) mod 6 = 2 picks the third digit of 142857,
    // a 2.
    EXPECT_EQ(ZifferAn(TBruch{-1, 7}, UINT64_MAX), referenz::Nachkomma(1, 7, 6)[(UINT64_MAX - 1) % 6] - '0');
    // This period has 1000000 digits, so the position lies just before its end and cannot be
    // reached by a short cycle.
    EXPECT_EQ(ZifferAn(TBruch{1, 1240082341}, 999999), referenz::Nachkomma(1, 1240082341, 999999).back() - '0');
    EXPECT_EQ(ZifferAn(TBruch{1, 10}, 4, 2), 1);  // 0,0p0011: 0 0 0 1 1 0 0 1 1
    // Counting starts after the comma: 22/7 = 3,142857..., so the integer part 3 is not position
    // 1.
    EXPECT_EQ(ZifferAn(TBruch{22, 7}, 1), 1);
}

// A range of digits is the written digits there, whatever lies before it.
TEST(SchreibeZiffern, IsTheWrittenDigitsFromAnyPosition)
{
    std::mt19937_64 zufall(98);
    // The digits may arrive in several pieces; they are joined so that the tests compare one
    // string.
    const auto ziffernVonBis = [](TBruch b, std::uint64_t von, std::uint64_t bis, int basis) {
        std::string text;
        SchreibeZiffern(b, von, bis, basis, [&](std::string_view stueck) { text += stueck; });
        return text;
    };
    for (int i = 0; i < 3000; ++i) {
        const int basis = static_cast<int>(zufall() % 35) + 2;
        const auto n = static_cast<std::int64_t>((zufall() >> (1 + zufall() % 63)) | 1);
        const auto z = static_cast<std::int64_t>(zufall());
        const auto nenner = static_cast<std::uint64_t>(n);
        const std::string ziffern = Nachkomma(referenz::Betrag(z) % nenner, nenner, static_cast<unsigned>(basis), 300);
        const std::uint64_t von = zufall() % 300 + 1;
        // von is at most 300, so the modulus is at least 1 and bis never passes the 300 reference
        // digits.
        const std::uint64_t bis = von + zufall() % (301 - von);
        // Both ends are included and count from 1, hence the index von - 1 and the length bis -
        // von + 1.
        ASSERT_EQ(ziffernVonBis(TBruch{z, n}, von, bis, basis), ziffern.substr(von - 1, bis - von + 1))
            << z << "/" << n << " base " << basis << " positions " << von << "-" << bis;
    }
    // The twelve digits run across the end of the first period at position 1000000 and into its
    // repetition.
    EXPECT_EQ(ziffernVonBis(TBruch{1, 1240082341}, 999999, 1000010, 10),
              referenz::Nachkomma(1, 1240082341, 1000010).substr(999998));
    EXPECT_EQ(ziffernVonBis(TBruch{-1, 7}, UINT64_MAX - 5, UINT64_MAX, 10), "857142");  // (2^64 - 7) mod 6 = 3
    EXPECT_EQ(ziffernVonBis(TBruch{1, 10}, 1, 9, 2), "000110011");
    // More than one block, and the single digit of ZifferAn.
    const std::string lang = ziffernVonBis(TBruch{1, 999983}, 5, 200004, 10);
    EXPECT_EQ(lang, referenz::Nachkomma(1, 999983, 200004).substr(4));
    EXPECT_EQ(ziffernVonBis(TBruch{1, 7}, 1000000000000000000, 1000000000000000000, 10), "8");
    // Position 0, an end before the start and a base above 36 are each refused.
    EXPECT_THROW(ziffernVonBis(TBruch{1, 3}, 0, 1, 10), std::invalid_argument);
    EXPECT_THROW(ziffernVonBis(TBruch{1, 3}, 5, 4, 10), std::invalid_argument);
    EXPECT_THROW(ziffernVonBis(TBruch{1, 3}, 1, 1, 37), std::invalid_argument);
}

TEST(BasisZiffern, BlocksAreDigitByDigit)
{
    std::mt19937_64 zufall(64);
    for (int i = 0; i < 3000; ++i) {
        const int basis = static_cast<int>(zufall() % 35) + 2;
        const std::uint64_t n = (zufall() >> (1 + zufall() % 63)) | 1;
        // The remainder must be below n, as in the reference.
        const std::uint64_t r = zufall() % n;
        const std::size_t anzahl = zufall() % 400;
        TBasisZiffern folge(r, n, basis);
        // The filler is no digit in any base, so a position left unwritten shows up in the
        // comparison.
        std::string text(anzahl, '?');
        folge.Schreibe(text.data(), anzahl);
        ASSERT_EQ(text, Nachkomma(r, n, static_cast<unsigned>(basis), anzahl)) << r << "/" << n << " base " << basis;
        std::uint64_t rest = r;
        for (std::size_t k = 0; k < anzahl; ++k) {
            rest = static_cast<std::uint64_t>(static_cast<U128>(rest) * static_cast<unsigned>(basis) % n);
        }
        // Rest has to be the remainder after exactly `anzahl` steps, which is r itself when
        // `anzahl` is 0. It is checked apart from the text because block-wise writing could give
        // right digits and still leave a wrong remainder.
        ASSERT_EQ(folge.Rest(), rest);
    }
}

}  // namespace
