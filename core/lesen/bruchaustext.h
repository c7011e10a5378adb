#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "core/zahlen/bruch.h"

namespace quotiva {

// The fraction a person or a script writes in one line, in lowest terms with
// a positive denominator: "z/n" (also "z : n", "z÷n", and the written
// division's head line "z : n = ..."), a mixed number "g z/n", or a whole
// number, each number in the integer fields' syntax, with "−" for "-" too.
// The grammar, with its decisions, stands at the top of bruchaustext.cpp.
//
// Raises ESyntaxException naming the 1-based byte position (in the whole
// text) of the first character that does not belong or of the digit that
// takes a number past its range, ENennerNullException for a zero
// denominator, and EIntOverflow only where the value in lowest terms does
// not fit in signed 64 bits. Linear in the text's length.
TBruch BruchAusText(std::string_view text);

// The same, with the fraction as written beside it, for what shows the
// numbers typed (the written division of 2/6 divides 2 by 6): "z/n" as the
// two numbers, a whole number over 1, a mixed number as (|g| n + z)/n with
// g's sign; nothing where that does not fit in 64 bits.
struct TBruchText {
    TBruch Wert;
    std::optional<TBruch> WieGeschrieben;
};
TBruchText LiesBruchText(std::string_view text);

// Whether `text` holds a fraction bar ("/", ":" or "÷"): what makes an
// input a fraction where a fraction or a decimal may be typed.
bool HatBruchstrich(std::string_view text);

// The most bytes a fraction bar has: a text read in pieces holds one where
// a piece does, or where the last LaengsterBruchstrich - 1 bytes of a piece
// and the first ones of the next do.
inline constexpr std::size_t LaengsterBruchstrich = 2;

}  // namespace quotiva
