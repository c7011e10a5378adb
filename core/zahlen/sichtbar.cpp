/*
 * Copies a text from left to right and replaces what a terminal could act on. Bytes below 0x80 are
 * judged alone; from 0x80 on, Utf8Laenge decides whether a whole character is kept or a single
 * byte escaped.
 */
#include "core/zahlen/sichtbar.h"

#include <cstddef>

namespace quotiva {
namespace {

constexpr char Hex[] = "0123456789abcdef";

// Writes the highest digit first: 0x1B with two places shifts by 4, then 0, giving "1" and "b".
void HexEscape(std::string& aus, std::string_view vorsatz, unsigned wert, int stellen)
{
    aus += vorsatz;
    for (int i = stellen - 1; i >= 0; --i) {
        aus += Hex[(wert >> (4U * static_cast<unsigned>(i))) & 0xFU];
    }
}

// The length of the well-formed UTF-8 sequence at the start of `text` with
// at least two bytes, or 0 where none begins there (overlong forms,
// surrogates and values past U+10FFFF are none).
std::size_t Utf8Laenge(std::string_view text)
{
    // Plain char may be signed, which would make bytes from 0x80 negative and break the
    // comparisons.
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto folge = [&](std::size_t i, unsigned von = 0x80, unsigned bis = 0xBF) {
        return i < text.size() && b(i) >= von && b(i) <= bis;
    };
    // Needs a non-empty text, which Sichtbar's loop guarantees.
    const unsigned erstes = b(0);
    if (erstes >= 0xC2 && erstes <= 0xDF) {
        return folge(1) ? 2 : 0;
    }
    if (erstes >= 0xE0 && erstes <= 0xEF) {
        // After 0xE0 a second byte below 0xA0 would be overlong; after 0xED one above 0x9F would
        // be a surrogate.
        const unsigned von = erstes == 0xE0 ? 0xA0 : 0x80;
        const unsigned bis = erstes == 0xED ? 0x9F : 0xBF;
        return folge(1, von, bis) && folge(2) ? 3 : 0;
    }
    if (erstes >= 0xF0 && erstes <= 0xF4) {
        // After 0xF0 a second byte below 0x90 would be overlong; after 0xF4 one above 0x8F would
        // pass U+10FFFF.
        const unsigned von = erstes == 0xF0 ? 0x90 : 0x80;
        const unsigned bis = erstes == 0xF4 ? 0x8F : 0xBF;
        return folge(1, von, bis) && folge(2) && folge(3) ? 4 : 0;
    }
    return 0;
}

}  // namespace

std::string Sichtbar(std::string_view text)
{
    std::string aus;
    aus.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            switch (c) {
            case '\n': aus += "\\n"; break;
            case '\r': aus += "\\r"; break;
            case '\t': aus += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    HexEscape(aus, "\\x", c, 2);
                } else {
                    aus += static_cast<char>(c);
                }
            }
            ++i;
            continue;
        }
        const std::size_t laenge = Utf8Laenge(text.substr(i));
        if (laenge == 0) {
            HexEscape(aus, "\\x", c, 2);
            // Skips just one byte, so a character right after a broken one survives: 0xE2 then "A"
            // gives "\xe2A".
            ++i;
        } else if (laenge == 2 && c == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // After 0xC2 the second byte equals the code point: 0xC2 0x85 is U+0085.
            HexEscape(aus, "\\u", static_cast<unsigned char>(text[i + 1]), 4);  // C1: U+0080 to U+009F
            i += 2;
        } else {
            aus.append(text.substr(i, laenge));
            i += laenge;
        }
    }
    return aus;
}

}  // namespace quotiva
