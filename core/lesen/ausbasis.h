#pragma once

#include <string_view>

#include "core/lesen/notation.h"
#include "core/zahlen/bruch.h"

namespace quotiva {

// Reads a number in base `basis` (2 to 36) in the program's own shape, as
// InBasis writes it and LiesNotation takes it apart, into a reduced
// fraction: optional "-" (it governs the whole value) or "+", digits,
// optionally "," or "." and digits, optionally "p" and the period's digits,
// any number of them; "A." is 10 in base 16. Letter digits in either case,
// except that a lower-case "p" always marks the period. ESyntaxException
// naming the first character that does not belong and its position;
// EIntOverflow where the value in lowest terms does not fit in signed 64
// bits; std::invalid_argument for a base outside 2 to 36.
TBruch AusBasis(std::string_view text, int basis);

// The text taken apart as AusBasis takes it, with the same errors.
TNotation NotationInBasis(std::string_view text, int basis);

}  // namespace quotiva
