#pragma once

#include <string>
#include <string_view>

namespace quotiva {

// `text` as a message may quote it to a terminal: every control character
// written as an escape, so that a quoted input can neither steer the
// terminal nor break the message's line. A line feed, a carriage return
// and a tab are written "\n", "\r" and "\t", any other C0 character and
// DEL as "\x1b" (two lower-case hex digits), a C1 character (UTF-8 U+0080 to U+009F) as
// "\u0085", and a byte that is no part of well-formed UTF-8 as "\xff".
// Everything else, a backslash included, is kept as it stands.
std::string Sichtbar(std::string_view text);

}  // namespace quotiva
