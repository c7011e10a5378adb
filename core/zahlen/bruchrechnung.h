#pragma once

#include "core/zahlen/bruch.h"

namespace quotiva {

// The four operations on fractions in lowest terms with a positive
// denominator (as BruchGekuerzt gives them), exact: the result is reduced
// with 128-bit intermediates, products cancelled crosswise first, so that
// EIntOverflow is raised only where the reduced result does not fit in
// signed 64 bits. Quotient raises EDivByZero for a divisor of 0.
TBruch Summe(TBruch a, TBruch b);
TBruch Differenz(TBruch a, TBruch b);
TBruch Produkt(TBruch a, TBruch b);
TBruch Quotient(TBruch a, TBruch b);

// -a; EIntOverflow for a numerator of -2^63.
TBruch Gegenzahl(TBruch a);

}  // namespace quotiva
