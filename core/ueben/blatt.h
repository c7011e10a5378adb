#pragma once

#include <string>

#include "core/ueben/aufgabe.h"
#include "core/ueben/blattangabe.h"
#include "core/ueben/erzeugeaufgaben.h"

namespace quotiva {

// The answer key's line for an exercise, its numbers as `form` writes them:
// "19/22 = 0,8p63" (bruchZuDezimal), "0,8p63 = 19/22" (dezimalZuBruch),
// "gemischt periodisch: 19/22 = 0,8p63", "Vorperiode 1, Periode 2: 19/22 =
// 0,8p63". Raises what BruchAusText raises for a Bruch that is no fraction.
std::string Loesungszeile(const TAufgabe& aufgabe, TFrageForm form);

// The worksheet `angabe` describes as a complete LaTeX document (UTF-8,
// German): a heading with the kind, level, count and seed, the exercises
// of ErzeugeAufgaben as an enumerate, \newpage, and "Lösungen" with each
// answer as an enumerate, the numbers as math. The same angabe gives the
// same bytes. Raises what ErzeugeAufgaben raises.
std::string BlattAlsLatex(const TBlattAngabe& angabe);

}  // namespace quotiva
