#pragma once

#include <cstdint>
#include <string_view>

#include "core/schreiben/ziffernquelle.h"

namespace quotiva {

// The digits of rest / nenner after the point in base `basis` (2 to 36,
// digits 0-9 then A-Z), for 0 <= rest < nenner < 2^63, drawn from a
// TZiffernQuelle. Where the compiler has 128-bit integers, a block of as
// many digits as a 64-bit word holds (63 in base 2, 19 in base 10) comes
// from one step; bases that are powers of two read the block's digits
// straight from its bits. Otherwise one digit at a time.
class TBasisZiffern : public TZiffernSchreiber<TBasisZiffern> {
public:
    TBasisZiffern(std::uint64_t rest, std::uint64_t nenner, int basis);

    // Writes the next `anzahl` digits to the `anzahl` chars at `ziel`.
    void Schreibe(char* ziel, std::uint64_t anzahl);

private:
    // The blocks' parameters, used only with 128-bit integers.
    [[maybe_unused]] std::uint64_t basis_;
    [[maybe_unused]] unsigned blockZiffern_ = 0;      // digits per block
    [[maybe_unused]] std::uint64_t blockPotenz_ = 0;  // basis^blockZiffern_
    [[maybe_unused]] unsigned bitsJeZiffer_ = 0;      // log2(basis) for powers of two, else 0
};

}  // namespace quotiva
