#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/zahlen/bruch.h"

namespace quotiva {

// Expansions in bases 2 to 36, digits 0-9 then A-Z, written in the
// program's own shape. Each raises std::invalid_argument for a base outside
// 2 to 36.

// The value of b in base `basis`: "-" when negative, the integer part, and
// unless the expansion ends there "," the pre-period digits and, when it
// repeats, "p" and the whole period (1/10 in base 2 is "0,0p0011", 1/3 in
// base 16 "0,p5", 255/16 in base 16 "F,F"). InBasis(b, 10) equals
// InSchreibweise(b, TSchreibweise::P). Raises what Kuerzen raises, and
// EPeriodeZuLangException past 1,000,000 period digits.
std::string InBasis(TBruch b, int basis);

// Writes that text to `senke` in pieces, the whole period of up to
// `maxPeriode` digits (EPeriodeZuLangException before writing anything
// beyond), without holding it. Raises what Kuerzen raises.
void SchreibeInBasis(TBruch b, int basis, const std::function<void(std::string_view)>& senke,
                     std::uint64_t maxPeriode);

// Sign and integer part of b in the base, as the text begins ("-3" for -22/7).
std::string GanzteilInBasis(TBruch b, int basis);

// The same text cut after at most `maxZiffern` fractional digits, with "…"
// where it is cut, for any period length, with the decimal sign ',' or '.'.
std::string InBasisBis(TBruch b, int basis, std::uint64_t maxZiffern, char dezimalzeichen = ',');

}  // namespace quotiva
