#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quotiva {

// The grammar every exact reader of the program's notation reads, in any
// base from 2 to 36 (here and nowhere else):
//
//   notation  = [ "-" | "+" ] ganzteil [ zeichen nachkomma [ "p" periode ] ] [ exponent ]
//   zeichen   = "," | "."
//   exponent  = ( "e" | "E" ) [ "-" | "+" ] ziffern      in base 10 only
//   ganzteil, nachkomma, periode = runs of digits of the base
//
// The exponent scales the whole value by a power of ten, as Python's
// Fraction reads "1.5e3" ("0,1p6e1" is 1,p6); in other bases "E" is a digit.
// Digits are 0-9, then letters in either case for 10 to 35, except that a
// lower-case "p" always marks the period (in bases above 25 the digit P is
// written upper-case). A "-" governs the whole value. The integer part may
// be empty only before a decimal sign; a decimal sign needs a digit on one
// side and may end the text after integer digits ("123." is 123, "A." in
// base 16 is 10, "1.e3" is 1000); a period has at least one digit. The views point into the
// text read; digits are kept as written.
struct TNotation {
    bool Negativ = false;                   // a "-" governs the whole value
    std::string_view Ganzteil;              // may be empty before a decimal sign (",5")
    std::string_view Nachkomma;             // digits after the decimal sign, before any "p"
    std::optional<std::string_view> Periode;  // the digits after "p", never empty
    std::optional<std::string_view> Exponent; // the exponent after "e", its sign with it ("-3", "+7", "12")
};

// Raises the syntax error for the character at the 0-based index `stelle`
// of `text` (past the end: the missing digit) read in `basis`; never returns.
using TSyntaxFehler = void (*)(std::string_view text, std::size_t stelle, int basis);

// Takes `text` apart in one pass as a notation in `basis`, calling `fehler`
// at the first character that does not belong: anything but digits of the
// base and the marks, a decimal sign with no digit on either side or with
// anything but digits or "p" after it, "p" without a decimal sign or with
// no digit after it, or an empty text.
TNotation LiesNotation(std::string_view text, int basis, TSyntaxFehler fehler);

// The same in base 10, raising ESyntaxException (KeineDezimalzahl).
TNotation LiesNotation(std::string_view text);

// The value of a digit character (0-9, A-Z, a-z but "p"), or -1; it may
// exceed the base in question.
int Ziffernwert(char c);

// The fractional digits with a period made only of the base's highest digit
// taken as the next number up ("0,1p9" is 0,2, "0,p9" is 1, in base 16
// "0,1pF" is 0,2): then the raised pre-period, in `speicher`, no period, and
// whether the carry passes into the integer part. Any other period is left
// as it is, and nothing is copied.
struct TNachkomma {
    std::string_view Vorperiode;
    std::string_view Periode;  // empty: the digits end
    bool Uebertrag = false;
};
TNachkomma OhneHoechstePeriode(std::string_view vorperiode, std::string_view periode, int basis,
                               std::string& speicher);

// The integer part's value in the base when it fits in 64 bits unsigned;
// nothing when it is larger.
std::optional<std::uint64_t> GanzteilWert(std::string_view ganzteil, int basis = 10);

}  // namespace quotiva
