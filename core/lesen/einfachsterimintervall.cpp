#include "core/lesen/einfachsterimintervall.h"

namespace quotiva {

// The fraction with the smallest denominator in an interval is unique. In
// the Stern-Brocot tree, which holds every positive fraction once and is
// ordered like a search tree, each fraction's descendants have larger
// denominators than it, and all fractions of an interval lie below the
// first node that the search from the root meets inside the interval.
//
// That first node is found through continued fractions: if an integer lies
// in the interval, the smallest one is the answer; otherwise both ends lie
// between g and g + 1, and the answer is g + 1 / y with y the simplest
// fraction of the interval mapped by x -> 1 / (x - g), whose ends swap. The
// answer is kept as the map (p1 y + p0) / (q1 y + q0) of the y still
// sought; its denominators only grow, so the search stops as soon as one
// passes `maxNenner`. The ends' numbers only shrink, as in Euclid's
// algorithm, so nothing outgrows the 128 bits they start with.
template <class TZahl>
std::optional<TKleinerBruch> EinfachsterImIntervall(TIntervallendeVon<TZahl> unten, TIntervallendeVon<TZahl> oben,
                                                    std::uint64_t maxNenner)
{
    TZahl p1 = 1;
    TZahl p0 = 0;
    TZahl q1 = 0;
    TZahl q0 = 1;
    const TZahl grenze = maxNenner;
    for (;;) {
        const TZahl g = unten.Zaehler / unten.Nenner;
        const TZahl untenRest = unten.Zaehler % unten.Nenner;
        const TZahl n = untenRest == 0 && unten.Eingeschlossen ? g : g + 1;
        bool drin = oben.Nenner == 0;
        TZahl obenGanz = 0;
        TZahl obenRest = 0;
        if (!drin) {
            obenGanz = oben.Zaehler / oben.Nenner;
            obenRest = oben.Zaehler % oben.Nenner;
            drin = n < obenGanz || (n == obenGanz && (obenRest != 0 || oben.Eingeschlossen));
        }
        const TZahl k = drin ? n : g;
        // The next denominator q1 k + q0, compared without overflow.
        if (q1 != 0 && k > (grenze - q0) / q1) {
            return std::nullopt;
        }
        const TZahl p = p1 * k + p0;
        const TZahl q = q1 * k + q0;
        if (q > grenze) {
            return std::nullopt;
        }
        if (drin) {
            return TKleinerBruch{static_cast<std::uint64_t>(p), static_cast<std::uint64_t>(q)};
        }
        p0 = p1;
        q0 = q1;
        p1 = p;
        q1 = q;
        // No integer inside: g < oben <= g + 1, and unten - g = untenRest / Nenner.
        const TZahl obenUeberG = obenGanz == g ? obenRest : oben.Nenner;
        const TIntervallendeVon<TZahl> neuUnten{oben.Nenner, obenUeberG, oben.Eingeschlossen};
        const TIntervallendeVon<TZahl> neuOben{unten.Nenner, untenRest, unten.Eingeschlossen};
        unten = neuUnten;
        oben = neuOben;
    }
}

template std::optional<TKleinerBruch> EinfachsterImIntervall(TIntervallendeVon<TU128>, TIntervallendeVon<TU128>,
                                                             std::uint64_t);

std::optional<TKleinerBruch> EinfachsterImIntervall(TIntervallende unten, TIntervallende oben,
                                                    std::uint64_t maxNenner)
{
    return EinfachsterImIntervall<TU128>(unten, oben, maxNenner);
}
template std::optional<TKleinerBruch> EinfachsterImIntervall(TIntervallendeVon<TU256>, TIntervallendeVon<TU256>,
                                                             std::uint64_t);

}  // namespace quotiva
