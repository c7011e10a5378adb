#pragma once

#include <cstdint>
#include <string>

namespace quotiva {

// The digits of `wert` in base `basis` (2 to 36), 0-9 then A-Z, no sign:
// "FF" for 255 in base 16, "0" for 0.
std::string ZahlInBasis(std::uint64_t wert, int basis);

}  // namespace quotiva
