/*
 * Pins how TextZuInt64 reads a whole text as a signed 64-bit integer, and checks IntZuText,
 * BetragZuText and BeginntZahl against it. A fixed table covers accepted forms, refusals and
 * limits. Seeded random runs then write numbers as text and read them back, and compare
 * BeginntZahl with what the reader accepts. The generators have fixed seeds, so a failing case
 * comes up again on the next run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "core/quotiva.h"
#include "referenz.h"

using namespace quotiva;

namespace {

// On success `position` is 0. On failure `wert` is 1 and `position` counts bytes from 1 to the one
// that stopped the reading, or one past the end if the text broke off: "12 " gives 3, "-" gives 2.
struct Fall {
    std::string text;
    bool ergebnis;
    std::int64_t wert;
    std::int32_t position;
};

TEST(TextZuInt64, AcceptsAndRefusesAsDocumented)
{
    // Decimal overflow is reported at the digit that no longer fits, so thirty nines stop at 19.
    // Prefixed texts may fill all 64 bits and wrap into the sign: "$FFFFFFFFFFFFFFFF" is -1, and a
    // minus before it gives 1. A text of 256 bytes is refused at 256 whatever it holds, even if
    // its first byte is already wrong.
    const Fall faelle[] = {
        {"0", true, 0, 0},
        {"-0", true, 0, 0},
        {"+5", true, 5, 0},
        {"  12", true, 12, 0},
        {"\t7", true, 7, 0},
        {"12 ", false, 1, 3},
        {"1 2", false, 1, 2},
        {"- 5", false, 1, 2},
        {"-", false, 1, 2},
        {"+", false, 1, 2},
        {"   ", false, 1, 4},
        {"$10", true, 16, 0},
        {"$1F", true, 31, 0},
        {"$1f", true, 31, 0},
        {"x1F", true, 31, 0},
        {"X1F", true, 31, 0},
        {"$", false, 1, 2},
        {"-$10", true, -16, 0},
        {"$-10", false, 1, 2},
        {"0x1F", true, 31, 0},
        {"0X1F", true, 31, 0},
        {"-0x10", true, -16, 0},
        {"0x", false, 1, 3},
        {"%101", true, 5, 0},
        {"%102", false, 1, 4},
        {"&17", true, 15, 0},
        {"&18", false, 1, 3},
        {"010", true, 10, 0},
        {"000123", true, 123, 0},
        {"#", false, 1, 1},
        {"1.5", false, 1, 2},
        {"12#", false, 1, 3},
        {"1A", false, 1, 2},
        {"+-5", false, 1, 2},
        // The typeset minus is read in a line of text, never by the field.
        {"\u2212" "5", false, 1, 1},
        {"\n5", false, 1, 1},
        {"9223372036854775807", true, Max, 0},
        {"9223372036854775808", false, 1, 19},
        {"92233720368547758070", false, 1, 20},
        {"-9223372036854775807", true, -Max, 0},
        {"-9223372036854775808", false, 1, 20},
        {" -9223372036854775808", true, Min, 0},
        {"-09223372036854775808", true, Min, 0},
        {"-9223372036854775809", false, 1, 20},
        {"$7FFFFFFFFFFFFFFF", true, Max, 0},
        {"$8000000000000000", true, Min, 0},
        {"$FFFFFFFFFFFFFFFF", true, -1, 0},
        {"-$FFFFFFFFFFFFFFFF", true, 1, 0},
        {"$10000000000000000", false, 1, 18},
        {"%" + std::string(64, '1'), true, -1, 0},
        {"%1" + std::string(64, '0'), false, 1, 66},
        {"&1777777777777777777777", true, -1, 0},
        {"&2000000000000000000000", false, 1, 23},
        {std::string(18, '9'), true, 999999999999999999, 0},
        {std::string(19, '9'), false, 1, 19},
        {std::string(30, '9'), false, 1, 19},
        {"1" + std::string(18, '0'), true, 1000000000000000000, 0},
        {"1" + std::string(19, '0'), false, 1, 20},
        {std::string(255, '0'), true, 0, 0},
        {std::string(254, '0') + "7", true, 7, 0},
        {std::string(255, ' '), false, 1, 256},
        {std::string(256, '0'), false, 1, 256},
        {std::string(256, 'z'), false, 1, 256},
        {"\xC3\xA4", false, 1, 1},
        {"5\xC3\xA4", false, 1, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE("text \"" + f.text + "\"");
        // 42 occurs nowhere in the table, so an output the call fails to set shows up as a
        // mismatch.
        std::int64_t wert = 42;
        std::int32_t position = 42;
        EXPECT_EQ(TextZuInt64(f.text, wert, position), f.ergebnis);
        EXPECT_EQ(wert, f.wert);
        EXPECT_EQ(position, f.position);
    }
}

TEST(TextZuInt64, EmptyTextLeavesValueAndPositionAlone)
{
    // Neither number is what a refusal writes (value 1) or a success reports (position 0), so any
    // write to them is noticed.
    std::int64_t wert = 17;
    std::int32_t position = 9;
    EXPECT_FALSE(TextZuInt64("", wert, position));
    EXPECT_EQ(wert, 17);
    EXPECT_EQ(position, 9);
}

TEST(TextZuInt64, ReadsBackEveryDecimalAndHexadecimalText)
{
    std::mt19937_64 zufall(7);
    for (int i = 0; i < 20000; ++i) {
        // The random shift of 0 to 63 places yields numbers of every length, not just huge ones;
        // without a shift the top bit can make x negative.
        const auto x = static_cast<std::int64_t>(zufall() >> (zufall() % 64));
        // -Min does not fit in 64 bits and negating it would overflow, so Max takes its place.
        const std::int64_t werte[] = {x, x == Min ? Max : -x};
        for (const std::int64_t w : werte) {
            std::int64_t gelesen = 0;
            std::int32_t position = -1;
            // The full text of -2^63 is the one decimal text refused on purpose.
            if (w != Min) {
                ASSERT_TRUE(TextZuInt64(IntZuText(w), gelesen, position)) << w;
                EXPECT_EQ(gelesen, w);
                EXPECT_EQ(position, 0);
            }
            char hex[32];
            // A negative number is printed as its two's complement bits, -1 as
            // "$FFFFFFFFFFFFFFFF", so Min can be read back here too.
            std::snprintf(hex, sizeof hex, "$%llX", static_cast<unsigned long long>(w));
            ASSERT_TRUE(TextZuInt64(hex, gelesen, position)) << hex;
            EXPECT_EQ(gelesen, w);
        }
    }
}

TEST(IntZuText, WritesPlainDecimal)
{
    EXPECT_EQ(IntZuText(0), "0");
    EXPECT_EQ(IntZuText(-5), "-5");
    EXPECT_EQ(IntZuText(Max), "9223372036854775807");
    EXPECT_EQ(IntZuText(Min), "-9223372036854775808");
    // The magnitude of Min is 2^63, one more than Max, so it cannot be had by negating within
    // std::int64_t.
    EXPECT_EQ(BetragZuText(Min), "9223372036854775808");
    EXPECT_EQ(BetragZuText(-120), "120");
}

}  // namespace

namespace {

// A "-" before these is a number's sign: what TextZuInt64 reads after a sign.
TEST(BeginntZahl, KnowsEveryPrefixOfTheIntegerTexts)
{
    for (const char* text : {"7", "0", "x1F", "X1f", "0x1F", "0X1", "$f", "%1", "&7", "1/2"}) {
        EXPECT_TRUE(quotiva::BeginntZahl(text)) << text;
    }
    // A prefix needs a digit of its own base behind it, and blanks and signs do not count as a
    // beginning, although TextZuInt64 itself skips them.
    for (const char* text : {"", "x", "$", "%2", "&8", "$g", "a", ",5", ".5", " 5", "+5", "-5", "h"}) {
        EXPECT_FALSE(quotiva::BeginntZahl(text)) << text;
    }
}

// Every text TextZuInt64 takes without blanks or a sign begins as a number,
// and one that does not begin so is refused by the byte after its prefix
// at the latest ("0x" is the longest).
TEST(BeginntZahl, AgreesWithTextZuInt64)
{
    const std::string zeichen = "0179aAfFgxX$%&,.";
    std::mt19937_64 zufall(28);
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        // At least one character is drawn, because an empty text would leave `position` at 0 and
        // the bound below would then test nothing.
        for (std::uint64_t k = 1 + zufall() % 4; k > 0; --k) {
            text += zeichen[zufall() % zeichen.size()];
        }
        std::int64_t wert = 0;
        std::int32_t position = 0;
        const bool gelesen = quotiva::TextZuInt64(text, wert, position);
        // The check runs one way only: a text can begin as a number and still be refused further
        // on.
        if (gelesen) {
            EXPECT_TRUE(quotiva::BeginntZahl(text)) << text;
        }
        if (!quotiva::BeginntZahl(text)) {
            EXPECT_FALSE(gelesen) << text;
            EXPECT_LE(position, 3) << text;
        }
    }
}

}  // namespace
