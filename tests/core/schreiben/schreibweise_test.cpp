// Other notations both ways, the whole expansion to a sink, and the round
// trip through DeziZuBruch.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/quotiva.h"
#include "faelle/faelle.h"
#include "fehlererwartung.h"
#include "referenz.h"

using namespace quotiva;

namespace {

// A combining mark follows the digit it covers, so the tests append O or M directly after a digit:
// "0,16" + O puts the bar over the 6 alone and reads as 0,1p6.
const std::string O = "\xCC\x85";  // U+0305 COMBINING OVERLINE
const std::string M = "\xCC\x84";  // U+0304 COMBINING MACRON

struct Form {
    TSchreibweise art;
    char zeichen;
    std::string text;
};

TEST(InSchreibweise, WritesEveryFormWithCommaAndPoint)
{
    // The columns of a row are numerator, denominator, name of the notation, decimal sign and
    // expected text. The row is also the trace, because a failure would otherwise not tell which
    // line of the table it came from.
    for (const faelle::TZeile& f : faelle::Lies("schreibweisen.tsv")) {
        SCOPED_TRACE(f[0] + "/" + f[1] + " " + f[2] + f[3]);
        // at(0) throws on an empty sign column, so a damaged row fails the test instead of passing
        // on some arbitrary character.
        EXPECT_EQ(InSchreibweise(TBruch{std::stoll(f[0]), std::stoll(f[1])}, faelle::Schreibweise(f[2]), f[3].at(0)),
                  f[4]);
    }
    // Beyond the shared table: a period written by the reference.
    EXPECT_EQ(InSchreibweise(TBruch{1, 1000000000000000001}, TSchreibweise::P),
              "0,p" + referenz::Nachkomma(1, 1000000000000000001, 36));
}

TEST(InSchreibweise, WritesTheWholePeriod)
{
    // 1/2017 has no pre-period and a period of 2016 digits, so everything after the comma stands
    // inside the brackets.
    const std::string lang = InSchreibweise(TBruch{1, 2017}, TSchreibweise::Klammern);
    EXPECT_EQ(lang, "0,(" + referenz::Nachkomma(1, 2017, 2016) + ")");
    // This period has exactly 1000000 digits, the longest that is still written. The size is those
    // digits plus the three characters "0.p".
    const std::string million = InSchreibweise(TBruch{1, 1240082341}, TSchreibweise::P, '.');
    EXPECT_EQ(million.size(), 1000003u);
    EXPECT_EQ(million, "0.p" + referenz::Nachkomma(1, 1240082341, 1000000));
}

TEST(InSchreibweise, RefusesWhatItCannotWrite)
{
    // Wirft compares the message as well as the type, so a changed limit or wording shows up here.
    EXPECT_TRUE(Wirft<EPeriodeZuLangException>([] { InSchreibweise(TBruch{1, 2000003}, TSchreibweise::P); },
                                               "Periode länger als 1000000 Stellen"));
    EXPECT_TRUE(Wirft<EDivByZero>([] { InSchreibweise(TBruch{1, 0}, TSchreibweise::P); }, "Division by zero"));
    // The magnitude of Min is 2^63, one more than the largest signed 64-bit value, so this
    // denominator cannot be made positive.
    EXPECT_TRUE(Wirft<EIntOverflow>([] { InSchreibweise(TBruch{1, Min}, TSchreibweise::LaTeX); }, "Arithmetic overflow"));
    EXPECT_THROW(InSchreibweise(TBruch{1, 3}, TSchreibweise::P, ';'), std::invalid_argument);
}

// The sink meets the program's notation in whatever pieces the writer hands
// it: fed one byte at a time, it writes what it writes for the whole text.
TEST(TSchreibweisenSenke, OneByteAtATimeWritesWhatTheWholeTextWrites)
{
    // Each call builds a fresh sink, since a sink carries state from one piece to the next. The
    // text is declared before the sink that writes into it by reference, and so outlives it.
    const auto schreibe = [](TSchreibweise art, char zeichen, const std::string& eigene, bool einzeln) {
        std::string text;
        TSchreibweisenSenke senke(art, zeichen, [&](std::string_view stueck) { text += stueck; });
        if (einzeln) {
            for (const char c : eigene) {
                // The view covers the loop variable and is valid only during this call, so the
                // sink has to use or copy the byte before it returns.
                senke(std::string_view(&c, 1));
            }
        } else {
            senke(eigene);
        }
        // Only Ende tells the sink that no more digits follow. A closing bracket, as in 0,1(6),
        // depends on that, so the text is complete only after this call.
        senke.Ende();
        return text;
    };
    // The cases differ in shape: 1/6 has a pre-period and a period, 1/8 ends, 5/1 has no decimal
    // sign, -1/3 has a sign before a zero integer part, and 7/12 = 0,58p3 has two digits before
    // the period.
    const TBruch brueche[] = {{1, 6}, {-22, 7}, {1, 8}, {5, 1}, {-1, 3}, {1, 2017}, {7, 12}};
    for (const TBruch b : brueche) {
        const std::string eigene = InSchreibweise(b, TSchreibweise::P);
        for (const TSchreibweise art :
             {TSchreibweise::P, TSchreibweise::Klammern, TSchreibweise::Ueberstrich, TSchreibweise::LaTeX}) {
            for (const char zeichen : {',', '.'}) {
                // The trace is cut to 30 characters because the text of 1/2017 runs to more than
                // 2000.
                SCOPED_TRACE(eigene.substr(0, 30) + " " + std::to_string(static_cast<int>(art)) + zeichen);
                const std::string ganz = schreibe(art, zeichen, eigene, false);
                EXPECT_EQ(schreibe(art, zeichen, eigene, true), ganz);
                // Comparing with InSchreibweise as well keeps the test from passing when both ways
                // of feeding the sink are wrong in the same manner.
                EXPECT_EQ(ganz, InSchreibweise(b, art, zeichen));
            }
        }
    }
}

// The whole text is composed on its own, not through the sink: for every
// form and sign it is the streamed expansion rewritten by the sink, which
// the long-division test below checks digit by digit. Denominators with
// factors 2 and 5, long periods, both signs and the extremes included.
TEST(InSchreibweise, IsTheStreamedExpansionInEveryForm)
{
    const auto gestreamt = [](TBruch b, TSchreibweise art, char zeichen) {
        std::string text;
        TSchreibweisenSenke form(art, zeichen, [&](std::string_view stueck) { text += stueck; });
        // The lambda passes the pieces on by reference, so the sink that collects them is the same
        // one that Ende closes. The empty third argument means no progress callback, and the limit
        // is given explicitly because the default one is larger.
        SchreibeEntwicklung(b, [&](std::string_view stueck) { form(stueck); }, {}, MaxSchreibweisePeriode);
        form.Ende();
        return text;
    };
    std::mt19937_64 zufall(32);
    // Chosen by hand are zero, the extremes as integers and over 3 and 7, zeros right after the
    // comma (-1/80 = -0,0125), and 262148 = 4 · 65537, which joins a pre-period of two digits to a
    // long period.
    std::vector<TBruch> brueche = {{0, 1}, {Max, 1}, {Min, 1}, {Min, 3}, {Max, 7}, {-1, 80}, {3, 1250}, {1, 2017}, {-5, 262148}};
    for (int i = 0; i < 600; ++i) {
        // The product binds tighter than the shift, so the shift is 0 to 3 and is 0 whenever
        // either draw is 0. The denominator stays at or below 40000 · 8 = 320000, and as a period
        // is shorter than its denominator, the limit of 1000000 is not reached.
        const auto n = static_cast<std::int64_t>(zufall() % 40000 + 1) << (zufall() % 4) * (zufall() % 2);
        // Shifting by 0 to 63 bits gives numerators of every size instead of almost only huge
        // ones. Unshifted draws with the top bit set turn negative in the cast.
        brueche.push_back({static_cast<std::int64_t>(zufall() >> (zufall() % 64)) * (i % 3 == 0 ? -1 : 1), n});
    }
    for (const TBruch b : brueche) {
        for (const TSchreibweise art :
             {TSchreibweise::P, TSchreibweise::Klammern, TSchreibweise::Ueberstrich, TSchreibweise::LaTeX}) {
            for (const char zeichen : {',', '.'}) {
                SCOPED_TRACE(testing::Message() << b.Zaehler << "/" << b.Nenner << " " << static_cast<int>(art) << zeichen);
                ASSERT_EQ(InSchreibweise(b, art, zeichen), gestreamt(b, art, zeichen));
            }
        }
    }
}

TEST(AusSchreibweise, ReadsEveryForm)
{
    struct Fall {
        std::string text;
        std::string notation;
    };
    // The reading changes the writing, not the value's digits: zeros stay, as in 007,0500 and
    // 12,00p0, and nothing is reduced. A missing integer part becomes 0, and \overline or \bar
    // without braces covers a single digit.
    const Fall faelle[] = {
        {"0,1p6", "0,1p6"},
        {"0.1(6)", "0,1p6"},
        {"0,16" + O, "0,1p6"},
        {"0,16" + M, "0,1p6"},
        {"0,1" + O + "6" + O, "0,p16"},
        {"0{,}1\\overline{6}", "0,1p6"},
        {"0.1\\overline{6}", "0,1p6"},
        {"$0.\\overline{3}$", "0,p3"},
        {"$0{,}\\overline3$", "0,p3"},
        {"0,1\\bar{6}", "0,1p6"},
        {"0,1\\bar6", "0,1p6"},
        {"-3,(142857)", "-3,p142857"},
        {"-3.p142857", "-3,p142857"},
        {".5", "0,5"},
        {",(3)", "0,p3"},
        {"-.25", "-0,25"},
        {"0,125", "0,125"},
        {"007,0500", "007,0500"},
        {" \t0,1(6)\t ", "0,1p6"},
        {" $ 0.5 $ ", "0,5"},
        {"7", "7"},
        {"-007", "-007"},
        {"12,00(0)", "12,00p0"},
        // A line from a saved file, the minus sign of typeset text, blanks
        // LaTeX ignores, and the other math delimiters.
        {"0,1p6\n", "0,1p6"},
        {"-3,p142857\r\n", "-3,p142857"},
        {"\xE2\x88\x92" "3,(142857)", "-3,p142857"},
        {"\xE2\x88\x92" "7", "-7"},
        {"0,1 \\overline{6}", "0,1p6"},
        {"0.1\\overline 6", "0,1p6"},
        {"0,1 \\bar {6}", "0,1p6"},
        {"\\(0.\\overline{3}\\)", "0,p3"},
        {"\\[ -0{,}1\\overline{6} \\]", "-0,1p6"},
        // A leading "+"; a decimal sign that ends the text leaves the integer.
        {"+0,5", "0,5"},
        {"+33.3(3)", "33,3p3"},
        {"+,p3", "0,p3"},
        {"$+0{,}1\\overline{6}$", "0,1p6"},
        {"123.", "123"},
        {"5,", "5"},
        {"0,", "0"},
        {"-5.", "-5"},
        {"+5{,}", "5"},
        {" 123. ", "123"},
        {"$123.$", "123"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(AusSchreibweise(f.text), std::optional<std::string>(f.notation)) << f.text;
    }
}

TEST(AusSchreibweise, RefusesEverythingElse)
{
    // Several of these are one step from an accepted text: a second line break, a digit after the
    // barred ones, a bar with no digit under it, a capital P, an opened $ that is not closed, or
    // \overline 66, where the second 6 would stand after the period.
    const std::string faelle[] = {"",      "-",          "+",           ",",           ".",       "-.",
                                  "+,",    "+-5",        "-+5",         "++5",         "5,x",     "0,(",     "0,1(6",
                                  "0,1)6(", "\\overline{}", "0,\\overline{}", "1,2(3)4", "0, 5",
                                  "0,5,5", "0.5.5",      "0,5p",        "0,p",         "0,()",    "$0,5",
                                  "0,1p6p", "0,1(6)(6)", "0,\\overline{12", "0,\\overline12", "$0x1F$", "1 000",
                                  "0,1" + O + "6", "0," + O, "0,1p" + O, "abc", "0,1P6", "--1", "1-",
                                  "0,1\\overline{6}x", "0,1\\overline 66", "$$", "0,1p6\n\n", "\\(0,5", "0,5\\)", "0,1(6) "  + std::string("x")};
    for (const std::string& f : faelle) {
        EXPECT_EQ(AusSchreibweise(f), std::nullopt) << f;
    }
}

// Only a text with a character no form has is given up early; every
// beginning of a text the forms write may still become one.
TEST(AusSchreibweise, KnowsEarlyWhatCannotBeginAForm)
{
    const std::string texte[] = {"0,1p6", "-0.1(6)", "0,16" + O, "0,16" + M, "$0{,}1\\overline{6}$",
                                 "\\(0,1\\bar 6\\)", "\\[ 0.\\overline{3} \\]", "\xE2\x88\x92" "3,p142857", "+123.\r\n"};
    for (const std::string& text : texte) {
        // Both ends count: k = 0 is the empty text and k = size the whole one. The cuts also fall
        // inside \overline and between the bytes of the minus sign or a bar, where the rest may
        // still arrive.
        for (std::size_t k = 0; k <= text.size(); ++k) {
            EXPECT_TRUE(KannSchreibweiseBeginnen(text.substr(0, k))) << text.substr(0, k);
        }
    }
    // Some entries go wrong late: \overlime and \bat leave the command names at their last
    // letters, and two byte sequences differ from the typeset minus or from a bar only in the last
    // byte.
    const std::string nie[] = {"x",   "0,1x", "0,1\\overlime{6}", "0,1\\bat", "a", "0,5" + std::string(100, 'a'),
                               "0,1\xCC\x86", "\xE2\x88\x93", "0,1P6", "1/2", "#", "\xFF"};
    for (const std::string& text : nie) {
        EXPECT_FALSE(KannSchreibweiseBeginnen(text)) << text;
    }
    // "\\bar" may still follow.
    EXPECT_TRUE(KannSchreibweiseBeginnen("0,1\\b"));
    // A single backslash may still become \overline, \bar or a closing math delimiter.
    EXPECT_TRUE(KannSchreibweiseBeginnen("0,1\\"));
}

// Whatever InSchreibweise writes reads back to the reduced fraction, where
// DeziZuBruch can read the notation in 64 bits at all.
TEST(Schreibweise, RoundTripThroughDeziZuBruch)
{
    std::mt19937_64 zufall(30);
    int gelesen = 0;
    for (int i = 0; i < 4000; ++i) {
        const auto n = static_cast<std::int64_t>(zufall() % 100000 + 1);
        const auto z = static_cast<std::int64_t>(zufall() >> (zufall() % 64)) * (i % 2 == 0 ? 1 : -1);
        const TBruch b{z, n};
        for (const TSchreibweise art :
             {TSchreibweise::P, TSchreibweise::Klammern, TSchreibweise::Ueberstrich, TSchreibweise::LaTeX}) {
            for (const char zeichen : {',', '.'}) {
                const std::string text = InSchreibweise(b, art, zeichen);
                const std::optional<std::string> notation = AusSchreibweise(text);
                ASSERT_TRUE(notation.has_value()) << text;
                // The digit groups must fit 64 bits for the notation to be read back. The integer
                // -2^63 is left out too, since its magnitude has no positive signed 64-bit value.
                if (referenz::GruppenPassen(referenz::Zerlege(*notation)) && !(Kuerzen(b) == TBruch{Min, 1})) {
                    // The drawn fraction need not be in lowest terms, so the comparison is with
                    // its reduced form: 2/6 is written 0,p3 and comes back as 1/3.
                    EXPECT_EQ(DeziZuBruch(*notation), Kuerzen(b)) << text;
                    ++gelesen;
                }
            }
        }
    }
    // The condition above could quietly skip everything, so the comparisons are counted. A
    // fraction gives at most 8, four forms times two signs, so more than 125 fractions must have
    // been read back.
    EXPECT_GT(gelesen, 1000);
}

TEST(SchreibeEntwicklung, MatchesDigitByDigitLongDivision)
{
    std::mt19937_64 zufall(31);
    for (int i = 0; i < 2000; ++i) {
        // The first half draws denominators up to 30000. The second shifts by 44 to 63 bits, which
        // leaves at most 20 bits and mixes tiny denominators with ones up to 2^20.
        const std::int64_t n = i < 1000 ? static_cast<std::int64_t>(zufall() % 30000 + 1)
                                        : static_cast<std::int64_t>(zufall() >> (zufall() % 20 + 44)) + 1;
        const auto z = static_cast<std::int64_t>(zufall());
        SCOPED_TRACE(testing::Message() << z << "/" << n);
        const TPeriodenAnalyse a = AnalysiereBruch(TBruch{z, n});
        // The reference divides digit by digit, and periods here could reach about a million
        // digits, so the longest are passed over.
        if (a.Periode > 200000) {
            continue;
        }
        std::string text;
        std::vector<std::uint64_t> stand;
        ASSERT_TRUE(SchreibeEntwicklung(
            TBruch{z, n}, [&](std::string_view s) { text += s; },
            [&](std::uint64_t geschrieben, std::uint64_t gesamt) {
                stand.push_back(geschrieben);
                // Returning false cancels the writing. A count above the total would therefore
                // make the call return false and fail the assertion around it.
                return geschrieben <= gesamt;
            }));
        const referenz::Zerlegt t = referenz::Zerlege(text);
        // The magnitude is taken unsigned because that of -2^63 does not fit a signed 64-bit
        // value.
        const std::uint64_t bz = referenz::Betrag(a.Gekuerzt.Zaehler);
        const auto bn = static_cast<std::uint64_t>(a.Gekuerzt.Nenner);
        EXPECT_EQ(t.negativ, a.Gekuerzt.Zaehler < 0);
        EXPECT_EQ(t.ganz, referenz::Dezimal(bz / bn));
        // The digits are compared joined, and the next check fixes where they are split. For 1/6
        // the joined text is 16, with one digit before the period.
        EXPECT_EQ(t.vorperiode + t.periode,
                  referenz::Nachkomma(bz, bn, static_cast<std::size_t>(a.Vorperiode) + a.Periode));
        EXPECT_EQ(t.vorperiode.size(), static_cast<std::size_t>(a.Vorperiode));
        EXPECT_EQ(t.periodeMarkiert, a.Periode > 0);
        EXPECT_FALSE(stand.empty());
        // The last report equals the total, which counts only digits after the decimal sign: 6 for
        // 22/7.
        EXPECT_EQ(stand.back(), static_cast<std::uint64_t>(a.Vorperiode) + a.Periode);
    }
}

TEST(SchreibeEntwicklung, ProgressCanCancelAndLimitsAreKept)
{
    std::string text;
    int aufrufe = 0;
    EXPECT_FALSE(SchreibeEntwicklung(
        TBruch{1, 1240082341}, [&](std::string_view s) { text += s; },
        [&](std::uint64_t, std::uint64_t gesamt) {
            EXPECT_EQ(gesamt, 1000000u);
            // The third call returns false. That the count is still 3 afterwards shows that the
            // callback is not asked again once it has refused.
            return ++aufrufe < 3;
        }));
    EXPECT_EQ(aufrufe, 3);
    // Cancelling leaves the sink with the digits handed out so far, fewer than the full million.
    EXPECT_LT(text.size(), 1000000u);

    // One flag serves both refusals: the period length has to be checked before the first piece
    // goes out, so that a sink such as a file is not left half written.
    bool geschrieben = false;
    EXPECT_TRUE(Wirft<EPeriodeZuLangException>(
        [&] { SchreibeEntwicklung(TBruch{1, 9223372036854775783}, [&](std::string_view) { geschrieben = true; }); },
        "Periode länger als 100000000 Stellen"));
    EXPECT_TRUE(Wirft<EPeriodeZuLangException>(
        [&] { SchreibeEntwicklung(TBruch{1, 2017}, [&](std::string_view) { geschrieben = true; }, {}, 2000); },
        "Periode länger als 2000 Stellen"));
    EXPECT_FALSE(geschrieben);
}

}  // namespace
