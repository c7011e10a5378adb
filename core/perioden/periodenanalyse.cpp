/*
 * Reduces the fraction, strips 2 and 5 from its denominator and factorises the rest once, so that
 * the factor list, lambda and the period all come from the same factorisation.
 */
#include "core/perioden/periodenanalyse.h"

#include "core/perioden/ordnung.h"
#include "core/perioden/periode.h"

namespace quotiva {

TPeriodenAnalyse AnalysiereBruch(TBruch b)
{
    TPeriodenAnalyse a;
    a.Gekuerzt = Kuerzen(b);
    const TVorperiode v = ZerlegeNenner(a.Gekuerzt);
    a.Zweier = v.Zweier;
    a.Fuenfer = v.Fuenfer;
    a.Rest = v.Rest;
    a.Vorperiode = v.Laenge;
    if (a.Rest == 1) {
        return a;  // the expansion ends: no period, lambda(1) = 1
    }
    const auto rest = static_cast<std::uint64_t>(a.Rest);
    const ordnung::Faktoren faktoren = ordnung::Faktorisiere(rest);
    for (const auto& [p, e] : faktoren) {
        a.Faktoren.push_back(TPrimpotenz{static_cast<std::int64_t>(p), e});
    }
    a.Carmichael = ordnung::Carmichael(faktoren);
    // The period can be shorter than lambda: 5/26 leaves rest 13, with lambda 12 but period 6.
    a.Periode = ordnung::OrdnungVon(10, rest, faktoren);
    return a;
}

}  // namespace quotiva
