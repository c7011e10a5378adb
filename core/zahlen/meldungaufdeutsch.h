#pragma once

#include <exception>
#include <string>

namespace quotiva {

// What failed, in German, for every exception the core raises: its own
// failures by their text, the checked arithmetic's two (whose English texts
// belong to the window's message box) and a caller's mistake in German, a
// number read that lies outside 64 bits told apart from a result that does
// not fit; memory that ran out by name, anything else as an internal error.
// For the command line and the web page, which speak German throughout.
std::string MeldungAufDeutsch(const std::exception& fehler);

}  // namespace quotiva
