#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/zahlen/bruch.h"

namespace quotiva {

// The digits of rest / nenner after the decimal sign, by long division, for
// 0 <= rest < nenner < 2^63. Where the compiler has 128-bit integers, 16
// digits come from one step: the quotient of rest * 10^16 (below 2^117) by
// nenner is below 10^16, and is found by multiplying with the divisor's
// precomputed reciprocal. Without 128-bit integers, one digit at a time in
// 64 bits.
class TZiffernfolge {
public:
    TZiffernfolge(std::uint64_t rest, std::uint64_t nenner);

    // The fractional digits of the magnitude of a fraction in lowest terms.
    static TZiffernfolge Von(TBruch gekuerzt);

    // Its sign and integer part as the notation begins: "-" when negative,
    // then the digits of the magnitude ("-3" for -22/7, "0" for 1/6).
    static std::string Anfang(TBruch gekuerzt);

    // Appends the next `anzahl` digits to `ziel`.
    void Anhaengen(std::string& ziel, std::uint64_t anzahl);

    // Writes the next `anzahl` digits to the `anzahl` chars at `ziel`.
    void Schreibe(char* ziel, std::uint64_t anzahl);

    // Whether the next digits are `ziffern`; they are used up either way.
    bool Vergleiche(std::string_view ziffern);

    // The remainder after the digits written so far.
    std::uint64_t Rest() const { return rest_ >> verschiebung_; }

private:
    char EineZiffer();
    // The next 16 digits as a number; used only where 128-bit integers are.
    // cppcheck-suppress unusedPrivateFunction
    std::uint64_t Block();

    // With 128-bit integers both are kept shifted left by `verschiebung_`,
    // the leading zero bits of the denominator.
    std::uint64_t rest_;
    std::uint64_t nenner_;
    unsigned verschiebung_ = 0;
    std::uint64_t kehrwert_ = 0;  // reciprocal of the shifted nenner
    bool klein_ = false;          // nenner below 2^32, in WebAssembly: plain 64-bit division
};

}  // namespace quotiva
