/*
 * Sends the whole expansion of a fraction to a sink: its period is first held against a limit,
 * then the notation writer produces the text.
 */
#include "core/schreiben/entwicklung.h"

#include <algorithm>

#include "core/perioden/periodenanalyse.h"
#include "core/schreiben/schreibenotation.h"
#include "core/zahlen/fehlerfaelle.h"

namespace quotiva {

bool SchreibeEntwicklung(TBruch b, const TSenke& senke, const TFortschritt& fortschritt, std::uint64_t maxPeriode)
{
    return SchreibeEntwicklung(AnalysiereBruch(b), senke, fortschritt, maxPeriode);
}

bool SchreibeEntwicklung(const TPeriodenAnalyse& a, const TSenke& senke, const TFortschritt& fortschritt,
                         std::uint64_t maxPeriode)
{
    // Capped before the comparison, so a larger request is checked against, and reported with,
    // MaxGanzePeriode.
    maxPeriode = std::min(maxPeriode, MaxGanzePeriode);
    if (a.Periode > maxPeriode) {
        PeriodeUeberGrenze(maxPeriode);
    }
    return SchreibeNotation(ZehnerAngaben(a), senke, fortschritt);
}

}  // namespace quotiva
