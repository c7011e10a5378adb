#pragma once

#include <string>
#include <string_view>

#include "cli/optionen.h"
#include "core/schreiben/entwicklung.h"
#include "cli/wandlung.h"

namespace quotiva::cli {

// The lines a converted input prints, each ended by a newline: for a
// fraction its whole notation in the form and decimal sign asked for,
// streamed; for a decimal the fraction read ("1/6"). Then, tab-separated,
// the lengths (pre-period, period, length of the notation) and the
// approximation when asked for, and the explanation's lines indented by a
// tab. Nothing for an input that failed.
void SchreibeText(const TErgebnis& e, const TOptionen& optionen, const TSenke& aus);

// One JSON object on one line: eingabe, lesart, bruch ("z/n"), zaehler,
// nenner, notation, vorperiode, periode, stringlaenge, approximation,
// meldung, with null where a value does not exist, then suche and
// erklaerung when there are any. Zaehler, nenner, periode and stringlaenge
// are strings: they reach 2^63, beyond the integers that a reader holding
// numbers as doubles keeps exactly.
void SchreibeJson(std::string_view eingabe, const TErgebnis& e, const TOptionen& optionen, const TSenke& aus);

// The same, into a string.
std::string AlsText(const TErgebnis& e, const TOptionen& optionen);
std::string AlsJson(std::string_view eingabe, const TErgebnis& e, const TOptionen& optionen);

// `text` as a JSON string, quotes included; bytes that are not UTF-8 become
// U+FFFD.
std::string JsonText(std::string_view text);

// An explanation's line with `dezimalzeichen` for the comma of every number
// in it (a comma between a digit and a digit or "p").
std::string MitDezimalzeichen(std::string text, char dezimalzeichen);

}  // namespace quotiva::cli
