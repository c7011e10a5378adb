#pragma once

#include <exception>
#include <string>

namespace quotiva {

// What failed, in German, for every exception the core raises: its own
// failures by their text, the checked arithmetic's two (whose English texts
// belong to the window's message box) and a caller's mistake in German, a
// number read that lies outside 64 bits told apart from a result that does
// not fit; memory that ran out by name, anything else as an internal error.
// For the command line and the web page, which speak German throughout.
//
// The command line writes numbers as plain digits (TZahlenGruppen::Ohne),
// the page in groups of three with "." (Punkte) and in plainer words: a
// number too large, also one in a fraction's text, is "Die Zahl ist zu
// groß: höchstens 9.223.372.036.854.775.807", a result that does not fit
// says so ("Das Ergebnis passt nicht: Zähler und Nenner dürfen höchstens
// 9.223.372.036.854.775.807 sein").
enum class TZahlenGruppen {
    Ohne,
    Punkte,
};
std::string MeldungAufDeutsch(const std::exception& fehler, TZahlenGruppen gruppen = TZahlenGruppen::Ohne);

}  // namespace quotiva
