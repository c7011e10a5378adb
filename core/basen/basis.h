#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/lesen/ausbasis.h"
#include "core/schreiben/inbasis.h"
#include "core/zahlen/bruch.h"

namespace quotiva {

// The arithmetic of bases 2 to 36, digits 0-9 then A-Z: lengths and single
// digits, neither read nor written as a whole. This header also gives every
// function on bases: writing (InBasis, core/schreiben/inbasis.h) and reading
// (AusBasis, core/lesen/ausbasis.h). Each raises std::invalid_argument for a
// base outside 2 to 36.

// std::invalid_argument for a base outside 2 to 36.
void PruefeBasis(int basis);

// Pre-period and period of b in the base, exact for every 64-bit fraction:
// the pre-period from the primes of the base, the period as the order of the
// base modulo the rest of the denominator. Raises what Kuerzen raises.
struct TBasisLaengen {
    std::uint64_t Vorperiode = 0, Periode = 0;

    friend bool operator==(const TBasisLaengen&, const TBasisLaengen&) = default;
};
TBasisLaengen LaengenInBasis(TBruch b, int basis);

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
