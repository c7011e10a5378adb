#pragma once

#include <string_view>

#include "core/zahlen/bruch.h"

namespace quotiva {

// The exact value, in lowest terms, of a decimal in the program's notation
// (optional "-" governing the whole value or "+", integer digits, optionally
// "," or "." with fractional digits, optionally "p" and the period's digits;
// "123." is 123), as LiesNotation takes it apart,
// however long its digit groups are, in time linear in the text's length.
// Wherever DeziZuBruch reads such a text, the value is the same.
//
// Raises ESyntaxException naming the position of the first character that
// does not belong, and EIntOverflow only where the fraction in lowest terms
// does not fit in signed 64 bits.
TBruch DeziZuBruchGenau(std::string_view text);

}  // namespace quotiva
