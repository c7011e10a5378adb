#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/ueben/aufgabe.h"
#include "core/zahlen/bruch.h"

namespace quotiva {

// How a question writes its numbers: as text ("1/6", "0,1p6"), or as LaTeX
// math for a worksheet ("$\frac{1}{6}$", "$0{,}1\overline{6}$").
enum class TFrageForm { Text, LaTeX };

// A fraction ("1/6", "$\frac{1}{6}$") and its decimal ("0,1p6",
// "$0{,}1\overline{6}$") as a question or an answer key writes them.
std::string Bruchform(TBruch b, TFrageForm form);
std::string Dezimalform(TBruch b, TFrageForm form);

// The question of an exercise of kind `art` about the reduced fraction `b`,
// in German.
std::string AufgabenFrage(TAufgabenArt art, TBruch b, TFrageForm form);

// The exercise of kind `art` about the reduced fraction `b`, its answer in
// the program's own form: the p notation, the fraction "z/n" (also "3/1"),
// "endlich", "rein periodisch" or "gemischt periodisch", or the two lengths
// "VORPERIODE PERIODE".
TAufgabe Aufgabe(TAufgabenArt art, TBruch b);

// `anzahl` exercises of kind `art` at level `stufe` (see Stufen), drawn by
// TZufall(saat): the same arguments give the same exercises, in every
// build. A fraction comes twice only where the level runs short of others.
// UebungUngueltig for a level or count out of range.
std::vector<TAufgabe> ErzeugeAufgaben(TAufgabenArt art, int stufe, int anzahl, std::string_view saat);

}  // namespace quotiva
