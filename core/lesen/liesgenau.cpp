#include "core/lesen/liesgenau.h"

#include <algorithm>
#include <string>

#include "core/schreiben/basisziffern.h"
#include "core/lesen/exponent.h"
#include "core/lesen/kandidat.h"
#include "core/schreiben/ziffernfolge.h"
#include "core/zahlen/checked.h"
#include "core/zahlen/fehlerfaelle.h"

namespace quotiva {
namespace {

// Whether the digit source `ziffern` of the candidate's fractional part
// gives the written digits, and for a period comes back to its remainder.
template <class TQuelle>
bool Bestaetigt(TQuelle ziffern, std::string_view vorperiode, std::string_view periode)
{
    const bool gleich = ziffern.Vergleiche(vorperiode);
    const std::uint64_t restVorPeriode = ziffern.Rest();
    if (periode.empty()) {
        return gleich && restVorPeriode == 0;
    }
    return gleich && ziffern.Vergleiche(periode) && ziffern.Rest() == restVorPeriode;
}

// The digits with upper-case letters, as TBasisZiffern compares them;
// copied to `speicher` only where a letter is lower-case.
std::string_view Grossgeschrieben(std::string_view ziffern, std::string& speicher)
{
    const auto klein = [](char c) { return c >= 'a' && c <= 'z'; };
    if (std::none_of(ziffern.begin(), ziffern.end(), klein)) {
        return ziffern;
    }
    speicher.assign(ziffern);
    for (char& c : speicher) {
        c = klein(c) ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return speicher;
}

bool Bestaetigt(TKleinerBruch kandidat, const TNachkomma& nachkomma, int basis)
{
    if (basis == 10) {
        return Bestaetigt(TZiffernfolge(kandidat.Zaehler, kandidat.Nenner), nachkomma.Vorperiode, nachkomma.Periode);
    }
    std::string vorperiode;
    std::string periode;
    return Bestaetigt(TBasisZiffern(kandidat.Zaehler, kandidat.Nenner, basis),
                      Grossgeschrieben(nachkomma.Vorperiode, vorperiode), Grossgeschrieben(nachkomma.Periode, periode));
}

}  // namespace

template <class TGanz>
TBruch LiesGenau(const TNotation& mitExponent, int basis)
{
    std::string verschoben;
    const TNotation n = OhneExponent(mitExponent, verschoben);
    std::optional<std::uint64_t> ganz = GanzteilWert(n.Ganzteil, basis);
    if (!ganz) {
        ZahlZuGross();
    }
    // A copy of the pre-period only where it changes: a long text is held once.
    std::string erhoeht;
    const TNachkomma nachkomma =
        OhneHoechstePeriode(n.Nachkomma, n.Periode.value_or(std::string_view()), basis, erhoeht);
    if (nachkomma.Uebertrag) {
        if (*ganz == UINT64_MAX) {
            ZahlZuGross();
        }
        ++*ganz;
    }
    // Without a period of the highest digit the value lies in its digits' window.
    const std::optional<TKleinerBruch> kandidat =
        FensterKandidat(Fenster<TGanz>(nachkomma.Vorperiode, nachkomma.Periode, basis));
    if (!kandidat || !Bestaetigt(*kandidat, nachkomma, basis)) {
        checked::raiseOverflow();  // the value is no fraction with a 64-bit denominator
    }
    return MitGanzteil(n.Negativ, *ganz, *kandidat);
}

template TBruch LiesGenau<TU128>(const TNotation&, int);
template TBruch LiesGenau<TU256>(const TNotation&, int);

}  // namespace quotiva
