#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "core/quotiva.h"
#include "fehlererwartung.h"

using namespace quotiva;

// Every notation, exactly or as digits say, in base 10 and in another base:
// the value, and the text in the program's own form.
TEST(LiesDezimal, ReadsEveryNotationInEveryBase)
{
    const struct {
        const char* Text;
        int Basis;
        std::optional<TLesart> Lesart;
        TBruch Wert;
        const char* Notation;
        bool Umgeschrieben;
    } faelle[] = {
        {"0,1p6", 10, std::nullopt, {1, 6}, "0,1p6", false},
        {"123.", 10, std::nullopt, {123, 1}, "123.", false},
        {"+0,5", 10, std::nullopt, {1, 2}, "+0,5", false},
        {"0,1(6)", 10, std::nullopt, {1, 6}, "0,1p6", true},
        {"0{,}1\\overline{6}", 10, std::nullopt, {1, 6}, "0,1p6", true},
        {"\xE2\x88\x92" "3,1\xCC\x85" "4\xCC\x85" "2\xCC\x85" "8\xCC\x85" "5\xCC\x85" "7\xCC\x85", 10, std::nullopt,
         {-22, 7}, "-3,p142857", true},
        {" $0,25$ ", 10, std::nullopt, {1, 4}, "0,25", true},
        {"0,33", 10, TLesart::Gerundet, {1, 3}, "0,33", false},
        {"0,(3)", 10, TLesart::Abgeschnitten, {1, 3}, "0,p3", true},
        {"0,2pA", 16, std::nullopt, {1, 6}, "0,2pA", false},
        {"-a.8", 16, std::nullopt, {-21, 2}, "-a.8", false},
        {"0,p1", 2, std::nullopt, {1, 1}, "0,p1", false},
    };
    for (const auto& f : faelle) {
        const TDezimal d = LiesDezimal(f.Text, f.Basis, f.Lesart);
        EXPECT_EQ(d.Wert, f.Wert) << f.Text;
        EXPECT_EQ(d.Notation(), f.Notation) << f.Text;
        EXPECT_EQ(d.Eigene.has_value(), f.Umgeschrieben) << f.Text;
        // Exactly what the readers of the form give, on the form.
        EXPECT_EQ(d.Wert, f.Basis != 10 ? AusBasis(d.Notation(), f.Basis)
                          : f.Lesart    ? EinfachsterBruch(d.Notation(), *f.Lesart)
                                        : DeziZuBruchGenau(d.Notation()))
            << f.Text;
    }
}

// What no form reads is named in the text as given; a caller's mistake is one.
TEST(LiesDezimal, NamesTheFaultInTheTextAsGiven)
{
    EXPECT_TRUE(Wirft<ESyntaxException>([] { LiesDezimal("0,1(6", 10); },
                                        "keine Dezimalzahl: unerwartetes Zeichen an Position 4"));
    EXPECT_TRUE(Wirft<ESyntaxException>([] { LiesDezimal("1,G", 16); },
                                        "keine Zahl zur Basis 16: „G“ an Position 3 ist keine Ziffer dieser Basis"));
    EXPECT_TRUE(Wirft<std::invalid_argument>([] { LiesDezimal("0,1", 37); }, "base must be 2 to 36"));
    EXPECT_TRUE(Wirft<std::invalid_argument>([] { LiesDezimal("0,1", 16, TLesart::Gerundet); },
                                             "rounded or cut digits are read in base 10 only"));
}
