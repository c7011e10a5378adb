#pragma once

#include <cstdint>

#include "core/zahlen/bruch.h"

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

// A denominator split into its pre-period and what is left for the period.
struct TVorperiode {
    std::int64_t Laenge = 0;   // the larger of the exponents of 2 and 5
    std::int64_t Rest = 1;     // the denominator without its factors 2 and 5
    std::int64_t Zweier = 0;   // the exponent of 2 in the denominator
    std::int64_t Fuenfer = 0;  // the exponent of 5 in the denominator
};

// The pre-period of a reduced fraction, with no program-wide write.
// EDivByZero for a zero denominator.
TVorperiode ZerlegeNenner(TBruch b);

// The period length for the rest `m` of a denominator (without factors 2
// and 5), with no program-wide write: the order of 10 modulo m, 0 for m = 1.
// EGanzzahlUeberlaufException when it exceeds MaxPeriode;
// EPeriodeZuLangException when the step-by-step search would meet a
// remainder above RestGrenze first.
std::int64_t PeriodeDesRests(std::int64_t m);

// How a period search ended, for callers that report its failures
// without raising: a length, or which of the two failures.
enum class TPeriodenFehler { Keiner, UeberMaxPeriode, NichtBerechenbar };
struct TPeriodenSuche {
    std::int64_t Laenge = 0;
    TPeriodenFehler Fehler = TPeriodenFehler::Keiner;
};

// PeriodeDesRests with its two failures as a value.
TPeriodenSuche SuchePeriode(std::int64_t m);

// ZerlegeNenner that also stores the length in VorperiodenLaenge; `m`
// receives the rest.
std::int64_t BestimmeVorperiode(TBruch b, std::int64_t& m);

// PeriodeDesRests that also stores the length in PeriodenLaenge on success and
// whether it succeeded in PeriodenLaengeBekannt.
std::int64_t BestimmePeriode(std::int64_t m);

// The same search as PeriodeDesRests, remainder by remainder: up to
// MaxPeriode steps of r := r * 10 mod m. Kept as the reference that the fast
// search is measured and tested against.
std::int64_t PeriodeSchrittweise(std::int64_t m);

}  // namespace quotiva
