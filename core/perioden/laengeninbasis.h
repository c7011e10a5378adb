#pragma once

#include <cstdint>

#include "core/zahlen/bruch.h"

namespace quotiva {

// Pre-period and period of b in the base (2 to 36), exact for every 64-bit
// fraction: the pre-period from the primes of the base, the period as the
// order of the base modulo the rest of the denominator. Raises what Kuerzen
// raises; std::invalid_argument for a base outside 2 to 36.
struct TBasisLaengen {
    std::uint64_t Vorperiode = 0, Periode = 0;

    friend bool operator==(const TBasisLaengen&, const TBasisLaengen&) = default;
};
TBasisLaengen LaengenInBasis(TBruch b, int basis);

}  // namespace quotiva
