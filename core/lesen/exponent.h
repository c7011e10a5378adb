#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/lesen/notation.h"

namespace quotiva {

// The notation `n` read in base 10 with its exponent applied, by moving the
// decimal sign: "1,5e3" is 1500, "1,23e-5" is 0,0000123, "0,1p6e1" is
// 1,p6, a period passed over turned round ("0,p142857e2" is 14,p285714).
// The digits that move are copied into `speicher`, and the views of the
// result point there or into the text; without an exponent `n` itself.
// As digits, not as a value: a rounded or cut reading of the result stands
// for the interval of the written digits scaled by the power.
//
// An exponent too large for the result is found without computing 10^e:
// EZahlZuGross where a value other than 0 reaches 10^20 (more than 64 bits
// can hold), EIntOverflow where it needs more than 19 more fractional
// digits than the text has (its denominator exceeds 10^19 then). A value
// of 0 stays 0 whatever the exponent.
TNotation OhneExponent(const TNotation& n, std::string& speicher);

// The places the exponent text `exponent` (its sign and digits, without
// "e") moves the decimal sign of digits other than all 0, to the right
// where positive: `ganz` integer digits, the first digit other than 0 at
// place `erste` (counted from the first integer digit), `stellen` digits in
// all. Nothing where the exponent is too large for them, as OhneExponent
// tells it (and raises).
std::optional<std::int64_t> ExponentStellen(std::string_view exponent, std::size_t ganz, std::size_t erste,
                                            std::size_t stellen);

}  // namespace quotiva
