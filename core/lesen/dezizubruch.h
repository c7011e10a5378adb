#pragma once

#include <string_view>

#include "core/zahlen/bruch.h"

namespace quotiva {

// Reads the decimal notation that BruchZuDezi writes ("0,1p6", "3,p142857",
// "0,125", "7"; a point may stand for the comma) back into a reduced
// fraction. A sign before the integer part governs the whole value. The
// digit groups after the comma hold the digits 0 to 9 only.
//
// Raises EGanzzahlUeberlaufException "Ganzzahlüberlauf" when the integer part
// does not convert, EPeriodeZuLangException or EGanzzahlUeberlaufException
// "Periode zu lang" when a digit group or its power of ten does not, and lets
// the errors of Addiere and Kuerzen pass (EDivByZero for "12,5p").
TBruch DeziZuBruch(std::string_view text);

}  // namespace quotiva
