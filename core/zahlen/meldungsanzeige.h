#pragma once

#include <functional>
#include <string>

namespace quotiva {

// Where the core's own messages go. The default writes a line to standard
// error; the window installs its message box.
using Meldungsanzeige = std::function<void(const std::string&)>;

// Installs `anzeige` (an empty function restores the default) and returns the
// one it replaces.
Meldungsanzeige SetzeMeldungsanzeige(Meldungsanzeige anzeige);

void ZeigeMeldung(const std::string& meldung);

}  // namespace quotiva
