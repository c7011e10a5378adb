#pragma once

#include <cstdint>
#include <string>

namespace quotiva {

// The digits of rest / nenner after the decimal sign, by long division, for
// 0 <= rest < nenner < 2^63. Where the compiler has 128-bit integers, 18
// digits come from one division: rest * 10^18 < nenner * 2^60 < 2^123 and
// the quotient is below 10^18. Without them, one digit at a time in 64 bits.
class TZiffernfolge {
public:
    TZiffernfolge(std::uint64_t rest, std::uint64_t nenner);

    // Appends the next `anzahl` digits to `ziel`.
    void Anhaengen(std::string& ziel, std::uint64_t anzahl);

    // The remainder after the digits written so far.
    std::uint64_t Rest() const { return rest_; }

private:
    void EineZiffer(std::string& ziel);
    void AchtzehnZiffern(std::string& ziel);

    std::uint64_t rest_;
    std::uint64_t nenner_;
};

}  // namespace quotiva
