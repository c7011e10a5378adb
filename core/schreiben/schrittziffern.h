#pragma once

#include <cstdint>

#include "core/zahlen/checked.h"

namespace quotiva {

// The fractional digits of r / nenner by the long division the window was
// built on: one step in signed 64 bits per digit, for any |r| < |nenner|.
// Before each step r / nenner is what the digits so far have not written,
// shifted past them, so r * 10 div nenner is the next digit (-9 to 9, with
// r's sign; its magnitude is written) and the remainder carries on. Only
// r * 10 can leave 64 bits: EIntOverflow at the step where it does, which
// happens only for |nenner| above RestGrenze + 1.
class TSchrittZiffern {
public:
    TSchrittZiffern(std::int64_t r, std::int64_t nenner) : r_(r), nenner_(nenner) {}

    // Writes the next `anzahl` digits to the `anzahl` chars at `ziel`.
    void Schreibe(char* ziel, std::uint64_t anzahl)
    {
        for (; anzahl > 0; --anzahl) {
            r_ = checked::mul(r_, 10);
            const std::int64_t ziffer = checked::div(r_, nenner_);
            r_ = checked::mod(r_, nenner_);
            *ziel++ = static_cast<char>('0' + (ziffer < 0 ? -ziffer : ziffer));
        }
    }

private:
    std::int64_t r_;
    std::int64_t nenner_;
};

}  // namespace quotiva
