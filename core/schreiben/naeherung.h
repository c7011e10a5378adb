#pragma once

#include <cstdint>
#include <string>

#include "core/zahlen/bruch.h"

namespace quotiva {

// The approximation of a fraction in lowest terms (Nenner > 0) as the
// window writes it, for every such fraction: "-" when negative, the integer
// part, and unless the expansion ends there `dezimalzeichen` and at most
// `stellen` digits, cut off without rounding; zeros at the end are dropped
// only where the division ends within them.
// Where DeziApprox(Zaehler, Nenner, stellen) returns a text, it is the same;
// this one never overflows, since its digits come from a 128-bit division.
std::string Naeherung(TBruch gekuerzt, std::uint32_t stellen, char dezimalzeichen = ',');

}  // namespace quotiva
