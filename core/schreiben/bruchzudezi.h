#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/zahlen/bruch.h"

namespace quotiva {

// The most fractional digits the exact notation carries.
inline constexpr std::int64_t MaxZiffern = 2000;

// The fractional digits of a reduced fraction's magnitude by long division:
// the first min(vp + p, MaxZiffern) of them, with "p" before digit vp + 1
// when p > 0. EIntOverflow when a step does not fit in 64 bits (denominators
// above 922337203685477580).
std::string DeziZiffern(TBruch b, std::int64_t vp, std::int64_t p);

// The same digits one step of long division at a time, with the same
// errors: the reference that the block-wise DeziZiffern is tested against.
std::string DeziZiffernSchrittweise(TBruch b, std::int64_t vp, std::int64_t p);

// Everything one conversion of a fraction into its notation finds.
struct TDeziErgebnis {
    TBruch Gekuerzt;                     // the fraction in lowest terms, Nenner > 0
    std::string Notation;                // as BruchZuDezi returns it
    std::int64_t Vorperiode = 0;         // pre-period length
    std::optional<std::int64_t> Periode; // period length, empty when the search failed
    std::optional<std::string> Meldung;  // the message a failed period search shows
};

// The exact decimal notation of b with its lengths and message, writing no
// program-wide value and showing nothing: sign, integer part, and when the
// expansion does not end there a comma and the fractional digits with the
// period marked by "p" ("0,1p6" for 1/6, "3,p142857" for 22/7).
//
// A failed period search leaves Periode empty, sets Meldung to the error's
// text, and the notation is completed as far as it is known: past MaxPeriode
// the period mark and MaxZiffern digits in all; for a period whose search
// cannot be computed, the pre-period and a closing "p". EIntOverflow from
// reduction or digit generation and EDivByZero for a zero denominator leave
// the function.
TDeziErgebnis BruchZuDeziErgebnis(TBruch b);

// The notation of BruchZuDeziErgebnis, for the window: also stores the
// pre-period length in VorperiodenLaenge and the outcome of the period search
// in PeriodenLaenge and PeriodenLaengeBekannt, and shows the message of a
// failed search through ZeigeMeldung, before the digits are written.
std::string BruchZuDezi(TBruch b);

}  // namespace quotiva
