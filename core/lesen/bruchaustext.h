#pragma once

#include <string_view>

#include "core/zahlen/bruch.h"

namespace quotiva {

// The fraction a person or a script writes in one line, in lowest terms with
// a positive denominator: "z/n", a mixed number "g z/n", or a whole number,
// each number in the integer fields' syntax. The grammar, with its
// decisions, stands at the top of bruchaustext.cpp.
//
// Raises ESyntaxException naming the 1-based byte position (in the whole
// text) of the first character that does not belong or of the digit that
// takes a number past its range, ENennerNullException for a zero
// denominator, and EIntOverflow only where the value in lowest terms does
// not fit in signed 64 bits. Linear in the text's length.
TBruch BruchAusText(std::string_view text);

}  // namespace quotiva
