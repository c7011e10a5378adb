#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/zahlen/bruch.h"

namespace quotiva {

// A point of the picture, in its own units: x to the right, y downwards,
// one unit about one pixel at the intended size.
struct TBildPunkt {
    double X = 0;
    double Y = 0;
};

// A text of the picture, centred on `Mitte`.
struct TBildText {
    std::string Text;
    TBildPunkt Mitte;
    double Groesse = 0;  // the font size
};

// A remainder as a circled number.
struct TRestPunkt {
    std::int64_t Rest = 0;
    TBildPunkt Mitte;
};

// The step from one remainder to the next, labelled with the digit it writes.
struct TRestPfeil {
    std::size_t Von = 0;   // index into TRestekreis::Punkte
    std::size_t Nach = 0;  // the same for the remainder the step leaves; Von itself for a loop
    std::int64_t Ziffer = 0;
    // The line as one cubic Bézier curve, from the edge of Von's circle to
    // the base of the head.
    std::array<TBildPunkt, 4> Linie;
    // The filled head: its tip on the edge of Nach's circle, then the two
    // corners of its base.
    std::array<TBildPunkt, 3> Spitze;
    TBildText Beschriftung;  // the digit, beside the line
};

// The picture of the remainders of the written division, as a teacher
// draws it: the remainders as circled numbers in the order the division
// meets them, an arrow from each to the next labelled with the digit that
// step writes, the remainders that repeat on a circle, those before them
// as a tail running into it; a division that ends runs into the remainder
// 0 and has no circle. Too many remainders give a sentence instead.
struct TRestekreis {
    // The remainders before each step after the comma, the first one being
    // the remainder of the integer part; a division that ends closes with 0.
    // Distinct: the division stops at the first that comes back. Empty with Satz.
    std::vector<std::int64_t> Reste;
    // The digit each step writes: Ziffern[i] takes Reste[i] to the next.
    std::vector<std::int64_t> Ziffern;
    // The index into Reste where the circle begins; none when the division ends.
    std::optional<std::size_t> KreisAb;

    // Instead of a picture: too many remainders, or too long ones.
    std::optional<std::string> Satz;
    // What the picture shows, in one German sentence, for those who do not
    // see it ("Restekreis von 1/7: Reste 1, 3, 2, 6, 4, 5, dann wieder 1; …").
    std::string Beschreibung;

    // Punkte[i] holds Reste[i]; Pfeile[i] is the step that writes Ziffern[i].
    std::vector<TRestPunkt> Punkte;
    std::vector<TRestPfeil> Pfeile;
    double PunktRadius = 0;    // the radius of every remainder's circle
    double RestGroesse = 0;    // the font size of the remainders
    std::vector<TBildText> Kopf;  // the heading lines
    // The mark at the first remainder: an arrow pointing at its circle, and
    // the word "Start" at the arrow's other end.
    std::array<TBildPunkt, 2> StartLinie;
    std::array<TBildPunkt, 3> StartSpitze;
    TBildText StartText;
    double Breite = 0;  // the picture's size: everything lies in [0, Breite] x [0, Hoehe]
    double Hoehe = 0;
};

// How every renderer draws it, as on the board: black remainders in white
// circles, blue arrows, red digits, a green start; the remainder 0, where
// the division ends, shaded. Colours as "#rrggbb".
namespace restekreisstil {
inline constexpr const char* Schrift = "#1a1a1a";  // remainders, circles, the heading's first line
inline constexpr const char* Zeile = "#333333";    // the heading's further lines, the sentence
inline constexpr const char* Pfeil = "#1f4e9a";
inline constexpr const char* Ziffer = "#b3261e";
inline constexpr const char* Start = "#2e7d32";
inline constexpr const char* Ende = "#e4e4e4";     // the fill of the remainder 0
inline constexpr double Strich = 2.5;              // the width of lines and circles
}  // namespace restekreisstil

// The most remainders drawn.
inline constexpr std::size_t MaxReste = 60;

// The picture of the written division of |Zaehler| by |Nenner| as
// SchriftlicheDivision does it (the fraction as given, not reduced: 2/6
// divides 2 by 6). A sentence instead where there are more than MaxReste
// remainders, or where the denominator has more digits than
// MaxLesbarerNenner: as in the written division, its numbers would no
// longer be readable. Raises what SchriftlicheDivision raises.
TRestekreis Restekreis(TBruch b);

// The width a text of `zeichen` characters takes at font size `groesse`,
// no less than any common sans-serif font needs for digits.
double TextBreite(std::size_t zeichen, double groesse);

}  // namespace quotiva
