#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/schreiben/entwicklung.h"

namespace quotiva::cli {

// The length of the UTF-8 sequence starting at `text[i]` (i < text.size()),
// 0 if none starts there: a byte that cannot begin one, a sequence cut
// short by a byte that does not continue it or by the end of the text, an
// overlong form, a surrogate (U+D800 to U+DFFF) or a code point past
// U+10FFFF.
std::size_t Utf8Laenge(std::string_view text, std::size_t i);

// `text` as a JSON string, quotes included; bytes that are not UTF-8 become
// U+FFFD. Written to `aus` in pieces of about 64 KiB, or returned whole.
void SchreibeJsonText(std::string_view text, const TSenke& aus);
std::string JsonText(std::string_view text);

// One JSON object on one line, written to a sink key by key in the order
// they are given; Ende closes it with "}\n". What it holds stays short
// until a streamed value, which goes to the sink piece by piece.
class TJsonZeile {
public:
    explicit TJsonZeile(TSenke aus);

    // A value that is JSON already: a number, true, false or null.
    void Roh(std::string_view schluessel, std::string_view json);
    // A string, or null where there is none.
    void Text(std::string_view schluessel, const std::optional<std::string>& text);
    // An array of strings, or null where there is none.
    void Liste(std::string_view schluessel, const std::optional<std::vector<std::string>>& zeilen);
    // A string whose pieces `schreibe` passes to the sink it is given; they
    // are escaped on the way.
    void Strom(std::string_view schluessel, const std::function<void(const TSenke&)>& schreibe);
    void Ende();

private:
    void Schluessel(std::string_view schluessel);

    TSenke aus_;
    std::string zeile_;  // what is not yet written
    bool leer_ = true;   // no key yet
};

}  // namespace quotiva::cli
