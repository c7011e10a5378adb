#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quotiva {

// The equation method for a notation in the program's grammar (LiesNotation),
// line by line as a textbook writes it, ending in the reduced fraction, or in
// the whole number where its denominator is 1 ("x = 18/9 = 2"). For "0,1p6":
//   x = 0,16666…
//   10·x = 1,6666…
//   100·x = 16,666…
//   100·x − 10·x = 16 − 1
//   90·x = 15
//   x = 15/90 = 1/6
// and for "0,125": x = 0,125; 1000·x = 125; x = 125/1000 = 1/8. Powers of
// ten from 10⁴ on are written as powers, the repeating digits end in "…".
// Every number is a string of digits, exact however long the digit groups
// are; periods and pre-periods of up to MaxGleichungsStellen digits are
// written out, a longer one gets one sentence instead of the lines. A
// notation without fractional digits is its own answer in one line
// ("x = 7"). A negative value is worked with as it is: every line's right
// side carries its minus (U+2212), the subtraction of the shifted lines is
// written "−a + b" ("1000000·x − x = −3142857 + 3"), and the last line is
// the negative answer ("x = −3142854/999999 = −22/7"). Every decimal sign
// written is `dezimalzeichen`.
//
// In a base other than 10 (2 to 36) the notation is read in that base and
// every number of the lines is written in it, digits 0-9 then A-Z: x is
// multiplied by the base's powers, which the base writes 10, 100, 1000 and
// then 10 with the exponent (in the base, superscript up to base 10, after
// "^" above it); the last fraction in the base is followed by the value as
// the program prints a fraction, "= z/n" in base 10 ("x = 28/F0 = 1/6" for
// "0,2pA" in base 16, "x = 1/A = 1/10" for "0,1p9" there). A first line
// says so: BasisSatz, and that the value after the last "=" is in base 10
// where it is written differently.
//
// Raises what the exact reader of the base raises for the same text
// (DeziZuBruchGenau in base 10, else AusBasis), and std::invalid_argument
// for a sign other than ',' or '.' or a base outside 2 to 36.
std::vector<std::string> Gleichungsmethode(std::string_view notation, char dezimalzeichen = ',', int basis = 10);

inline constexpr std::size_t MaxGleichungsStellen = 1000;

}  // namespace quotiva
