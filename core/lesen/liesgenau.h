#pragma once

#include "core/lesen/notation.h"
#include "core/zahlen/bruch.h"
#include "core/zahlen/u128.h"
#include "core/zahlen/u256.h"

namespace quotiva {

// The exact value, in lowest terms, of the notation `mitExponent` (an
// exponent scales it) read in `basis`,
// however long its digit groups are, in time linear in their length: the
// first fractional digits give the only fraction with a 64-bit denominator
// that can be it (see TFenster), and long division of that candidate then
// confirms every written digit, and for a period that the remainder comes
// back after it. `TGanz` is the window's width: TU128 suffices in base 10,
// TU256 serves every base. EIntOverflow where the value in lowest terms does
// not fit in signed 64 bits.
template <class TGanz>
TBruch LiesGenau(const TNotation& mitExponent, int basis);

extern template TBruch LiesGenau<TU128>(const TNotation&, int);
extern template TBruch LiesGenau<TU256>(const TNotation&, int);

}  // namespace quotiva
