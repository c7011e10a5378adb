#pragma once

#include <string>

#include "core/ueben/blattangabe.h"

namespace quotiva {

// The worksheet `angabe` describes as a complete LaTeX document (UTF-8,
// German): a heading with the kind, level, count and seed, the exercises
// of ErzeugeAufgaben as an enumerate, \newpage, and "Lösungen" with each
// answer as an enumerate, the numbers as math. The same angabe gives the
// same bytes. Raises what ErzeugeAufgaben raises.
std::string BlattAlsLatex(const TBlattAngabe& angabe);

}  // namespace quotiva
