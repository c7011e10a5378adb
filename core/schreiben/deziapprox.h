#pragma once

#include <cstdint>
#include <string>

namespace quotiva {

// Fractional digits of the window's approximation.
inline constexpr std::int32_t ApproxStellen = 50;

// z / n by long division on the operands as passed (not reduced): "-" when
// exactly one operand is negative, the integer part, and unless the division
// ends there a comma and at most `stellen` digits, cut off without rounding
// and without trailing zeros. EIntOverflow when a step does not fit in 64
// bits, EDivByZero for n = 0.
std::string DeziApprox(std::int64_t z, std::int64_t n, std::int32_t stellen);

// The same text one step of long division at a time, with the same errors:
// the reference that the block-wise DeziApprox is tested against.
std::string DeziApproxSchrittweise(std::int64_t z, std::int64_t n, std::int32_t stellen);

}  // namespace quotiva
