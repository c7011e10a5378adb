#pragma once

#include <string_view>

namespace quotiva {

// U+2212 MINUS SIGN in UTF-8, as printed mathematics writes a minus: what
// the school methods write and what a pasted notation may begin with.
inline constexpr std::string_view MinusZeichen = "\u2212";

}  // namespace quotiva
