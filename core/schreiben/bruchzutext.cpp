/*
 * Turns a fraction into text, either as its stored numerator and denominator or as a mixed number.
 */
#include "core/schreiben/bruchzutext.h"

#include <cstdint>

#include "core/zahlen/checked.h"
#include "core/zahlen/intzutext.h"

namespace quotiva {

std::string BruchZuText(TBruch b)
{
    return IntZuText(b.Zaehler) + "/" + IntZuText(b.Nenner);
}

std::string GemischterBruch(TBruch gekuerzt)
{
    const std::uint64_t betrag = checked::magnitude(gekuerzt.Zaehler);
    const auto nenner = static_cast<std::uint64_t>(gekuerzt.Nenner);
    // An integer is caught first, since 7/1 would otherwise become "7 0/1". For 22/7 the division
    // leaves 3 and 1, giving "3 1/7".
    if (nenner == 1 || betrag < nenner) {
        return nenner == 1 ? IntZuText(gekuerzt.Zaehler) : BruchZuText(gekuerzt);
    }
    // The magnitudes, so that -2^63 needs no negation.
    return std::string(gekuerzt.Zaehler < 0 ? "-" : "") + std::to_string(betrag / nenner) + " " +
           std::to_string(betrag % nenner) + "/" + std::to_string(nenner);
}

}  // namespace quotiva
