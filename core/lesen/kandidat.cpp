#include "core/lesen/kandidat.h"

#include "core/zahlen/checked.h"

namespace quotiva {

std::optional<TKleinerBruch> FensterKandidat(TU128 t)
{
    const TU128 fenster = ZehnHoch(KandidatStellen);
    return EinfachsterImIntervall({t, fenster, true}, {t + 1, fenster, false}, MaxNenner);
}

TU128 KandidatZiffern(std::string_view ziffern)
{
    TU128 t = 0;
    for (int i = 0; i < KandidatStellen; ++i) {
        const auto stelle = static_cast<std::size_t>(i);
        t = t * 10 + TU128(stelle < ziffern.size() ? static_cast<std::uint64_t>(ziffern[stelle] - '0') : 0U);
    }
    return t;
}

TBruch MitGanzteil(bool negativ, std::uint64_t ganz, TKleinerBruch f)
{
    // ganz * q + f < 2^64 * 2^63: no overflow in 128 bits. The sum keeps
    // lowest terms, since a common factor of it and q would divide f.
    const TU128 zaehler = TU128(ganz) * TU128(f.Nenner) + TU128(f.Zaehler);
    const TU128 grenze = negativ ? TU128(checked::magnitude(checked::Min)) : TU128(INT64_MAX);
    if (zaehler > grenze) {
        checked::raiseOverflow();
    }
    const auto betrag = static_cast<std::uint64_t>(zaehler);
    if (betrag == 0) {
        return TBruch{0, 1};
    }
    // Conversion of an out-of-range unsigned value is modular since C++20: 2^63 becomes -2^63.
    const auto zaehler64 = static_cast<std::int64_t>(negativ ? 0 - betrag : betrag);
    return TBruch{zaehler64, static_cast<std::int64_t>(f.Nenner)};
}

}  // namespace quotiva
