/*
 * Turns the leading digits of a number into the one 64-bit fraction they can stand for. Fenster
 * reads digits into a start and a width, FensterKandidat searches the interval between that start
 * and the next for a fraction, and MitGanzteil then puts an integer part and a sign on such a
 * fraction. No state is kept between the calls.
 */
#include "core/lesen/kandidat.h"

#include "core/lesen/notation.h"
#include "core/zahlen/checked.h"
#include "core/zahlen/fehlerfaelle.h"

namespace quotiva {

template <class TGanz>
TFenster<TGanz> Fenster(std::string_view vorperiode, std::string_view periode, int basis)
{
    const auto basisU = static_cast<std::uint64_t>(basis);
    const TGanz b = TGanz(basisU);
    const TGanz ziel = TGanz(std::uint64_t{1} << 63U) * TGanz(std::uint64_t{1} << 63U);  // 2^126
    TFenster<TGanz> f;
    // The width grows by the factor `basis` each round, so `basis` must be at least 2 for the loop
    // to end: 126 rounds in base 2, 38 in base 10.
    for (std::size_t i = 0; f.Breite < ziel; ++i) {
        char ziffer = '0';
        if (i < vorperiode.size()) {
            ziffer = vorperiode[i];
        } else if (!periode.empty()) {
            // The index wraps round the period: "1" and "6" give 1, 6, 6, 6 and so on.
            ziffer = periode[(i - vorperiode.size()) % periode.size()];
        }
        f.Anfang = f.Anfang * b + TGanz(static_cast<std::uint64_t>(Ziffernwert(ziffer)));
        f.Breite = f.Breite * b;
    }
    return f;
}

template <class TGanz>
std::optional<TKleinerBruch> FensterKandidat(const TFenster<TGanz>& fenster)
{
    // The upper end is left out: 38 nines do not yield 1/1.
    return EinfachsterImIntervall<TGanz>({fenster.Anfang, fenster.Breite, true},
                                         {fenster.Anfang + TGanz(1), fenster.Breite, false}, MaxNenner);
}

// The template bodies stand only here, so a further integer type needs its own instantiation to
// link.
template TFenster<TU128> Fenster(std::string_view, std::string_view, int);
template TFenster<TU256> Fenster(std::string_view, std::string_view, int);
template std::optional<TKleinerBruch> FensterKandidat(const TFenster<TU128>&);
template std::optional<TKleinerBruch> FensterKandidat(const TFenster<TU256>&);

std::optional<TKleinerBruch> FensterKandidat(TU128 t)
{
    return FensterKandidat(TFenster<TU128>{t, ZehnHoch(KandidatStellen)});
}

TU128 KandidatZiffern(std::string_view ziffern)
{
    // Digits past the 38th are ignored; "25" gives 25 * 10^36.
    return Fenster<TU128>(ziffern, {}, 10).Anfang;
}

TBruch MitGanzteil(bool negativ, std::uint64_t ganz, TKleinerBruch f)
{
    // ganz * q + f < 2^64 * 2^63: no overflow in 128 bits. The sum keeps
    // lowest terms, since a common factor of it and q would divide f.
    const TU128 zaehler = TU128(ganz) * TU128(f.Nenner) + TU128(f.Zaehler);
    const std::uint64_t grenze = negativ ? checked::magnitude(checked::Min) : std::uint64_t{INT64_MAX};
    // At the limit itself any fraction is too much: -2^63 passes, -2^63 - 1/2 does not.
    if (ganz > grenze || (ganz == grenze && f.Zaehler != 0)) {
        ZahlZuGross();  // the number written, not only its fraction, lies outside 64 bits
    }
    // Here the value fits but its numerator may not: 5 * 10^18 + 1/2 needs 10^19 + 1.
    if (zaehler > TU128(grenze)) {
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
