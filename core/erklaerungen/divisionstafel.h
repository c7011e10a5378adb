#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/zahlen/bruch.h"

namespace quotiva {

// One step of the written division as it stands on the board, every number
// written in the base.
struct TTafelStufe {
    std::string Teil;     // the partial dividend; the first step's stands in the head line (ImKopf)
    std::string Ziffer;   // the digit of the quotient this step writes
    std::string Produkt;  // Ziffer times the divisor, taken from Teil
    std::string Rest;     // Teil - Produkt, which comes down into the next step's Teil
    // The column in which Teil and Produkt end, and with them the line under Produkt.
    std::size_t Ende = 0;
    std::size_t Strich = 0;  // the width of that line in columns, the minus sign's column included
    bool ImKopf = false;     // the first step before the comma: Teil is the dividend's leading digits
    bool NachKomma = false;  // a step after the comma, whose Teil brought down a 0

    friend bool operator==(const TTafelStufe&, const TTafelStufe&) = default;
};

// The written division laid out on a grid of columns, one character a
// column, for every renderer to draw: column 0 holds the dividend's sign (or
// a blank) and the ladder's minus signs, the dividend's digits stand from
// column 1 on, and each step after the comma ends one column further right.
struct TDivisionsTafel {
    // Instead of the division: a denominator too long for a readable one.
    std::optional<std::string> Statt;
    // Above it, in a base other than 10: that its numbers are in that base.
    std::optional<std::string> Basis;
    // The head line up to the result, one character a column from column 0:
    // " 1234 : 7 = ", "−22 : (−7) = ".
    std::string Aufgabe;
    std::string Teiler;      // the divisor's magnitude, which every step divides by
    bool Negativ = false;    // the result carries a minus sign (U+2212)
    std::string Ganz;        // the result's integer part
    std::string Vorperiode;  // the fractional digits before the period (all of them without one)
    std::string Periode;     // the digits that repeat, empty when the division ends or was cut
    bool Vollstaendig = true;  // false when cut: the result ends in "…"
    std::vector<TTafelStufe> Stufen;
    std::string LetzterRest;        // the remainder left standing at the bottom
    std::size_t LetztesEnde = 0;    // its last column
    std::vector<std::string> Schluss;  // the closing sentences

    friend bool operator==(const TDivisionsTafel&, const TDivisionsTafel&) = default;
};

// The written division of the fraction as given (2/6 divides 2 by 6) as
// SchriftlicheDivision computes it, with at most `maxSchritte` steps after
// the comma, laid out as DivisionsBild writes it, in base `basis`. Raises
// what DivisionsBild raises, except for the decimal sign it does not take.
TDivisionsTafel DivisionsTafel(TBruch b, std::size_t maxSchritte, int basis = 10);

// The head line in three parts, the period apart, for a renderer that
// draws its overline itself: "1234 : 7 = 176," then "285714", then "" (or
// "…" where the ladder was cut). The decimal sign is `dezimalzeichen`;
// std::invalid_argument for one other than ',' or '.'.
struct TDivisionsKopf {
    std::string VorDerPeriode;
    std::string Periode;
    std::string Danach;
};
TDivisionsKopf DivisionsKopf(const TDivisionsTafel& t, char dezimalzeichen = ',');

}  // namespace quotiva
