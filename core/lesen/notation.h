#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quotiva {

// A decimal in the program's notation, taken apart without reading any
// digit group as a number: optional "-" or "+", integer digits, optionally
// "," or "." with fractional digits, optionally "p" and the period's digits.
// A decimal sign may end the text after integer digits ("123." is 123). The
// views point into the text read.
struct TNotation {
    bool Negativ = false;                   // a "-" governs the whole value
    std::string_view Ganzteil;              // may be empty before a decimal sign (",5")
    std::string_view Nachkomma;             // digits after the decimal sign, before any "p"
    std::optional<std::string_view> Periode;  // the digits after "p", never empty
};

// Takes `text` apart in one pass. Raises ESyntaxException (KeineDezimalzahl)
// at the first character that does not belong: anything but these digits
// and marks, a decimal sign with no digit on either side or with anything
// but digits or "p" after it, "p" without a decimal sign or with no digit
// after it, or an empty text.
TNotation LiesNotation(std::string_view text);

// Whether `periode` is made only of the base's highest digit (see below).
bool IstPeriodeDerHoechstenZiffer(std::string_view periode, char hoechste);

// A period made only of the base's highest digit is the next number up
// ("0,1p9" is 0,2, "0,p9" is 1, in base 16 "0,1pF" is 0,2). Where `periode`
// is one, raises `vorperiode` (digits 0-9 then upper-case letters) by one
// unit of its last place and tells whether the carry passes into the integer
// part; nothing, and no change, for any other period.
std::optional<bool> PeriodeDerHoechstenZiffer(std::string& vorperiode, std::string_view periode, char hoechste);

// The integer part's value when it has at most 19 significant digits (so
// that it fits in 64 bits unsigned); nothing when it is larger.
std::optional<std::uint64_t> GanzteilWert(std::string_view ganzteil);

}  // namespace quotiva
