#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/zahlen/bruch.h"

namespace quotiva {

// How deep brackets may nest in an expression.
inline constexpr std::size_t MaxKlammertiefe = 200;

// One element of an expression in the order it is computed (postfix): a
// number, or an operation on the one or two values before it.
struct TAusdrucksGlied {
    enum class TArt { Zahl, Plus, Minus, Mal, Durch, Gegenzahl };
    TArt Art = TArt::Zahl;
    TBruch Wert;               // a number's value in lowest terms, Nenner > 0
    bool Dezimal = false;      // the number was written as a decimal
    std::string Notation;      // a decimal in the program's notation, digits as written
    std::size_t Position = 0;  // 1-based byte position where it begins in the text
};

// The expression `text` as the list of its numbers and operations, after
// the grammar at the top of liesausdruck.cpp: sums, differences, products
// and quotients of fractions, mixed numbers, integers and decimals in any
// notation, with brackets. A text that BruchAusText or AusSchreibweise
// takes whole is the one number they read.
//
// Raises ESyntaxException (KeinAusdruck) at the first character that does
// not belong, ENennerNullException for a fraction over 0 and
// EGanzzahlUeberlaufException for a number whose value does not fit, each
// naming the number.
std::vector<TAusdrucksGlied> LiesAusdruck(std::string_view text);

// False where no expression that begins with `anfang` is one LiesAusdruck
// reads beyond the one number BruchAusText or AusSchreibweise takes whole:
// it holds a character that no operator, bracket or decimal of the grammar
// writes. True promises nothing. Lets a reader give up on a long text early.
bool KannAusdruckBeginnen(std::string_view anfang);

// Whether `text` holds a sign that joins numbers into an expression and
// never stands inside one number ("-" only after the first character):
// where it does, a step of the expression that fails (an overflow, a
// division by 0) says more than the number reader's stop at a character.
bool HatRechenzeichen(std::string_view text);

}  // namespace quotiva
