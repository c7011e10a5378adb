#pragma once

#include <cstdio>
#include <istream>

namespace quotiva::cli {

// The whole program: converts the arguments, or each non-blank line of
// `ein`, writing results to `aus` (flushed per line) and errors to `fehler`.
// Returns the exit status: 0 when all converted, 1 when any failed, 2 for a
// usage error.
int Hauptprogramm(int argc, const char* const* argv, std::istream& ein, std::FILE* aus, std::FILE* fehler);

}  // namespace quotiva::cli
