/*
 * Reads a number in a given base in two stages: LiesNotation takes the text apart, then LiesGenau
 * makes the fraction.
 */
#include "core/lesen/ausbasis.h"

#include "core/zahlen/pruefebasis.h"
#include "core/lesen/liesgenau.h"
#include "core/lesen/notation.h"
#include "core/zahlen/fehlerfaelle.h"

namespace quotiva {
namespace {

// Passed to LiesNotation as its error handler; `stelle` is a 0-based byte index, reported counting
// from 1.
void KeineZahlBei(std::string_view text, std::size_t stelle, int basis)
{
    if (stelle >= text.size()) {
        KeineZahlZurBasis(basis, stelle + 1, {}, false);
    }
    // The whole UTF-8 sequence the byte starts, so that the message shows the character.
    std::size_t laenge = 1;
    // Continuation bytes have the form 10xxxxxx: "ü" is C3 BC, so `laenge` becomes 2.
    if ((static_cast<unsigned char>(text[stelle]) & 0x80U) != 0) {
        while (stelle + laenge < text.size() && (static_cast<unsigned char>(text[stelle + laenge]) & 0xC0U) == 0x80U) {
            ++laenge;
        }
    }
    // The last argument is true for a digit too large for the base, such as 9 in base 8.
    KeineZahlZurBasis(basis, stelle + 1, text.substr(stelle, laenge), Ziffernwert(text[stelle]) >= 0);
}

}  // namespace

TNotation NotationInBasis(std::string_view text, int basis)
{
    PruefeBasis(basis);
    return LiesNotation(text, basis, KeineZahlBei);
}

TBruch AusBasis(std::string_view text, int basis)
{
    return LiesGenau<TU256>(NotationInBasis(text, basis), basis);
}

}  // namespace quotiva
