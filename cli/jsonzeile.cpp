/*
 * Builds a JSON object as one line and passes it to a sink, arrays and streamed strings piece by
 * piece. The value methods all go through Schluessel, which appends the comma and the key to
 * zeile_, and short values are appended there too. Liste and Strom hand zeile_ to the sink before
 * their strings, so the bytes leave in order. What zeile_ still holds at the end goes out only
 * with Ende.
 */
#include "cli/jsonzeile.h"

#include <algorithm>
#include <utility>

namespace quotiva::cli {

std::size_t Utf8Laenge(std::string_view text, std::size_t i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = b(i);
    std::size_t n = 0;
    unsigned min = 0;
    if (c < 0x80) {
        return 1;
    }
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > text.size()) {
        return 0;
    }
    // The mask keeps the payload bits of the first byte: 0x1F for n = 2, 0x0F for 3, 0x07 for 4.
    // E2 82 AC starts with 2, then gives 0x82 and at last 0x20AC.
    unsigned wert = c & (0x7FU >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0U) != 0x80U) {
            return 0;
        }
        wert = wert << 6U | (b(i + k) & 0x3FU);
    }
    const bool ersatz = wert >= 0xD800 && wert <= 0xDFFF;
    return wert < min || wert > 0x10FFFF || ersatz ? 0 : n;
}

void SchreibeJsonText(std::string_view text, const TSenke& aus)
{
    constexpr std::size_t Stueck = std::size_t{1} << 16U;
    std::string j = "\"";
    j.reserve(std::min(text.size(), Stueck) + 8);
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const std::size_t n = Utf8Laenge(text, i);
        if (n == 0) {
            j += "\\ufffd";
            // Only one byte is skipped, so the next one is tried as a start again: E2 82 41 gives
            // two U+FFFD and then "A".
            ++i;
            continue;
        }
        if (c == '"' || c == '\\') {
            j += '\\';
            j += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char hex[] = "0123456789abcdef";
            const auto wert = static_cast<unsigned char>(c);
            j += "\\u00";
            j += hex[wert >> 4U];
            j += hex[wert & 0xFU];
        } else {
            j.append(text.substr(i, n));
        }
        i += n;
        // Tested between characters, so no escape and no UTF-8 sequence is split over two pieces.
        if (j.size() >= Stueck) {
            aus(j);
            j.clear();
        }
    }
    j += '"';
    aus(j);
}

std::string JsonText(std::string_view text)
{
    std::string j;
    j.reserve(text.size() + 2);
    SchreibeJsonText(text, [&](std::string_view stueck) { j += stueck; });
    return j;
}

TJsonZeile::TJsonZeile(TSenke aus) : aus_(std::move(aus)), zeile_("{") {}

void TJsonZeile::Schluessel(std::string_view schluessel)
{
    if (!leer_) {
        zeile_ += ',';
    }
    leer_ = false;
    zeile_ += JsonText(schluessel) + ':';
}

void TJsonZeile::Roh(std::string_view schluessel, std::string_view json)
{
    Schluessel(schluessel);
    zeile_ += json;
}

void TJsonZeile::Text(std::string_view schluessel, const std::optional<std::string>& text)
{
    Roh(schluessel, text ? JsonText(*text) : "null");
}

void TJsonZeile::Liste(std::string_view schluessel, const std::optional<std::vector<std::string>>& zeilen)
{
    if (!zeilen) {
        Roh(schluessel, "null");
        return;
    }
    Schluessel(schluessel);
    zeile_ += '[';
    // Each string goes to the sink as it is escaped: a path line may hold
    // a number of millions of digits, and is not held twice.
    for (std::size_t i = 0; i < zeilen->size(); ++i) {
        if (i > 0) {
            zeile_ += ',';
        }
        aus_(zeile_);
        zeile_.clear();
        SchreibeJsonText((*zeilen)[i], aus_);
    }
    zeile_ += ']';
}

void TJsonZeile::Strom(std::string_view schluessel, const std::function<void(const TSenke&)>& schreibe)
{
    Schluessel(schluessel);
    aus_(zeile_ + '"');
    // The closing quote waits here for the next key or Ende.
    zeile_ = "\"";
    schreibe([&](std::string_view stueck) {
        // Each piece is escaped by itself, so a character of several bytes must lie within one
        // piece.
        const std::string text = JsonText(stueck);
        aus_(std::string_view(text).substr(1, text.size() - 2));
    });
}

void TJsonZeile::Ende()
{
    aus_(zeile_ + "}\n");
    zeile_.clear();
}

}  // namespace quotiva::cli
