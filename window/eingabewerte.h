#pragma once

#include <cstdint>

namespace quotiva {

// The last values converted from the numerator and denominator fields and
// the error position of the last such conversion. 0 at start, kept between
// commands, written by the field checks and the fraction direction.
extern std::int64_t EingabeZaehler;
extern std::int64_t EingabeNenner;
extern std::int32_t FehlerPosition;

}  // namespace quotiva
