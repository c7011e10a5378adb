#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/zahlen/bruch.h"

namespace quotiva {

// A base's single digits (bases 2 to 36, digits 0-9 then A-Z), never
// written as a whole. Each raises std::invalid_argument for a base outside
// 2 to 36.

// The digit (its value, 0 to basis - 1) at fractional position `stelle` of
// |b| in the base, 1 being the first after the point, for every position up
// to 2^64 - 1, by modular exponentiation: never by writing the digits before
// it. std::invalid_argument for position 0; raises what Kuerzen raises.
int ZifferAn(TBruch b, std::uint64_t stelle, int basis = 10);

// The digits at fractional positions `von` to `bis` of |b| in the base, as
// digit characters to `senke` in pieces: the remainder before `von` as
// ZifferAn finds it, then long division from there; no digit before `von`
// is computed. std::invalid_argument for `von` 0 or `bis` below `von`;
// raises what Kuerzen raises.
void SchreibeZiffern(TBruch b, std::uint64_t von, std::uint64_t bis, int basis,
                     const std::function<void(std::string_view)>& senke);

}  // namespace quotiva
