#pragma once

#include <cstdint>
#include <string>

#include "core/bruch.h"

namespace quotiva {

// The most fractional digits the exact notation carries.
inline constexpr std::int64_t MaxZiffern = 2000;

// The fractional digits of a reduced fraction's magnitude by long division:
// the first min(vp + p, MaxZiffern) of them, with "p" before digit vp + 1
// when p > 0. EIntOverflow when a step does not fit in 64 bits (denominators
// above 922337203685477580).
std::string DeziZiffern(TBruch b, std::int64_t vp, std::int64_t p);

// The exact decimal notation of b: sign, integer part, and when the expansion
// does not end there a comma and the fractional digits with the period marked
// by "p" ("0,1p6" for 1/6, "3,p142857" for 22/7). Updates VorperiodenLaenge
// and, when the period is found, PeriodenLaenge.
//
// A period search that fails is reported through ZeigeMeldung and the text is
// completed as far as it is known: past MaxPeriode the period mark and
// MaxZiffern digits in all; for a period whose search cannot be computed, the
// pre-period and a closing "p". EIntOverflow from reduction or digit
// generation leaves the function.
std::string BruchZuDezi(TBruch b);

}  // namespace quotiva
