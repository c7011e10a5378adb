#include "core/schreiben/bruchzudezi.h"

#include <algorithm>
#include <utility>

#include "core/zahlen/checked.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/meldungsanzeige.h"
#include "core/perioden/periode.h"
#include "core/schreiben/schreibenotation.h"
#include "core/schreiben/schrittziffern.h"

namespace quotiva {

std::string DeziZiffernSchrittweise(TBruch b, std::int64_t vp, std::int64_t p)
{
    const std::int64_t anzahl = std::min(checked::add(vp, p), MaxZiffern);
    std::string text;
    TSchrittZiffern ziffern(RestAnteil(b), b.Nenner);
    for (std::int64_t i = 1; i <= anzahl; ++i) {
        if (p > 0 && i == vp + 1) {
            text += 'p';
        }
        char ziffer = 0;
        ziffern.Schreibe(&ziffer, 1);
        text += ziffer;
    }
    return text;
}

std::string DeziZiffern(TBruch b, std::int64_t vp, std::int64_t p)
{
    const std::int64_t anzahl = std::min(checked::add(vp, p), MaxZiffern);
    if (b.Nenner <= 0 || vp < 0 || p < 0) {
        return DeziZiffernSchrittweise(b, vp, p);
    }
    // The notation of the fractional part's magnitude, "0," and the digits
    // as the window writes them; the digits' signs would be the numerator's,
    // their magnitudes are the same.
    TNotationsAngaben n;
    n.Gekuerzt = TBruch{static_cast<std::int64_t>(checked::magnitude(RestAnteil(b))), b.Nenner};
    n.Vorperiode = static_cast<std::uint64_t>(vp);
    n.Periode = static_cast<std::uint64_t>(p);
    n.MaxZiffern = static_cast<std::uint64_t>(anzahl);
    n.WieDasFenster = true;
    std::string text = SchreibeNotation(n);
    text.erase(0, std::min<std::size_t>(text.size(), 2));
    return text;
}

namespace {

// What the notation is written from: the lengths, and how a failed period
// search is completed.
struct TLaengen {
    TDeziErgebnis ergebnis;       // all but the notation
    std::int64_t ziffernPeriode = 0;  // the period length the digits are written for
    bool periodeOffen = false;        // close the notation with a bare "p"
};

TLaengen BestimmeLaengen(TBruch b)
{
    TLaengen l;
    l.ergebnis.Gekuerzt = Kuerzen(b);
    const TVorperiode v = ZerlegeNenner(l.ergebnis.Gekuerzt);
    l.ergebnis.Vorperiode = v.Laenge;
    // The search's failures come as values: raising them only to catch
    // them here would cost more than the search itself.
    const TPeriodenSuche suche = SuchePeriode(v.Rest);
    switch (suche.Fehler) {
    case TPeriodenFehler::Keiner:
        l.ergebnis.Periode = suche.Laenge;
        l.ziffernPeriode = suche.Laenge;
        break;
    case TPeriodenFehler::UeberMaxPeriode:
        // The period is longer than MaxPeriode, so longer than the digits
        // written: mark it and write MaxZiffern digits, as for a known one.
        l.ergebnis.Meldung = MeldungPeriodeUeberMaxPeriode();
        l.ziffernPeriode = MaxPeriode + 1;
        break;
    case TPeriodenFehler::NichtBerechenbar:
        // Where the period starts is known, its length is not: close with the
        // mark so that the text never reads as a terminating decimal.
        l.ergebnis.Meldung = MeldungPeriodeNichtBerechenbar();
        l.periodeOffen = true;
        break;
    }
    return l;
}

std::string Schreibe(const TLaengen& l)
{
    TNotationsAngaben n;
    n.Gekuerzt = l.ergebnis.Gekuerzt;
    n.Vorperiode = static_cast<std::uint64_t>(l.ergebnis.Vorperiode);
    n.Periode = static_cast<std::uint64_t>(l.ziffernPeriode);
    n.MaxZiffern = MaxZiffern;
    n.PeriodeOffen = l.periodeOffen;
    n.WieDasFenster = true;
    return SchreibeNotation(n);
}

}  // namespace

TDeziErgebnis BruchZuDeziErgebnis(TBruch b)
{
    TLaengen l = BestimmeLaengen(b);
    l.ergebnis.Notation = Schreibe(l);
    return std::move(l.ergebnis);
}

std::string BruchZuDezi(TBruch b)
{
    const TLaengen l = BestimmeLaengen(b);
    VorperiodenLaenge = l.ergebnis.Vorperiode;
    PeriodenLaengeBekannt = l.ergebnis.Periode.has_value();
    if (PeriodenLaengeBekannt) {
        PeriodenLaenge = *l.ergebnis.Periode;
    }
    // Shown before the digits, which may still overflow.
    if (l.ergebnis.Meldung) {
        ZeigeMeldung(*l.ergebnis.Meldung);
    }
    return Schreibe(l);
}

}  // namespace quotiva
