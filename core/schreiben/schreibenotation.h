#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "core/zahlen/bruch.h"

namespace quotiva {

// Receives the text in pieces, in order.
using TSenke = std::function<void(std::string_view stueck)>;

// Told how many of all fractional digits are written; returning false
// cancels the writing.
using TFortschritt = std::function<bool(std::uint64_t geschrieben, std::uint64_t gesamt)>;

// Notations of a repeating decimal, for 1/6:
//   P            "0,1p6"              the program's own
//   Klammern     "0,1(6)"
//   Ueberstrich  "0,16̅"               each period digit followed by U+0305
//   LaTeX        "0{,}1\overline{6}"  ("0.1\overline{6}" with a point)
enum class TSchreibweise { P, Klammern, Ueberstrich, LaTeX };

// What the overline form writes after each period digit: U+0305 COMBINING OVERLINE.
inline constexpr std::string_view UeberstrichZeichen = "\xCC\x85";

// What a form writes for the decimal sign (',' or '.'; LaTeX writes a comma
// "{,}"), and before and after the period's digits.
std::string_view Dezimalmarke(TSchreibweise art, char dezimalzeichen);
std::string_view PeriodenAnfang(TSchreibweise art);
std::string_view PeriodenSchluss(TSchreibweise art);

// The digits each followed by U+0305, as the overline form writes its period.
std::string Ueberstrichen(std::string_view ziffern);

// One notation of a fraction in a base (2 to 36, digits 0-9 then A-Z; 10 is
// one of them) with its lengths in that base, as the caller found them.
struct TNotationsAngaben {
    TBruch Gekuerzt;                  // lowest terms, Nenner > 0
    int Basis = 10;
    std::uint64_t Vorperiode = 0;     // in that base
    std::uint64_t Periode = 0;        // 0 when the expansion ends
    TSchreibweise Form = TSchreibweise::P;
    char Dezimalzeichen = ',';        // ',' or '.'
    // The most fractional digits written, and what stands where they are cut.
    std::uint64_t MaxZiffern = std::numeric_limits<std::uint64_t>::max();
    std::string_view Auslassung;
    // A period of unknown length follows the pre-period: its mark, without
    // digits, closes the notation, which never reads as ending there.
    bool PeriodeOffen = false;
    // In base 10, the digits as the window's long division finds them: where
    // a remainder times 10 can leave signed 64 bits (a denominator above
    // RestGrenze + 1) one step at a time, EIntOverflow at the step where it does.
    bool WieDasFenster = false;
};

// The base-10 notation of a fraction in lowest terms with the lengths an
// analysis found (TPeriodenAnalyse, TPeriodenLaengen), the rest as above.
template <class Laengen>
TNotationsAngaben ZehnerAngaben(const Laengen& a)
{
    TNotationsAngaben n;
    n.Gekuerzt = a.Gekuerzt;
    n.Vorperiode = static_cast<std::uint64_t>(a.Vorperiode);
    n.Periode = a.Periode;
    return n;
}

// The one writer of every notation: "-" when negative, the integer part,
// and unless no fractional digit or mark follows, the decimal sign, the
// pre-period, the form's period mark with the period (only where at least
// one period digit is written, or PeriodeOffen), the Auslassung where the
// digits are cut, and the form's closing mark. All digits come from one long
// division continued from the pre-period into the period. Raises
// std::invalid_argument for a base outside 2 to 36 or a decimal sign other
// than ',' or '.'.
//
// Into one string, reserved once for the whole text.
std::string SchreibeNotation(const TNotationsAngaben& n);

// Streamed to `senke`: everything up to the period's digits as one piece,
// then the period in pieces of up to 65,536 digits, `fortschritt` asked
// after each (or once at the end where there is no period digit), then the
// closing marks. Returns false when `fortschritt` cancelled; nothing more
// is written then.
bool SchreibeNotation(const TNotationsAngaben& n, const TSenke& senke, const TFortschritt& fortschritt = {});

// Sign and integer part of a fraction in lowest terms in the base, as its
// notation begins ("-3" for -22/7, "0" for 1/6, "F" for 255/16 in base 16).
std::string Ganzteil(TBruch gekuerzt, int basis);

// The length in characters (code points: an overlined digit is two) of a
// whole notation: `anfang` characters of sign and integer part, then the
// pre-period and period digits in the form. Every other character is ASCII.
std::uint64_t FormLaenge(std::uint64_t anfang, std::uint64_t vorperiode, std::uint64_t periode, TSchreibweise art,
                         char dezimalzeichen);

}  // namespace quotiva
