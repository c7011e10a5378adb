#include "core/schreiben/naeherung.h"

#include "core/schreiben/ziffernfolge.h"

namespace quotiva {

std::string Naeherung(TBruch gekuerzt, std::uint32_t stellen, char dezimalzeichen)
{
    std::string text = TZiffernfolge::Anfang(gekuerzt);
    TZiffernfolge folge = TZiffernfolge::Von(gekuerzt);
    const std::size_t komma = text.size();
    text += dezimalzeichen;
    folge.Anhaengen(text, stellen);
    const std::size_t letzte = text.find_last_not_of('0');
    text.resize(letzte == komma ? komma : letzte + 1);
    return text;
}

}  // namespace quotiva
