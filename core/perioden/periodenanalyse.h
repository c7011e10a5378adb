#pragma once

#include <cstdint>
#include <vector>

#include "core/zahlen/bruch.h"

namespace quotiva {

// One prime power p^e of a factorisation.
struct TPrimpotenz {
    std::int64_t Primzahl = 0;
    std::int32_t Exponent = 0;

    friend bool operator==(const TPrimpotenz&, const TPrimpotenz&) = default;
};

// Why a fraction has the pre-period and period it has: n = 2^Zweier 5^Fuenfer
// Rest for the reduced denominator n.
struct TPeriodenAnalyse {
    TBruch Gekuerzt;                    // lowest terms, Nenner > 0
    std::int64_t Zweier = 0;            // exponent of 2 in Gekuerzt.Nenner
    std::int64_t Fuenfer = 0;           // exponent of 5 in Gekuerzt.Nenner
    std::int64_t Rest = 1;              // Gekuerzt.Nenner without its factors 2 and 5
    std::vector<TPrimpotenz> Faktoren;  // Rest = product of Primzahl^Exponent, ascending; empty for 1
    std::int64_t Vorperiode = 0;        // max(Zweier, Fuenfer)
    std::uint64_t Periode = 0;          // order of 10 modulo Rest, 0 for Rest = 1
    std::uint64_t Carmichael = 1;       // lambda(Rest); Periode divides it when Rest > 1
};

// The exact pre-period and period of b for every 64-bit fraction, with no
// step limit, no program-wide write and no message. Raises what Kuerzen
// raises: EDivByZero for a zero denominator, EIntOverflow for a denominator
// of -2^63.
TPeriodenAnalyse AnalysiereBruch(TBruch b);

}  // namespace quotiva
