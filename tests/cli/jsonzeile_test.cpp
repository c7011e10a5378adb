// The JSON line writer's pieces: what counts as UTF-8, and a line that a
// real JSON parser reads back.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "cli/jsonzeile.h"

using quotiva::cli::JsonText;
using quotiva::cli::TJsonZeile;
using quotiva::cli::Utf8Laenge;

namespace {

// Measures only the sequence that starts at offset 0. The expected result is its length in bytes,
// or 0 where no well-formed sequence starts there; bytes after that sequence do not count.
std::size_t Laenge(std::string_view text)
{
    return Utf8Laenge(text, 0);
}

TEST(Utf8Laenge, TakesEveryWellFormedSequence)
{
    EXPECT_EQ(Laenge("a"), 1u);
    // The explicit length keeps the NUL byte. From a plain literal the view would end before it
    // and be empty.
    EXPECT_EQ(Laenge(std::string_view("\0", 1)), 1u);
    EXPECT_EQ(Laenge("\x7F"), 1u);
    EXPECT_EQ(Laenge("\xC2\x80"), 2u);          // U+0080
    EXPECT_EQ(Laenge("\xDF\xBF"), 2u);          // U+07FF
    EXPECT_EQ(Laenge("\xE0\xA0\x80"), 3u);      // U+0800
    EXPECT_EQ(Laenge("\xED\x9F\xBF"), 3u);      // U+D7FF, below the surrogates
    EXPECT_EQ(Laenge("\xEE\x80\x80"), 3u);      // U+E000, above them
    EXPECT_EQ(Laenge("\xEF\xBF\xBD"), 3u);      // U+FFFD
    EXPECT_EQ(Laenge("\xF0\x90\x80\x80"), 4u);  // U+10000
    EXPECT_EQ(Laenge("\xF4\x8F\xBF\xBF"), 4u);  // U+10FFFF
    EXPECT_EQ(Utf8Laenge("ab\xC3\xA4", 2), 2u);
}

TEST(Utf8Laenge, RefusesOverlongForms)
{
    // Each entry encodes a value that fits a shorter form: E0 9F BF would be U+07FF, which two
    // bytes hold, and F0 8F BF BF would be U+FFFF, which three hold.
    for (const char* text : {"\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xE0\x9F\xBF", "\xF0\x80\x80\x80",
                             "\xF0\x8F\xBF\xBF"}) {
        EXPECT_EQ(Laenge(text), 0u) << static_cast<int>(static_cast<unsigned char>(text[1]));
    }
}

TEST(Utf8Laenge, RefusesSurrogates)
{
    // With 80 as third byte the loop steps through the surrogates from U+D800 (ED A0 80) to U+DFC0
    // (ED BF 80), 64 code points apart.
    for (unsigned zweites = 0xA0; zweites <= 0xBF; ++zweites) {
        const std::string text = {'\xED', static_cast<char>(zweites), '\x80'};
        EXPECT_EQ(Laenge(text), 0u) << zweites;
    }
}

TEST(Utf8Laenge, RefusesCodePointsPastTheLast)
{
    EXPECT_EQ(Laenge("\xF4\x90\x80\x80"), 0u);  // U+110000
    EXPECT_EQ(Laenge("\xF4\xBF\xBF\xBF"), 0u);
    for (unsigned erstes = 0xF5; erstes <= 0xFF; ++erstes) {
        const std::string text = {static_cast<char>(erstes), '\x80', '\x80', '\x80'};
        EXPECT_EQ(Laenge(text), 0u) << erstes;
    }
}

TEST(Utf8Laenge, RefusesTruncatedAndBrokenSequences)
{
    // Sequences cut off at the end, sequences with an "a" or a new lead byte where a continuation
    // byte belongs, and continuation bytes alone. The literals are split before "a" because a hex
    // escape would take it as another digit.
    for (const std::string_view text :
         {std::string_view("\xC3"), std::string_view("\xE2\x82"), std::string_view("\xF0\x9F\x98"),
          std::string_view("\xC3" "a"), std::string_view("\xE2\x82" "a"), std::string_view("\xF0\x9F\x98" "a"),
          std::string_view("\x80"), std::string_view("\xBF"), std::string_view("\xE2\xC3\xA4")}) {
        EXPECT_EQ(Laenge(text), 0u) << text.size();
    }
}

// Every byte string becomes a JSON string that reads back as the valid
// sequences kept and each other byte as U+FFFD.
TEST(JsonText, ReadsBackAsTheValidTextWithReplacements)
{
    // Left the raw bytes, right the text after parsing. A refused sequence is replaced byte by
    // byte: ED A0 80 gives three U+FFFD, not one.
    const std::pair<std::string, std::string> faelle[] = {
        {"\"\\\x01\n", "\"\\\x01\n"},
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a\xC3", "a\xEF\xBF\xBD"},
        {"\xC3\xA4\xF4\x90\x80\x80", "\xC3\xA4\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},
    };
    for (const auto& [roh, gelesen] : faelle) {
        EXPECT_EQ(nlohmann::json::parse(JsonText(roh)).get<std::string>(), gelesen);
    }
}

TEST(TJsonZeile, WritesOneObjectInOneLine)
{
    std::string aus;
    TJsonZeile j([&](std::string_view stueck) { aus += stueck; });
    j.Roh("zahl", "1");
    j.Text("text", "a\"b");
    j.Text("nichts", std::nullopt);
    // The value arrives in two pieces, the first ending in a backslash, which must come out
    // escaped before "y" follows.
    j.Strom("strom", [](const quotiva::TSenke& senke) {
        senke("x\\");
        senke("y");
    });
    j.Liste("liste", std::vector<std::string>{"1", "2"});
    j.Liste("keine", std::nullopt);
    j.Ende();
    // The first line break is also the last character, so none stands inside the object.
    ASSERT_EQ(aus.find('\n'), aus.size() - 1);
    // The ordered type keeps the keys as written; the plain one would sort them, and the
    // comparison below would no longer check their order.
    const nlohmann::ordered_json gelesen = nlohmann::ordered_json::parse(aus);
    EXPECT_EQ(gelesen.dump(), R"({"zahl":1,"text":"a\"b","nichts":null,"strom":"x\\y","liste":["1","2"],"keine":null})");
}

}  // namespace
