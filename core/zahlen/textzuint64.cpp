/*
 * Checks the length and one refused text, skips blanks, lets LiesGanzzahl read the number and
 * accepts it only when it ends with the text.
 */
#include "core/zahlen/textzuint64.h"

#include "core/zahlen/ganzzahltext.h"

namespace quotiva {

bool TextZuInt64(std::string_view text, std::int64_t& wert, std::int32_t& position)
{
    if (text.empty()) {
        return false;
    }
    const auto fehler = [&](std::size_t pos) {
        position = static_cast<std::int32_t>(pos);
        wert = 1;
        return false;
    };
    if (text.size() > MaxTextLaenge) {
        return fehler(MaxTextLaenge + 1);
    }
    // The one decimal text the field refuses although the syntax takes it.
    if (text == "-9223372036854775808") {
        // 20 is the length of this text, the position of its last digit.
        return fehler(20);
    }
    std::size_t anfang = 0;
    while (anfang < text.size() && IstBlank(text[anfang])) {
        ++anfang;
    }
    const TGanzzahl z = LiesGanzzahl(text, anfang, TGanzzahlArt::Feld);
    // Leftover characters fail too: a number ending at index 2 of 3 characters gives position 3.
    if (z.Fehler != TGanzzahlFehler::Keiner || z.Ende != text.size()) {
        return fehler(z.Ende + 1);  // 1-based, as reported
    }
    position = 0;
    wert = z.Wert();
    return true;
}

}  // namespace quotiva
