#include "core/schreiben/naeherung.h"

#include "core/schreiben/ziffernfolge.h"

namespace quotiva {

std::string Naeherung(TBruch gekuerzt, std::uint32_t stellen, char dezimalzeichen)
{
    std::string text = TZiffernfolge::Anfang(gekuerzt);
    TZiffernfolge folge = TZiffernfolge::Von(gekuerzt);
    if (folge.Rest() == 0 || stellen == 0) {
        return text;
    }
    text += dezimalzeichen;
    folge.Anhaengen(text, stellen);
    // Only where the division has ended are the last zeros not digits of the
    // value; a cut inside the expansion keeps a last 0 (10/11: ...9090).
    if (folge.Rest() == 0) {
        text.erase(text.find_last_not_of('0') + 1);
    }
    return text;
}

}  // namespace quotiva
