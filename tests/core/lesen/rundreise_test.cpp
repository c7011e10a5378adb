// Every form the program writes reads back in its base: random fractions in
// every base from 2 to 36, every form, both decimal signs, written as
// quotiva-cli writes them and read as it reads them.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/quotiva.h"
#include "zufallsbruch.h"

using namespace quotiva;

namespace {

// The notation of `b` in the base and form, streamed as the writer streams it.
std::string Geschrieben(TBruch b, int basis, TSchreibweise form, char zeichen)
{
    std::string text;
    TSchreibweisenSenke senke(form, zeichen, [&](std::string_view stueck) { text += stueck; });
    SchreibeInBasis(b, basis, [&](std::string_view stueck) { senke(stueck); }, MaxSchreibweisePeriode);
    senke.Ende();
    return text;
}

}  // namespace

TEST(Rundreise, EveryFormReadsBackInEveryBase)
{
    std::mt19937_64 zufall(6);
    constexpr TSchreibweise Formen[] = {TSchreibweise::P, TSchreibweise::Klammern, TSchreibweise::Ueberstrich,
                                        TSchreibweise::LaTeX};
    int gelesen = 0;
    for (int i = 0; i < 400; ++i) {
        auto [z, n] = ZufallsBruch(zufall);
        if (n == 0) {
            continue;
        }
        // Small denominators too, whose periods are short and the pre-periods the rule.
        if (i % 2 == 0) {
            n = 1 + n % 1000;
            z %= 100000;
        }
        if (zufall() % 2 == 0 && z != INT64_MIN) {
            z = -z;
        }
        const TBruch b = Kuerzen(TBruch{z, n});
        for (int basis = 2; basis <= 36; ++basis) {
            if (LaengenInBasis(b, basis).Periode > 2000) {
                continue;  // the round trip of long periods is the exact reader's own test
            }
            for (const TSchreibweise form : Formen) {
                for (const char zeichen : {',', '.'}) {
                    const std::string text = Geschrieben(b, basis, form, zeichen);
                    SCOPED_TRACE(text + " in base " + std::to_string(basis));
                    EXPECT_EQ(LiesDezimal(text, basis).Wert, b);
                    ++gelesen;
                }
            }
        }
    }
    EXPECT_GT(gelesen, 20000);
}

// Lower-case letter digits in the other forms, as a person types them.
TEST(Rundreise, LetterDigitsInEitherCase)
{
    EXPECT_EQ(LiesDezimal("0,2(a)", 16).Wert, (TBruch{1, 6}));
    EXPECT_EQ(LiesDezimal("0{,}2\\overline{a}", 16).Wert, (TBruch{1, 6}));
    EXPECT_EQ(LiesDezimal("0,2a\xCC\x85", 16).Wert, (TBruch{1, 6}));
    EXPECT_EQ(LiesDezimal("$-0.\\overline{1}$", 36).Wert, (TBruch{-1, 35}));
    EXPECT_EQ(*LiesDezimal("0,2(A)", 16).Eigene, "0,2pA");
    // A digit beyond the base is no digit of the form either.
    EXPECT_THROW(LiesDezimal("0,2(G)", 16), ESyntaxException);
}
