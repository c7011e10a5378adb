#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/erklaerungen/divisionstafel.h"
#include "core/zahlen/bruch.h"

namespace quotiva {

// One step of the written division: a remainder with the next digit of the
// dividend brought down, or after the comma with a zero.
struct TDivisionsSchritt {
    std::int64_t Dividend = 0;  // the partial dividend: the remainder before this step, times the base, plus that digit
    std::int64_t Ziffer = 0;    // Dividend / divisor: the next digit of the quotient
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
    // The steps before the comma, one per digit of Ganzzahl: the first takes
    // the leading digits of |Zaehler| up to the first partial dividend not
    // below |Nenner|, each further one brings down the next digit. Empty
    // when |Zaehler| < |Nenner|; the last one leaves Anfangsrest.
    std::vector<TDivisionsSchritt> GanzSchritte;
};

// Divides the magnitudes as given, not reduced (a pupil who types 2/6
// divides 2 by 6), in base `basis` (2 to 36): each step multiplies the
// remainder by the base, and the steps before the comma take the dividend's
// digits in that base. Steps go on until a remainder is 0 (the expansion ends),
// until the remainder after a step equals the remainder before an earlier
// step j (PeriodeAb = j: the steps from j on are one period), or until
// `maxSchritte` steps were made without either (Vollstaendig = false). An
// integer has no steps after the comma. EDivByZero for a zero denominator,
// EIntOverflow where a value does not fit in signed 64 bits (the integer
// part of -2^63 / 1, a dividend for denominators above 922337203685477580
// in base 10, among them 2^63 itself as the first partial dividend);
// std::invalid_argument for a base outside 2 to 36.
TSchriftlicheDivision SchriftlicheDivision(TBruch b, std::size_t maxSchritte, int basis = 10);

// The written division as a German school writes it, line by line for a
// monospaced font: the head line with the result, its period overlined
// ("22 : 7 = 3,1̅4̅2̅8̅5̅7̅", U+0305 after each period digit) or ending in "…"
// where the ladder is cut; below it the ladder of products and remainders,
// the integer part digit by digit from the first digits of the dividend
// (1234 : 7 starts 12 : 7), each brought-down digit in its column, then
// after the comma each remainder with a zero one column further right; and
// a closing sentence: where the period begins ("Der Rest 1 kam schon vor:
// ab hier wiederholt sich 142857."), that the division ends, or that it was
// cut after `maxSchritte` steps. With a negative numerator or denominator
// the head line writes the signs (U+2212), the ladder divides the
// magnitudes, and a last sentence says so. A denominator of more than
// twelve digits (above MaxLesbarerNenner in base 10) gets one sentence
// instead: such a division is no longer readable. The head line's result
// takes `dezimalzeichen`.
//
// In a base other than 10 every number of the division is written in that
// base (digits 0-9, then A-Z), and a first line says so (BasisSatz): 1/6 in
// base 16 is "1 : 6 = 0,2A̅" with the steps 10, -C, 40, -3C and the
// remainder 4; 100/3 is divided as 64 : 3. The twelve digits are counted in
// the base. Raises what SchriftlicheDivision raises, and
// std::invalid_argument for a sign other than ',' or '.'.
std::vector<std::string> DivisionsBild(TBruch b, std::size_t maxSchritte, char dezimalzeichen = ',',
                                       int basis = 10);

// The same lines from the division already laid out by DivisionsTafel.
// std::invalid_argument for a sign other than ',' or '.'.
std::vector<std::string> DivisionsBild(const TDivisionsTafel& t, char dezimalzeichen = ',');

inline constexpr std::uint64_t MaxLesbarerNenner = 999999999999;

}  // namespace quotiva
