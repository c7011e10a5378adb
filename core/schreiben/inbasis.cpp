#include "core/schreiben/inbasis.h"

#include "core/perioden/laengeninbasis.h"
#include "core/schreiben/schreibenotation.h"
#include "core/schreiben/schreibweise.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/pruefebasis.h"

namespace quotiva {
namespace {

// The notation of b in the base with its lengths there.
TNotationsAngaben InDerBasis(TBruch b, int basis, const TBasisLaengen& l)
{
    TNotationsAngaben n;
    n.Gekuerzt = Kuerzen(b);
    n.Basis = basis;
    n.Vorperiode = l.Vorperiode;
    n.Periode = l.Periode;
    return n;
}

}  // namespace

std::string GanzteilInBasis(TBruch b, int basis)
{
    PruefeBasis(basis);
    return Ganzteil(Kuerzen(b), basis);
}

void SchreibeInBasis(TBruch b, int basis, const std::function<void(std::string_view)>& senke,
                     std::uint64_t maxPeriode)
{
    const TBasisLaengen l = LaengenInBasis(b, basis);
    if (l.Periode > maxPeriode) {
        PeriodeUeberGrenze(maxPeriode);
    }
    SchreibeNotation(InDerBasis(b, basis, l), senke);
}

std::string InBasisBis(TBruch b, int basis, std::uint64_t maxZiffern, char dezimalzeichen)
{
    TNotationsAngaben n = InDerBasis(b, basis, LaengenInBasis(b, basis));
    n.MaxZiffern = maxZiffern;
    n.Auslassung = "…";
    n.Dezimalzeichen = dezimalzeichen;
    return SchreibeNotation(n);
}

std::string InBasis(TBruch b, int basis)
{
    const TBasisLaengen l = LaengenInBasis(b, basis);
    if (l.Periode > MaxSchreibweisePeriode) {
        PeriodeUeberGrenze(MaxSchreibweisePeriode);
    }
    return SchreibeNotation(InDerBasis(b, basis, l));
}

}  // namespace quotiva
