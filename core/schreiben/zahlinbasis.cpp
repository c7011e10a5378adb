#include "core/schreiben/zahlinbasis.h"

#include <type_traits>

#include "core/schreiben/ziffernquelle.h"

namespace quotiva {

std::string ZahlInBasis(std::uint64_t wert, int basis)
{
    char puffer[64];  // 64 binary digits at the most
    char* const ende = puffer + sizeof puffer;
    char* p = ende;
    // In base 10 the divisor is a constant, which the compiler multiplies by.
    const auto ziffern = [&](auto b) {
        do {
            *--p = ZiffernZeichen(wert % b);
            wert /= b;
        } while (wert != 0);
    };
    if (basis == 10) {
        ziffern(std::integral_constant<std::uint64_t, 10>{});
    } else {
        ziffern(static_cast<std::uint64_t>(basis));
    }
    return std::string(p, ende);
}

}  // namespace quotiva
