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
// Otherwise, with d >= 0 the written value and k its fractional digits (0
// for an integer), the digits are read as a calculator writes them:
// Gerundet rounds half up, so they stand for [d - 1/2 10^-k, d + 1/2 10^-k)
// ("0,8" for 0,75 to 0,85, 0,75 included: 3/4); Abgeschnitten for
// [d, d + 10^-k). A text with "-" stands for the mirror image, its upper
// end included ("-0,8" rounded for (-0,85, -0,75]: -3/4). The result is in
// lowest terms, Nenner > 0 ("0,1p6" -> 1/6, "0,167" rounded -> 1/6, "0,1"
// cut -> 1/6).
//
// An exponent scales the interval with the digits, as moving the decimal
// sign by hand does ("1,23e-5" rounded: [1,225 10^-5, 1,235 10^-5)); where
// it moves digits past the comma the interval is wider than a unit, and the
// integer they make is the answer ("1,5e3" is 1500).
//
// Exact for any number of fractional digits, in time linear in the text's
// length. Raises what DeziZuBruchGenau raises for the text's form, and
// EIntOverflow when that fraction's numerator or denominator does not fit in
// signed 64 bits.
TBruch EinfachsterBruch(std::string_view text, TLesart lesart);

}  // namespace quotiva
