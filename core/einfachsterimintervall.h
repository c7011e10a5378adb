#pragma once

#include <cstdint>
#include <optional>

#include "core/u128.h"

namespace quotiva {

// One end of an interval: Zaehler / Nenner, with Nenner 0 for infinity
// (as an upper end only).
struct TIntervallende {
    TU128 Zaehler = 0;
    TU128 Nenner = 1;
    bool Eingeschlossen = false;
};

// A fraction of nonnegative 64-bit numbers, Nenner > 0, in lowest terms.
struct TKleinerBruch {
    std::uint64_t Zaehler = 0;
    std::uint64_t Nenner = 1;

    friend bool operator==(const TKleinerBruch&, const TKleinerBruch&) = default;
};

// The fraction with the smallest denominator in the interval from `unten` to
// `oben` (each end in it or not, as it says), for 0 <= unten < oben <= 1 and
// a nonempty interval; nothing when that denominator exceeds `maxNenner`
// (then no fraction in the interval has a denominator up to `maxNenner`).
std::optional<TKleinerBruch> EinfachsterImIntervall(TIntervallende unten, TIntervallende oben,
                                                    std::uint64_t maxNenner);

}  // namespace quotiva
