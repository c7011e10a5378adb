#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/schreiben/ziffernquelle.h"
#include "core/zahlen/bruch.h"

namespace quotiva {

// The digits of rest / nenner after the decimal sign, by long division, for
// 0 <= rest < nenner < 2^63, drawn from a TZiffernQuelle. Where the compiler
// has 128-bit integers, 16 digits come from one step: the quotient of
// rest * 10^16 (below 2^117) by nenner is below 10^16. Without 128-bit
// integers, one digit at a time in 64 bits.
class TZiffernfolge : public TZiffernSchreiber<TZiffernfolge> {
public:
    TZiffernfolge(std::uint64_t rest, std::uint64_t nenner);

    // The fractional digits of the magnitude of a fraction in lowest terms.
    static TZiffernfolge Von(TBruch gekuerzt);

    // Its sign and integer part as the notation begins: "-" when negative,
    // then the digits of the magnitude ("-3" for -22/7, "0" for 1/6).
    static std::string Anfang(TBruch gekuerzt);

    // Writes the next `anzahl` digits to the `anzahl` chars at `ziel`.
    void Schreibe(char* ziel, std::uint64_t anzahl);
};

}  // namespace quotiva
