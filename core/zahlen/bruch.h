#pragma once

#include <cstdint>

namespace quotiva {

// A fraction of two signed 64-bit integers. InitBruch stores its arguments
// unchanged; only Kuerzen establishes lowest terms with Nenner > 0.
struct TBruch {
    std::int64_t Zaehler = 0, Nenner = 1;

    friend bool operator==(const TBruch&, const TBruch&) = default;
};

// Raises ENennerNullException when `nenner` is 0.
TBruch InitBruch(std::int64_t zaehler, std::int64_t nenner);

TBruch EinsBruch();

// Quotient and remainder of Zaehler by Nenner, truncated toward zero; the
// remainder has the sign of Zaehler. EIntOverflow for -2^63 over -1.
std::int64_t GanzzahlAnteil(TBruch b);
std::int64_t RestAnteil(TBruch b);

// Greatest common divisor by Euclid on the signed values. The closing
// negation wraps, so Ggt(-2^63, 0) is -2^63. EIntOverflow for -2^63 mod -1.
std::int64_t Ggt(std::int64_t a, std::int64_t b);

// Greatest common divisor of two magnitudes, 0 only for (0, 0); without a
// division, for the fractions' own reduction.
std::uint64_t GgtDerBetraege(std::uint64_t a, std::uint64_t b);

// The same value in lowest terms with a positive denominator. EIntOverflow
// when a denominator of -2^63 would have to be negated, EDivByZero for a
// zero denominator.
TBruch Kuerzen(TBruch b);

// zaehler/nenner in lowest terms with a positive denominator, for every
// pair: the divisor is taken from the magnitudes before the sign moves, so
// only a value whose lowest terms do not fit raises EIntOverflow
// (-2^63/-2 is 2^62/1, -2^63/-1 does not fit); ENennerNullException for a
// zero denominator. The exact readers' and writers' way in; Kuerzen keeps
// the window's order.
TBruch BruchGekuerzt(std::int64_t zaehler, std::int64_t nenner);

// a + b, reduced. EGanzzahlUeberlaufException when the cross products or
// their sum (numerator) or the product of the denominators does not fit.
TBruch Addiere(TBruch a, TBruch b);

}  // namespace quotiva
