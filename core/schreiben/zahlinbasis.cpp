#include "core/schreiben/zahlinbasis.h"

#include <algorithm>

#include "core/schreiben/ziffernquelle.h"

namespace quotiva {

std::string ZahlInBasis(std::uint64_t wert, int basis)
{
    const auto b = static_cast<std::uint64_t>(basis);
    std::string ziffern;
    do {
        ziffern += ZiffernZeichen(wert % b);
        wert /= b;
    } while (wert != 0);
    std::reverse(ziffern.begin(), ziffern.end());
    return ziffern;
}

}  // namespace quotiva
