#pragma once

#include <string_view>

#include "core/ueben/aufgabe.h"

namespace quotiva {

// Checks `antwort` to the exercise `aufgabe` and names the mistake:
//
//   bruchZuDezimal   a decimal in any notation AusSchreibweise reads:
//                    Richtig (the value in the shortest form),
//                    PeriodeNichtKuerzest (the value, its period marked
//                    late or written twice, or zeros at the end),
//                    FalscheZiffer (Stelle the first wrong place after the
//                    comma, 0 for the integer part), FalschesVorzeichen
//                    (the opposite value), Unlesbar, Falsch (sign and
//                    digits wrong)
//   dezimalZuBruch   a fraction, mixed number or integer (LiesBruchText):
//                    Richtig (the value, reduced), NichtGekuerzt,
//                    FalschesVorzeichen, Unlesbar, Falsch
//   endlichOderPeriodisch  one of Entwicklungsarten, in any case, with any
//                    blanks or a "-" between the words: Richtig, Unlesbar, Falsch
//   laengen          two numbers "V P": Richtig, FalscheLaenge (Stelle 1
//                    where V is wrong, else 2), Unlesbar
//
// The exercise is read from its texts: Art and Bruch count, the answer is
// derived from the fraction again. Raises what BruchAusText raises for a
// Bruch that is no fraction, and what InSchreibweise raises for one whose
// period is too long to write.
TPruefung PruefeAntwort(const TAufgabe& aufgabe, std::string_view antwort);

}  // namespace quotiva
