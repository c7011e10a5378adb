#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/zahlen/bruch.h"
#include "core/lesen/einfachsterimintervall.h"
#include "core/zahlen/u128.h"
#include "core/zahlen/u256.h"

namespace quotiva {

// Fractional digits that single out a 64-bit fraction. Two different
// fractions a/q and b/r with q, r <= 2^63 - 1 differ by at least
// 1/(q r) > 1/(2^63)^2 = 2^-126: so a window [t, t + 1) / basis^K with
// basis^K >= 2^126 holds at most one of them, and K digits of a value pick
// its only candidate. basis^K stays below 2^126 * basis <= 2^132: 256 bits
// hold the window in every base, 128 bits in base 10 (10^38 < 2^127).
template <class TGanz>
struct TFenster {
    TGanz Anfang = 0;  // the first K digits as a number
    TGanz Breite = 1;  // basis^K
};

// The window of the digits `vorperiode`, then `periode` repeated (or zeros
// where it is empty), in `basis`; letters in either case.
template <class TGanz>
TFenster<TGanz> Fenster(std::string_view vorperiode, std::string_view periode, int basis);

// The only fraction with a denominator up to MaxNenner in the window, or nothing.
template <class TGanz>
std::optional<TKleinerBruch> FensterKandidat(const TFenster<TGanz>& fenster);

extern template TFenster<TU128> Fenster(std::string_view, std::string_view, int);
extern template TFenster<TU256> Fenster(std::string_view, std::string_view, int);
extern template std::optional<TKleinerBruch> FensterKandidat(const TFenster<TU128>&);
extern template std::optional<TKleinerBruch> FensterKandidat(const TFenster<TU256>&);

// K in base 10: 10^38 >= 2^126 > 10^37.
inline constexpr int KandidatStellen = 38;

// The largest denominator a fraction of the program can have.
inline constexpr std::uint64_t MaxNenner = INT64_MAX;

// The only fraction with a denominator up to MaxNenner in
// [t / 10^38, (t + 1) / 10^38), for t < 10^38, or nothing.
std::optional<TKleinerBruch> FensterKandidat(TU128 t);

// The first KandidatStellen digits of `ziffern`, filled up with zeros, as a number.
TU128 KandidatZiffern(std::string_view ziffern);

// ganz + f, negated when `negativ`, as a TBruch in lowest terms, for f < 1.
// EZahlZuGross where the value itself lies outside signed 64 bits,
// EIntOverflow where only its numerator does not fit.
TBruch MitGanzteil(bool negativ, std::uint64_t ganz, TKleinerBruch f);

}  // namespace quotiva
