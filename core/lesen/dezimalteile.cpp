/*
 * Cuts by position alone, without judging the characters: " -3,1p6" gives " -3" with Negativ set,
 * then "1" and "6".
 */
#include "core/lesen/dezimalteile.h"

namespace quotiva {

TDezimalteile TeileDezimalzahl(std::string_view text)
{
    TDezimalteile t;
    const std::size_t zeichen = text.find_first_of(",.");
    t.Ganzteil = text.substr(0, zeichen);
    const std::size_t erstes = t.Ganzteil.find_first_not_of(" \t");
    t.Negativ = erstes != std::string_view::npos && t.Ganzteil[erstes] == '-';
    if (zeichen == std::string_view::npos) {
        return t;
    }
    const std::string_view nachkomma = text.substr(zeichen + 1);
    const std::size_t p = nachkomma.find('p');
    // Without a "p", p is npos and substr takes the whole rest; "5," leaves Vorperiode present but
    // empty.
    t.Vorperiode = nachkomma.substr(0, p);
    if (p != std::string_view::npos) {
        t.Periode = nachkomma.substr(p + 1);
    }
    return t;
}

}  // namespace quotiva
