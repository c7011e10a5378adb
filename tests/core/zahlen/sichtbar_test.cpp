#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "core/quotiva.h"

using quotiva::Sichtbar;

namespace {

// An independent judge: no byte that a terminal takes as a control, and
// the whole text well-formed UTF-8, decoded the long way.
bool Harmlos(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x20 || b == 0x7F) {
            return false;
        }
        if (b < 0x80) {
            ++i;
            continue;
        }
        const int laenge = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
        if (laenge == 0 || i + static_cast<std::size_t>(laenge) > text.size()) {
            return false;
        }
        std::uint32_t wert = b & (0x7FU >> static_cast<unsigned>(laenge));
        for (int k = 1; k < laenge; ++k) {
            const auto f = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((f & 0xC0U) != 0x80U) {
                return false;
            }
            wert = (wert << 6U) | (f & 0x3FU);
        }
        const std::uint32_t kleinster[] = {0, 0, 0x80, 0x800, 0x10000};
        if (wert < kleinster[laenge] || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF) ||
            (wert >= 0x80 && wert <= 0x9F)) {
            return false;
        }
        i += static_cast<std::size_t>(laenge);
    }
    return true;
}

}  // namespace

TEST(Sichtbar, WritesControlCharactersAndBrokenUtf8AsEscapes)
{
    const struct {
        std::string Text;
        std::string Erwartet;
    } faelle[] = {
        {"1/0\x1b[31mX", "1/0\\x1b[31mX"},
        {"1/0\nfoo", "1/0\\nfoo"},
        {"a\tb\rc", "a\\tb\\rc"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7f", "\\x7f"},
        {"\xC2\x85\xC2\x9F\xC2\xA0", "\\u0085\\u009f\xC2\xA0"},   // C1, then NBSP as it is
        {"\xff\xC3", "\\xff\\xc3"},                               // no UTF-8; a sequence cut short
        {"\xC0\xAF", "\\xc0\\xaf"},                               // overlong "/"
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},                      // a surrogate
        {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},             // past U+10FFFF
        {"0,16\xCC\x85 \xE2\x88\x92 \xF0\x9F\x98\x80", "0,16\xCC\x85 \xE2\x88\x92 \xF0\x9F\x98\x80"},
        {"0{,}1\\overline{6}", "0{,}1\\overline{6}"},
        {"", ""},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Sichtbar(f.Text), f.Erwartet) << f.Erwartet;
    }
}

// Whatever the bytes, what comes out steers nothing, and a text that is
// harmless already comes out as it went in.
TEST(Sichtbar, AnyBytesComeOutHarmless)
{
    std::mt19937_64 zufall(35);
    const char bausteine[][5] = {"a", "\x1b", "\n", "\x7f", "\xC2\x85", "\xC3\xA4", "\xE2\x88\x92", "\xF0\x9F\x98\x80",
                                 "\xff", "\xC2", "\xE2\x88", "\xED\xA0\x80", "\\", "\xCC\x85", "\x80"};
    for (int fall = 0; fall < 20000; ++fall) {
        std::string text;
        const int teile = static_cast<int>(zufall() % 12);
        for (int i = 0; i < teile; ++i) {
            text += bausteine[zufall() % std::size(bausteine)];
        }
        const std::string aus = Sichtbar(text);
        ASSERT_TRUE(Harmlos(aus)) << aus;
        if (Harmlos(text)) {
            ASSERT_EQ(aus, text);
        }
    }
}
