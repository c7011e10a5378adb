#pragma once

#include <cstdint>

#include "core/zahlen/u128.h"

namespace quotiva::teilen {

// produkt / d and its remainder, for 0 < d < 2^32 and a quotient below
// 2^32, with kehrwert = 1.0 / d in place of a division, which is one of the
// slowest instructions (in WebAssembly, where 128-bit products are library
// calls, this is how a small divisor is divided fast). The product's
// conversion, the reciprocal and their product are each rounded by at most
// 2^-53 relatively, so for such a quotient the estimate is off by less than
// one: its floor is the quotient or one away, which the remainder tells.
inline std::uint64_t TeileKlein(std::uint64_t produkt, std::uint64_t d, double kehrwert, std::uint64_t& rest)
{
    auto q = static_cast<std::uint64_t>(static_cast<double>(produkt) * kehrwert);
    auto r = static_cast<std::int64_t>(produkt - q * d);  // in (-d, 2d), modular since C++20
    const auto dd = static_cast<std::int64_t>(d);
    if (r < 0) {
        --q;
        r += dd;
    } else if (r >= dd) {
        ++q;
        r -= dd;
    }
    rest = static_cast<std::uint64_t>(r);
    return q;
}

}  // namespace quotiva::teilen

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
