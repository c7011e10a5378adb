#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/lesen/liesausdruck.h"
#include "core/zahlen/bruch.h"

namespace quotiva {

// What an expression with periodic decimals comes to.
struct TRechnung {
    TBruch Bruch;                  // in lowest terms, Nenner > 0
    std::string Notation;          // its decimal in the p notation with a comma
    std::vector<std::string> Weg;  // the path as a school book writes it
};

// Computes the expression `ausdruck` (LiesAusdruck's grammar) exactly in
// signed 64-bit fractions, every intermediate reduced. The path: each
// decimal as its fraction ("0,1p6 = 15/90 = 1/6"), each operation with its
// common denominator or its product before reducing ("1/3 + 1/6 = 2/6 +
// 1/6 = 3/6 = 1/2"), a quotient as the product with the reciprocal, and the
// result back as a decimal ("1/2 = 0,5"); values as integers where their
// denominator is 1, minus signs as U+2212.
//
// Raises what LiesAusdruck raises; EGanzzahlUeberlaufException naming the
// step whose reduced result does not fit in 64 bits, ENennerNullException
// naming a division by 0 (both from UeberlaufImSchritt and
// DivisionDurchNullImSchritt); and what InSchreibweise raises for a result
// whose period is longer than MaxSchreibweisePeriode.
TRechnung Rechne(std::string_view ausdruck);

// The value alone of an expression LiesAusdruck has read, computed as Rechne
// computes it, with its errors for a step, but without the path and without
// writing the decimal (so with no limit on its period).
TBruch RechneWert(const std::vector<TAusdrucksGlied>& glieder);

}  // namespace quotiva
