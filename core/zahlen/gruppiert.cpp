/*
 * Inserts dots from the right, so the positions still to come stay valid: 1234567, 1234.567,
 * 1.234.567.
 */
#include "core/zahlen/gruppiert.h"

namespace quotiva {

std::string Gruppiert(std::uint64_t w)
{
    std::string ziffern = std::to_string(w);
    for (std::size_t i = ziffern.size(); i > 3; i -= 3) {
        ziffern.insert(i - 3, 1, '.');
    }
    return ziffern;
}

}  // namespace quotiva
