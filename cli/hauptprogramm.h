#pragma once

#include <cstdio>

namespace quotiva::cli {

// The whole program: reads the command line, converts the inputs (or the
// lines of `ein`, read from its descriptor as they arrive: a stream
// without one, as fmemopen makes, cannot be read), writes results to `aus`
// and messages to `fehler`.
// Returns the exit status: 0 when every input converted, 1 when one failed
// or reading or writing failed (said on `fehler` at once), 2 for a usage error.
int Hauptprogramm(int argc, const char* const* argv, std::FILE* ein, std::FILE* aus, std::FILE* fehler);

}  // namespace quotiva::cli
