#pragma once

#include <cstdint>

#include "core/bruch.h"

namespace quotiva {

// The longest period the period search accepts.
inline constexpr std::int64_t MaxPeriode = 1000000;

// The largest remainder that may still be multiplied by 10 in 64 bits.
inline constexpr std::int64_t RestGrenze = 922337203685477580;

// Lengths of the last fraction examined, for the window's labels. 0 at start,
// never reset. PeriodenLaenge is written only when a period search succeeds;
// PeriodenLaengeBekannt says whether the last search did.
extern std::int64_t VorperiodenLaenge;
extern std::int64_t PeriodenLaenge;
extern bool PeriodenLaengeBekannt;

// Pre-period length of a reduced fraction: the larger of the exponents of 2
// and 5 in its denominator. `m` receives the denominator stripped of both.
// Stores the length in VorperiodenLaenge. EDivByZero for a zero denominator.
std::int64_t BestimmeVorperiode(TBruch b, std::int64_t& m);

// Period length for a denominator `m` without factors 2 and 5: the order of
// 10 modulo m, 0 for m = 1. EGanzzahlUeberlaufException when it exceeds
// MaxPeriode; EPeriodeZuLangException when the step-by-step search would meet
// a remainder above RestGrenze first. Stores the length in PeriodenLaenge on
// success only.
std::int64_t BestimmePeriode(std::int64_t m);

// The same search as BestimmePeriode, remainder by remainder: up to
// MaxPeriode steps of r := r * 10 mod m. Writes no program-wide value; kept
// as the reference that the fast search is measured and tested against.
std::int64_t PeriodeSchrittweise(std::int64_t m);

}  // namespace quotiva
