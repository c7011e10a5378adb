#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/zahlen/bruch.h"

namespace quotiva {

// One step of the written division: a remainder brought down with a zero.
struct TDivisionsSchritt {
    std::int64_t Dividend = 0;  // the remainder before this step, times 10
    std::int64_t Ziffer = 0;    // Dividend / divisor: the next fractional digit
    std::int64_t Rest = 0;      // Dividend - Ziffer * divisor

    friend bool operator==(const TDivisionsSchritt&, const TDivisionsSchritt&) = default;
};

// The written division of |Zaehler| by |Nenner| as a pupil does it.
struct TSchriftlicheDivision {
    std::int64_t Ganzzahl = 0;                // |Zaehler| / |Nenner|
    std::int64_t Anfangsrest = 0;             // |Zaehler| mod |Nenner|: the remainder before the first step
    std::vector<TDivisionsSchritt> Schritte;  // one per fractional digit
    std::optional<std::size_t> PeriodeAb;     // index of the step the period starts with
    bool Vollstaendig = true;                 // false when cut after maxSchritte steps
};

// Divides the magnitudes as given, not reduced (a pupil who types 2/6
// divides 2 by 6). Steps go on until a remainder is 0 (the expansion ends),
// until the remainder after a step equals the remainder before an earlier
// step j (PeriodeAb = j: the steps from j on are one period), or until
// `maxSchritte` steps were made without either (Vollstaendig = false). An
// integer has no steps. EDivByZero for a zero denominator, EIntOverflow
// where a value does not fit in signed 64 bits (the integer part of
// -2^63 / 1, a dividend for denominators above 922337203685477580).
TSchriftlicheDivision SchriftlicheDivision(TBruch b, std::size_t maxSchritte);

// The written division as a German school writes it, line by line for a
// monospaced font: "22 : 7 = 3,142857", the products and remainders of the
// ladder below it, each brought-down remainder one column further right,
// and a closing sentence: where the period begins ("Der Rest 1 kam schon
// vor: ab hier wiederholt sich 142857."), that the division ends, or where
// it was cut after `maxSchritte` steps. A denominator of more than twelve
// digits (above MaxLesbarerNenner) gets one sentence instead: such a
// division is no longer readable. Raises what SchriftlicheDivision raises.
std::vector<std::string> DivisionsBild(TBruch b, std::size_t maxSchritte);

inline constexpr std::uint64_t MaxLesbarerNenner = 999999999999;

}  // namespace quotiva
