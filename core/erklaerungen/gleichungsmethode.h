#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quotiva {

// The equation method for a notation the decimal field takes, line by line
// as a textbook writes it, ending in the reduced fraction, or in the whole
// number where its denominator is 1 ("x = 18/9 = 2"). For "0,1p6":
//   x = 0,16666…
//   10·x = 1,6666…
//   100·x = 16,666…
//   100·x − 10·x = 16 − 1
//   90·x = 15
//   x = 15/90 = 1/6
// and for "0,125": x = 0,125; 1000·x = 125; x = 125/1000 = 1/8. Powers of
// ten from 10⁴ on are written as powers, the repeating digits end in "…";
// every value is exact. A notation without fractional digits is its own
// answer in one line ("x = 7"). For a negative notation x is its magnitude,
// and a last line gives −x. Every decimal sign written is `dezimalzeichen`.
// Raises what DeziZuBruch raises for the same text, and
// std::invalid_argument for a sign other than ',' or '.'.
std::vector<std::string> Gleichungsmethode(std::string_view notation, char dezimalzeichen = ',');

}  // namespace quotiva
