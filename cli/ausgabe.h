#pragma once

#include <string>
#include <string_view>

#include "cli/optionen.h"
#include "cli/wandlung.h"

namespace quotiva::cli {

// The lines a converted input prints on standard output, each ended by a
// newline: the result ("0,p142857", or "1/6" for a decimal), tab-separated
// lengths and approximation when asked for, the explanation's lines after it
// indented by a tab. Empty when nothing was converted.
std::string AlsText(const TErgebnis& e, const TOptionen& optionen);

// One JSON object on one line: eingabe, bruch ("z/n"), notation, vorperiode,
// periode, stringlaenge, approximation, meldung, with null where a value does
// not exist, and erklaerung when asked for.
std::string AlsJson(std::string_view eingabe, const TErgebnis& e, const TOptionen& optionen);

// `text` as a JSON string, quotes included; bytes that are not UTF-8 become
// U+FFFD.
std::string JsonText(std::string_view text);

}  // namespace quotiva::cli
