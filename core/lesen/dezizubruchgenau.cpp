#include "core/lesen/dezizubruchgenau.h"

#include <string>

#include "core/zahlen/checked.h"
#include "core/lesen/kandidat.h"
#include "core/lesen/notation.h"
#include "core/schreiben/ziffernfolge.h"

namespace quotiva {

// The value's 38 first fractional digits give the only fraction with a
// 64-bit denominator that can be it; long division of that candidate then
// confirms every written digit, and for a period that the remainder comes
// back after it. Both steps are linear in the text's length.
TBruch DeziZuBruchGenau(std::string_view text)
{
    const TNotation n = LiesNotation(text);
    std::optional<std::uint64_t> ganz = GanzteilWert(n.Ganzteil);
    if (!ganz) {
        checked::raiseOverflow();
    }
    std::string_view vorperiode = n.Nachkomma;
    std::string_view periode = n.Periode.value_or(std::string_view());

    // A copy of the pre-period only where it changes: a long text is held once.
    std::string erhoeht;
    if (IstPeriodeDerHoechstenZiffer(periode, '9')) {
        erhoeht = std::string(vorperiode);
        if (*PeriodeDerHoechstenZiffer(erhoeht, periode, '9')) {
            ++*ganz;  // below 10^19, far from wrapping
        }
        vorperiode = erhoeht;
        periode = {};
    }

    constexpr auto stellen = static_cast<std::size_t>(KandidatStellen);
    std::string anfang(vorperiode.substr(0, stellen));
    while (!periode.empty() && anfang.size() < stellen) {
        anfang.append(periode.substr(0, stellen - anfang.size()));
    }
    // Without a period of nines the value lies in its digits' window.
    const std::optional<TKleinerBruch> kandidat = FensterKandidat(KandidatZiffern(anfang));
    if (!kandidat) {
        checked::raiseOverflow();
    }
    TZiffernfolge ziffern(kandidat->Zaehler, kandidat->Nenner);
    bool gleich = ziffern.Vergleiche(vorperiode);
    const std::uint64_t restVorPeriode = ziffern.Rest();
    if (periode.empty()) {
        gleich = gleich && restVorPeriode == 0;
    } else {
        gleich = gleich && ziffern.Vergleiche(periode) && ziffern.Rest() == restVorPeriode;
    }
    if (!gleich) {
        checked::raiseOverflow();  // the value is no fraction with a 64-bit denominator
    }
    return MitGanzteil(n.Negativ, *ganz, *kandidat);
}

}  // namespace quotiva
