#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "core/perioden/periodenanalyse.h"
#include "core/zahlen/bruch.h"

namespace quotiva {

// The longest period SchreibeEntwicklung writes.
inline constexpr std::uint64_t MaxGanzePeriode = 100000000;

// Receives the text in pieces, in order.
using TSenke = std::function<void(std::string_view stueck)>;

// Told how many of all fractional digits are written; returning false
// cancels the writing.
using TFortschritt = std::function<bool(std::uint64_t geschrieben, std::uint64_t gesamt)>;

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
