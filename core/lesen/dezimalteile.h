#pragma once

#include <optional>
#include <string_view>

namespace quotiva {

// A decimal as the designed reader DeziZuBruch takes it apart, split at its
// marks without reading any group: the integer part up to the first decimal
// sign ("," or "."), the digits after it up to the first "p", and what
// follows that "p". Blanks, a sign and a base prefix stay in the integer
// part, which TextZuInt64 reads; the other groups are whatever the text
// holds there, digits or not. The views point into the text.
struct TDezimalteile {
    std::string_view Ganzteil;                    // may be empty before a decimal sign
    bool Negativ = false;                         // "-" first after the integer part's blanks: it governs the whole value
    std::optional<std::string_view> Vorperiode;   // nothing without a decimal sign
    std::optional<std::string_view> Periode;      // nothing without a "p" after the decimal sign
};

TDezimalteile TeileDezimalzahl(std::string_view text);

}  // namespace quotiva
