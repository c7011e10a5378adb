#pragma once

#include <string>
#include <string_view>

#include "core/ueben/aufgabe.h"

namespace quotiva {

// What a worksheet is made of: the kind, level, count and seed that
// ErzeugeAufgaben takes.
struct TBlattAngabe {
    TAufgabenArt Art = TAufgabenArt::BruchZuDezimal;
    int Stufe = MinStufe;
    int Anzahl = MinAnzahl;
    std::string Saat;
};

// "ART,STUFE,ANZAHL,SAAT" as the command line's --blatt and the page's
// #blatt= write it: split at the first three commas, the seed being the
// rest (commas included, empty allowed); ART one of the names of
// AufgabenArtName, STUFE and ANZAHL decimal digits in their ranges.
// UebungUngueltig for anything else.
TBlattAngabe LiesBlattAngabe(std::string_view text);

}  // namespace quotiva
