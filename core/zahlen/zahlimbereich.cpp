/*
 * Reads digits into a 64-bit value, refusing any other character, and checks the range last.
 */
#include "core/zahlen/zahlimbereich.h"

namespace quotiva {

std::optional<std::uint64_t> ZahlImBereich(std::string_view text, std::uint64_t von, std::uint64_t bis)
{
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t wert = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto ziffer = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, since a wrapped value could land in range: after
        // 1844674407370955161 a 5 still fits, a 6 does not.
        if (wert > (UINT64_MAX - ziffer) / 10) {
            return std::nullopt;
        }
        wert = wert * 10 + ziffer;
    }
    if (wert < von || wert > bis) {
        return std::nullopt;
    }
    return wert;
}

}  // namespace quotiva
