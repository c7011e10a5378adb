#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/zahlen/bruch.h"

namespace quotiva {

// How the digits of a decimal without a period came about.
enum class TLesart {
    Gerundet,      // rounded to the nearest: the value was within half a unit of the last digit
    Abgeschnitten  // cut toward zero, as the window's approximation is
};

// The fraction with the smallest positive denominator that the digits of
// `text` can stand for. The text is a notation as DeziZuBruchGenau reads it;
// with a period mark it is exact and the result is DeziZuBruchGenau's.
// Otherwise, with d the written value and k its fractional digits (0 for an
// integer): Gerundet searches the open interval (d - 1/2 10^-k,
// d + 1/2 10^-k), Abgeschnitten [d, d + 10^-k) for a text without "-" and
// (d - 10^-k, d] with "-". The result is in lowest terms, Nenner > 0
// ("0,1p6" -> 1/6, "0,167" rounded -> 1/6, "0,1" cut -> 1/6).
//
// Exact for any number of fractional digits, in time linear in the text's
// length. Raises what DeziZuBruchGenau raises for the text's form, and
// EIntOverflow when that fraction's numerator or denominator does not fit in
// signed 64 bits.
TBruch EinfachsterBruch(std::string_view text, TLesart lesart);

// The ends of the interval EinfachsterBruch searches, written as decimals
// with comma ("0,1428565" and "0,1428575" for "0,142857" rounded); nothing
// for a text with a period mark, whose value is exact. Raises what
// LiesNotation raises.
struct TSuchintervall {
    std::string Von;
    std::string Bis;
};
std::optional<TSuchintervall> Suchintervall(std::string_view text, TLesart lesart);

}  // namespace quotiva
