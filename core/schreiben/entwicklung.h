#pragma once

#include <cstdint>

#include "core/perioden/periodenanalyse.h"
#include "core/schreiben/schreibenotation.h"
#include "core/zahlen/bruch.h"

namespace quotiva {

// The longest period SchreibeEntwicklung writes.
inline constexpr std::uint64_t MaxGanzePeriode = 100000000;

// Writes the whole expansion of b in the program's notation ("-", integer
// part, and unless it ends there "," pre-period, "p" and the whole period
// once) to `senke`, several digits at a time. `fortschritt` is asked after
// every piece of digits. Returns false when it cancelled. Raises what
// Kuerzen raises, and EPeriodeZuLangException "Periode länger als
// <maxPeriode> Stellen" before writing anything when the period is longer
// than `maxPeriode` (at most MaxGanzePeriode).
bool SchreibeEntwicklung(TBruch b, const TSenke& senke, const TFortschritt& fortschritt = {},
                         std::uint64_t maxPeriode = MaxGanzePeriode);

// The same for the fraction `a` analyses, for callers that hold its
// analysis already: the denominator is not factorised again.
bool SchreibeEntwicklung(const TPeriodenAnalyse& a, const TSenke& senke, const TFortschritt& fortschritt = {},
                         std::uint64_t maxPeriode = MaxGanzePeriode);

}  // namespace quotiva
