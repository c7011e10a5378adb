#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quotiva {

// Longest text that is examined at all; a longer one fails at position 256.
inline constexpr std::size_t MaxTextLaenge = 255;

// Converts an integer text: blanks (space, tab), then a zahl of the integer
// syntax (ganzzahltext.h) as an integer field takes it: one sign, an
// optional base prefix ("$", "x", "X", "0x", "0X" hexadecimal, "%" binary,
// "&" octal), then digits. Decimal values span the signed 64-bit range; the
// other bases take any 64-bit pattern.
//
// An empty text returns false and leaves `wert` and `position` untouched.
// Otherwise, on success: true, `position` 0, `wert` the number. On failure:
// false, `wert` 1 and `position` the 1-based byte position of the fault
// (1 to 256). The exact text "-9223372036854775808" is refused at position 20.
bool TextZuInt64(std::string_view text, std::int64_t& wert, std::int32_t& position);

}  // namespace quotiva
