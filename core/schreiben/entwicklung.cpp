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
    maxPeriode = std::min(maxPeriode, MaxGanzePeriode);
    if (a.Periode > maxPeriode) {
        PeriodeUeberGrenze(maxPeriode);
    }
    TNotationsAngaben n;
    n.Gekuerzt = a.Gekuerzt;
    n.Vorperiode = static_cast<std::uint64_t>(a.Vorperiode);
    n.Periode = a.Periode;
    return SchreibeNotation(n, senke, fortschritt);
}

}  // namespace quotiva
