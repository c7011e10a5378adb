#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/zahlen/bruch.h"
#include "core/schreiben/entwicklung.h"
#include "core/perioden/periodenanalyse.h"
#include "core/perioden/periodenlaengen.h"

namespace quotiva {

// The longest period InSchreibweise writes.
inline constexpr std::uint64_t MaxSchreibweisePeriode = 1000000;

// What the overline form writes after each period digit: U+0305 COMBINING OVERLINE.
inline constexpr std::string_view UeberstrichZeichen = "\xCC\x85";

// Notations of a repeating decimal, for 1/6:
//   P            "0,1p6"              the program's own
//   Klammern     "0,1(6)"
//   Ueberstrich  "0,16̅"               each period digit followed by U+0305
//   LaTeX        "0{,}1\overline{6}"  ("0.1\overline{6}" with a point)
enum class TSchreibweise { P, Klammern, Ueberstrich, LaTeX };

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

    // What a form writes for the decimal sign (',' or '.', as checked).
    static std::string_view Dezimalmarke(TSchreibweise art, char dezimalzeichen);

    // What a form writes before and after the period's digits.
    static std::string_view PeriodenAnfang(TSchreibweise art);
    static std::string_view PeriodenSchluss(TSchreibweise art);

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

// The same from the parts, in any base: `anfang` characters of sign and
// integer part, then the pre-period and period digits.
std::uint64_t FormLaenge(std::uint64_t anfang, std::uint64_t vorperiode, std::uint64_t periode, TSchreibweise art,
                         char dezimalzeichen);

}  // namespace quotiva
