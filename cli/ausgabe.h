#pragma once

#include <string>
#include <string_view>

#include "cli/optionen.h"
#include "core/schreiben/entwicklung.h"
#include "cli/wandlung.h"

namespace quotiva::cli {

// The lines a converted input prints, each ended by a newline: for a
// fraction its whole notation in the form and decimal sign asked for,
// streamed; for a decimal the fraction read ("22/7", with --gemischt
// "3 1/7"); with --ziffer the digits asked for instead, with --nur-laengen
// nothing in their place. Then, tab-separated, the lengths (pre-period,
// period, characters of the notation) and the approximation when asked
// for, and the explanation's and Rechenweg's lines indented by a tab.
// Nothing for an input that failed.
void SchreibeText(const TErgebnis& e, const TOptionen& optionen, const TSenke& aus);

// One JSON object on one line with every key, in this order: version (1),
// eingabe (at most MaxJsonEingabe bytes of the input as typed), gekuerzt
// (whether eingabe is cut), lesart, bruch ("z/n"), zaehler, nenner,
// gemischt, notation, vorperiode, periode, stringlaenge, approximation,
// meldung, basis, ziffer, suche, erklaerung and rechenweg; null where a
// value does not apply, was not asked for or failed. Zaehler, nenner,
// periode and stringlaenge are strings of digits: they reach 2^63, beyond
// the integers that a reader holding numbers as doubles keeps exactly.
void SchreibeJson(std::string_view eingabe, const TErgebnis& e, const TOptionen& optionen, const TSenke& aus);

// The same object for a command line that was not understood (with --json
// among its arguments): its German usage error in meldung, every other key
// null but version.
void SchreibeJsonAufruffehler(const std::string& meldung, const TSenke& aus);

// The most bytes of an input that JSON's eingabe carries.
inline constexpr std::size_t MaxJsonEingabe = 4096;

// The same, into a string.
std::string AlsText(const TErgebnis& e, const TOptionen& optionen);
std::string AlsJson(std::string_view eingabe, const TErgebnis& e, const TOptionen& optionen);

}  // namespace quotiva::cli
