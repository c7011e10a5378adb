/*
 * Defines the shared input values once, each starting at zero.
 */
#include "window/eingabewerte.h"

namespace quotiva {

std::int64_t EingabeZaehler = 0;
std::int64_t EingabeNenner = 0;
std::int32_t FehlerPosition = 0;

}  // namespace quotiva
