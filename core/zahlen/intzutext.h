#pragma once

#include <cstdint>
#include <string>

namespace quotiva {

// Decimal text of an integer: an optional "-" and the digits of the
// magnitude, no leading zeros; -9223372036854775808 is written in full.
std::string IntZuText(std::int64_t zahl);

// The digits of |zahl| without a sign; |-2^63| is 9223372036854775808.
std::string BetragZuText(std::int64_t zahl);

}  // namespace quotiva
