#pragma once

#include <cstdint>
#include <optional>

#include "core/zahlen/u128.h"
#include "core/zahlen/u256.h"

namespace quotiva {

// One end of an interval: Zaehler / Nenner, with Nenner 0 for infinity
// (as an upper end only), in 128 or 256 bits.
template <class TZahl>
struct TIntervallendeVon {
    TZahl Zaehler = 0;
    TZahl Nenner = 1;
    bool Eingeschlossen = false;
};
using TIntervallende = TIntervallendeVon<TU128>;

// A fraction of nonnegative 64-bit numbers, Nenner > 0, in lowest terms.
struct TKleinerBruch {
    std::uint64_t Zaehler = 0, Nenner = 1;

    friend bool operator==(const TKleinerBruch&, const TKleinerBruch&) = default;
};

// The fraction with the smallest denominator in the interval from `unten` to
// `oben` (each end in it or not, as it says), for 0 <= unten < oben <= 1 and
// a nonempty interval; nothing when that denominator exceeds `maxNenner`
// (then no fraction in the interval has a denominator up to `maxNenner`).
template <class TZahl>
std::optional<TKleinerBruch> EinfachsterImIntervall(TIntervallendeVon<TZahl> unten, TIntervallendeVon<TZahl> oben,
                                                    std::uint64_t maxNenner);

// The same in 128 bits, for braced ends.
std::optional<TKleinerBruch> EinfachsterImIntervall(TIntervallende unten, TIntervallende oben,
                                                    std::uint64_t maxNenner);

extern template std::optional<TKleinerBruch> EinfachsterImIntervall(TIntervallendeVon<TU128>,
                                                                    TIntervallendeVon<TU128>, std::uint64_t);
extern template std::optional<TKleinerBruch> EinfachsterImIntervall(TIntervallendeVon<TU256>,
                                                                    TIntervallendeVon<TU256>, std::uint64_t);

}  // namespace quotiva
