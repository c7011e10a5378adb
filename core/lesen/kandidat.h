#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/zahlen/bruch.h"
#include "core/lesen/einfachsterimintervall.h"
#include "core/zahlen/u128.h"

namespace quotiva {

// Fractional digits that single out a 64-bit fraction. Two different
// fractions a/q and b/r with q, r <= 2^63 - 1 differ by at least
// 1/(q r) > 1/(2^63)^2 = 1.17... * 10^-38, more than 10^-38: so a window
// [t, t + 10^-38) holds at most one of them, and 38 digits of a value pick
// its only candidate. They still fit in 128 bits (10^38 < 2^127).
inline constexpr int KandidatStellen = 38;

// The largest denominator a fraction of the program can have.
inline constexpr std::uint64_t MaxNenner = INT64_MAX;

// The only fraction with a denominator up to MaxNenner in
// [t / 10^38, (t + 1) / 10^38), for t < 10^38, or nothing.
std::optional<TKleinerBruch> FensterKandidat(TU128 t);

// The first KandidatStellen digits of `ziffern`, filled up with zeros, as a number.
TU128 KandidatZiffern(std::string_view ziffern);

// ganz + f, negated when `negativ`, as a TBruch in lowest terms, for f < 1.
// EIntOverflow where it does not fit in signed 64 bits.
TBruch MitGanzteil(bool negativ, std::uint64_t ganz, TKleinerBruch f);

}  // namespace quotiva
