#pragma once

#include <string>

namespace quotiva {

// Why a read or write failed, in German, for the error number the system
// gave (errno): the common causes by name ("kein Platz mehr auf dem
// Datenträger", "keine Berechtigung", "Ordner fehlt"), others by the
// system's own text.
std::string Systemfehler(int nummer);

}  // namespace quotiva
