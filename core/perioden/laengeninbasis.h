#pragma once

#include <cstdint>

#include "core/perioden/ordnung.h"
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

// The same with what it comes from, for an explanation: the primes of the
// base; the primes of the reduced denominator that the base has, with their
// exponents in the denominator (the pre-period is the largest of their
// exponents divided by the base's, rounded up); the rest of the
// denominator, whose order the period is, and its primes.
struct TBasisZerlegung {
    TBasisLaengen Laengen;
    ordnung::Faktoren BasisFaktoren;
    ordnung::Faktoren GemeinsameFaktoren;
    std::uint64_t Rest = 1;
    ordnung::Faktoren RestFaktoren;
};
TBasisZerlegung ZerlegeInBasis(TBruch b, int basis);

}  // namespace quotiva
