#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/zahlen/bruch.h"

namespace quotiva {

// Expansions in bases 2 to 36, digits 0-9 then A-Z, in the program's own
// shape. Each raises std::invalid_argument for a base outside 2 to 36.

// The value of b in base `basis`: "-" when negative, the integer part, and
// unless the expansion ends there "," the pre-period digits and, when it
// repeats, "p" and the whole period (1/10 in base 2 is "0,0p0011", 1/3 in
// base 16 "0,p5", 255/16 in base 16 "F,F"). InBasis(b, 10) equals
// InSchreibweise(b, TSchreibweise::P). Raises what Kuerzen raises, and
// EPeriodeZuLangException past 1,000,000 period digits.
std::string InBasis(TBruch b, int basis);

// Writes that text to `senke` in pieces, the whole period of up to
// `maxPeriode` digits (EPeriodeZuLangException before writing anything
// beyond), without holding it. Raises what Kuerzen raises.
void SchreibeInBasis(TBruch b, int basis, const std::function<void(std::string_view)>& senke,
                     std::uint64_t maxPeriode);

// Sign and integer part of b in the base, as the text begins ("-3" for -22/7).
std::string AnfangInBasis(TBruch b, int basis);

// The same text cut after at most `maxZiffern` fractional digits, with "…"
// where it is cut, for any period length.
std::string InBasisAnfang(TBruch b, int basis, std::uint64_t maxZiffern);

// Reads that shape back into a reduced fraction: optional "-" (it governs
// the whole value) or "+", digits, optionally "," or "." and digits,
// optionally "p" and the period's digits, any number of them; a decimal
// sign may end the text after integer digits ("A." is 10 in base 16).
// Letter digits in either
// case, except that a lower-case "p" always marks the period (in bases above
// 25 the digit P is written upper-case). ESyntaxException naming the first
// character that does not belong and its position; EIntOverflow where the
// value in lowest terms does not fit in signed 64 bits.
TBruch AusBasis(std::string_view text, int basis);

// Pre-period and period of b in the base, exact for every 64-bit fraction:
// the pre-period from the primes of the base, the period as the order of the
// base modulo the rest of the denominator. Raises what Kuerzen raises.
struct TBasisLaengen {
    std::uint64_t Vorperiode = 0;
    std::uint64_t Periode = 0;

    friend bool operator==(const TBasisLaengen&, const TBasisLaengen&) = default;
};
TBasisLaengen LaengenInBasis(TBruch b, int basis);

// The digit (its value, 0 to basis - 1) at fractional position `stelle` of
// |b| in the base, 1 being the first after the point, for every position up
// to 2^64 - 1, by modular exponentiation: never by writing the digits before
// it. std::invalid_argument for position 0; raises what Kuerzen raises.
int ZifferAn(TBruch b, std::uint64_t stelle, int basis = 10);

// The digits at fractional positions `von` to `bis` of |b| in the base, as
// digit characters to `senke` in pieces: the remainder before `von` as
// ZifferAn finds it, then long division from there; no digit before `von`
// is computed. std::invalid_argument for `von` 0 or `bis` below `von`;
// raises what Kuerzen raises.
void SchreibeZiffern(TBruch b, std::uint64_t von, std::uint64_t bis, int basis,
                     const std::function<void(std::string_view)>& senke);

}  // namespace quotiva
