#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/zahlen/bruch.h"
#include "core/schreiben/entwicklung.h"
#include "core/schreiben/schreibenotation.h"
#include "core/perioden/periodenanalyse.h"
#include "core/perioden/periodenlaengen.h"

namespace quotiva {

// The longest period InSchreibweise writes.
inline constexpr std::uint64_t MaxSchreibweisePeriode = 1000000;

// The exact value of b in the form `art` with the whole period, never cut:
// "-" when negative, the integer part, and unless the expansion ends there
// the decimal sign (',' or '.'; LaTeX writes a comma "{,}"), the pre-period
// and the period marked as the form marks it. Raises what Kuerzen raises,
// EPeriodeZuLangException "Periode länger als 1000000 Stellen" for a longer
// period, and std::invalid_argument for a decimal sign other than ',' or '.'.
std::string InSchreibweise(TBruch b, TSchreibweise art, char dezimalzeichen = ',');

// The same for the fraction `a` analyses, for callers that hold its
// analysis or lengths already: the period is not sought again.
std::string InSchreibweise(const TPeriodenAnalyse& a, TSchreibweise art, char dezimalzeichen = ',');
std::string InSchreibweise(const TPeriodenLaengen& a, TSchreibweise art, char dezimalzeichen = ',');

// The same rewriting for a text that arrives in pieces: takes the program's
// own notation as SchreibeEntwicklung writes it and hands `ziel` the form
// `art` with `dezimalzeichen`, without holding the digits. Ende() closes the
// period's mark. std::invalid_argument for a decimal sign other than ',' or
// '.'.
class TSchreibweisenSenke {
public:
    TSchreibweisenSenke(TSchreibweise art, char dezimalzeichen, TSenke ziel);
    void operator()(std::string_view stueck);
    void Ende();

private:
    enum class TTeil { Ganzteil, Vorperiode, Periode };
    TSchreibweise art_;
    char dezimalzeichen_;
    TSenke ziel_;
    TTeil teil_ = TTeil::Ganzteil;
};

// The length in characters (code points: an overlined digit is two) of the
// whole notation of `a.Gekuerzt` in the form, as InSchreibweise or
// TSchreibweisenSenke would write it, for any period length. Every other
// character of a notation is ASCII.
std::uint64_t NotationsLaenge(const TPeriodenAnalyse& a, TSchreibweise art, char dezimalzeichen = ',');

}  // namespace quotiva
