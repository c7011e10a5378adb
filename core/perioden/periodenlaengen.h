#pragma once

#include <cstdint>

#include "core/perioden/periodenanalyse.h"
#include "core/zahlen/bruch.h"

namespace quotiva {

// What writing a fraction's notation needs: its lowest terms and the two
// lengths, without the factorisation that explains them.
struct TPeriodenLaengen {
    TBruch Gekuerzt;             // lowest terms, Nenner > 0
    std::int64_t Vorperiode = 0;  // max(exponent of 2, exponent of 5) in Gekuerzt.Nenner
    std::uint64_t Periode = 0;    // order of 10 modulo the rest, 0 when the expansion ends
};

// The lengths of b, equal to AnalysiereBruch's for every 64-bit fraction. A
// short period is found by stepping through the powers of 10, a long one
// from the factorisation. Raises what Kuerzen raises.
TPeriodenLaengen LaengenFuerNotation(TBruch b);

// The lengths an analysis holds already.
TPeriodenLaengen LaengenFuerNotation(const TPeriodenAnalyse& a);

}  // namespace quotiva
