/*
 * Splits the reduced denominator prime by prime into a part shared with the base, which fixes the
 * pre-period, and a coprime rest, whose order fixes the period.
 */
#include "core/perioden/laengeninbasis.h"

#include <algorithm>

#include "core/perioden/ordnung.h"
#include "core/zahlen/pruefebasis.h"

namespace quotiva {

TBasisLaengen LaengenInBasis(TBruch b, int basis)
{
    return ZerlegeInBasis(b, basis).Laengen;
}

TBasisZerlegung ZerlegeInBasis(TBruch b, int basis)
{
    // Must precede the cast below, which would turn a negative base into a huge unsigned one.
    PruefeBasis(basis);
    const auto nenner = static_cast<std::uint64_t>(Kuerzen(b).Nenner);
    const auto basisU = static_cast<std::uint64_t>(basis);
    TBasisZerlegung z;
    z.BasisFaktoren = ordnung::Faktorisiere(basisU);
    const ordnung::Faktoren& basisFaktoren = z.BasisFaktoren;
    TBasisLaengen& l = z.Laengen;
    std::uint64_t& rest = z.Rest;
    rest = nenner;
    ordnung::Faktoren& restFaktoren = z.RestFaktoren;
    for (const auto& [p, e] : ordnung::Faktorisiere(nenner)) {
        const auto inBasis = std::find_if(basisFaktoren.begin(), basisFaktoren.end(),
                                          [p = p](const auto& f) { return f.first == p; });
        if (inBasis == basisFaktoren.end()) {
            restFaktoren.emplace_back(p, e);
            continue;
        }
        z.GemeinsameFaktoren.emplace_back(p, e);
        // p^e divides basis^k from k = ceil(e / f) on, f the exponent of p in the basis.
        const auto f = static_cast<std::uint64_t>(inBasis->second);
        // For 1/8 in base 12 = 2^2 * 3, e = 3 and f = 2 give (3 + 2 - 1) / 2 = 2 digits: 0.16.
        l.Vorperiode = std::max(l.Vorperiode, (static_cast<std::uint64_t>(e) + f - 1) / f);
        for (int i = 0; i < e; ++i) {
            rest /= p;
        }
    }
    // With rest 1 the expansion ends; OrdnungVon would answer 1 there, not 0.
    l.Periode = rest == 1 ? 0 : ordnung::OrdnungVon(basisU, rest, restFaktoren);
    return z;
}

}  // namespace quotiva
