#pragma once

#include <cstdint>

#include "core/zahlen/u128.h"

// Division of a 128-bit number by a 64-bit divisor fixed for many steps,
// by multiplying with the divisor's precomputed reciprocal: the long
// divisions that write many digits of one fraction. Only where the compiler
// has 128-bit integers.
#ifdef QUOTIVA_INT128

namespace quotiva::teilen {

// The reciprocal of a normalised divisor d (top bit set) for Teile:
// floor((2^128 - 1) / d) - 2^64.
inline std::uint64_t Kehrwert(std::uint64_t d)
{
    return static_cast<std::uint64_t>(~TU128{0} / d);  // the quotient is below 2^65: dropping 2^64 subtracts it
}

// (hoch * 2^64 + tief) / d and the remainder, for hoch < d and d normalised,
// by two multiplications with the reciprocal instead of a division (Möller
// and Granlund, "Improved division by invariant integers", algorithm 4).
inline std::uint64_t Teile(std::uint64_t hoch, std::uint64_t tief, std::uint64_t d, std::uint64_t v,
                           std::uint64_t& rest)
{
    const TU128 q = static_cast<TU128>(v) * hoch + ((static_cast<TU128>(hoch) << 64U) | tief);
    auto q1 = static_cast<std::uint64_t>(q >> 64U) + 1;
    const auto q0 = static_cast<std::uint64_t>(q);
    std::uint64_t r = tief - q1 * d;
    if (r > q0) {
        --q1;
        r += d;
    }
    if (r >= d) {
        ++q1;
        r -= d;
    }
    rest = r;
    return q1;
}

}  // namespace quotiva::teilen

#endif
