#include "core/perioden/periodenlaengen.h"

#include "core/perioden/ordnung.h"
#include "core/perioden/periode.h"

namespace quotiva {
namespace {

// Steps tried before factorising. Most denominators people type have short
// periods, and each step costs about what one modular product of the
// factorisation does, which needs a few dozen of them.
constexpr std::uint64_t KurzePeriode = 32;

}  // namespace

TPeriodenLaengen LaengenFuerNotation(TBruch b)
{
    TPeriodenLaengen l;
    l.Gekuerzt = Kuerzen(b);
    const TVorperiode v = ZerlegeNenner(l.Gekuerzt);
    l.Vorperiode = v.Laenge;
    if (v.Rest == 1) {
        return l;
    }
    const auto rest = static_cast<std::uint64_t>(v.Rest);
    l.Periode = ordnung::KurzeOrdnung(10, rest, KurzePeriode);
    if (l.Periode == 0) {
        l.Periode = ordnung::OrdnungVon(10, rest);
    }
    return l;
}

TPeriodenLaengen LaengenFuerNotation(const TPeriodenAnalyse& a)
{
    return {a.Gekuerzt, a.Vorperiode, a.Periode};
}

}  // namespace quotiva
