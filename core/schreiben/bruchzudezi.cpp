#include "core/schreiben/bruchzudezi.h"

#include <algorithm>
#include <utility>

#include "core/zahlen/checked.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/intzutext.h"
#include "core/zahlen/meldungsanzeige.h"
#include "core/perioden/periode.h"
#include "core/schreiben/ziffernfolge.h"

namespace quotiva {

std::string DeziZiffernSchrittweise(TBruch b, std::int64_t vp, std::int64_t p)
{
    const std::int64_t anzahl = std::min(checked::add(vp, p), MaxZiffern);
    std::string text;
    // Long division: before each step |r| < Nenner and r / Nenner is what the
    // digits so far have not yet written, shifted past them; so r * 10 div
    // Nenner is the next digit (-9 to 9, with the numerator's sign), and the
    // remainder carries on. Only r * 10 can leave 64 bits.
    std::int64_t r = RestAnteil(b);
    for (std::int64_t i = 1; i <= anzahl; ++i) {
        r = checked::mul(r, 10);
        const std::int64_t ziffer = checked::div(r, b.Nenner);
        r = checked::mod(r, b.Nenner);
        if (p > 0 && i == vp + 1) {
            text += 'p';
        }
        text += static_cast<char>('0' + (ziffer < 0 ? -ziffer : ziffer));
    }
    return text;
}

namespace {

constexpr std::int64_t WenigeZiffern = 32;

}  // namespace

std::string DeziZiffern(TBruch b, std::int64_t vp, std::int64_t p)
{
    // Up to this denominator every remainder is at most RestGrenze, so no
    // step of the long division can overflow and the digits may come in
    // blocks; above it, step by step, so that an overflow is raised exactly
    // where it happens.
    // A few digits are quicker one by one than the block's set-up.
    const std::int64_t anzahl = std::min(checked::add(vp, p), MaxZiffern);
    if (b.Nenner <= 0 || b.Nenner > RestGrenze + 1 || anzahl < WenigeZiffern) {
        return DeziZiffernSchrittweise(b, vp, p);
    }
    std::string text;
    TZiffernfolge folge(checked::magnitude(RestAnteil(b)), static_cast<std::uint64_t>(b.Nenner));
    // The mark stands before digit vp + 1, where there is one.
    const bool mitMarke = p > 0 && vp >= 0 && anzahl > vp;
    const std::int64_t vorMarke = mitMarke ? vp : anzahl;
    text.reserve(static_cast<std::size_t>(anzahl) + 1);
    folge.Anhaengen(text, static_cast<std::uint64_t>(vorMarke));
    if (mitMarke) {
        text += 'p';
        folge.Anhaengen(text, static_cast<std::uint64_t>(anzahl - vorMarke));
    }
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
    const TBruch& b = l.ergebnis.Gekuerzt;
    std::string text = b.Zaehler < 0 ? "-" : "";
    text += BetragZuText(GanzzahlAnteil(b));
    const std::int64_t vp = l.ergebnis.Vorperiode;
    if (vp > 0 || l.ziffernPeriode > 0 || l.periodeOffen) {
        text += ',' + DeziZiffern(b, vp, l.ziffernPeriode);
        if (l.periodeOffen) {
            text += 'p';
        }
    }
    return text;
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
