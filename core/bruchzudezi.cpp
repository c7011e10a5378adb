#include "core/bruchzudezi.h"

#include "core/checked.h"
#include "core/exception.h"
#include "core/intzutext.h"
#include "core/meldungsanzeige.h"
#include "core/periode.h"

namespace quotiva {

std::string DeziZiffern(TBruch b, std::int64_t vp, std::int64_t p)
{
    std::int64_t anzahl = checked::add(vp, p);
    if (anzahl >= MaxZiffern) {
        anzahl = MaxZiffern;
    }
    std::int64_t r = RestAnteil(b);
    std::int64_t q = 0;
    std::string text;
    for (std::int64_t i = 1; i <= anzahl; ++i) {
        r = checked::mul(checked::sub(r, checked::mul(q, b.Nenner)), 10);
        q = checked::div(r, b.Nenner);
        if (p > 0 && i == vp + 1) {
            text += 'p';
        }
        text += static_cast<char>('0' + (q < 0 ? -q : q));
    }
    return text;
}

std::string BruchZuDezi(TBruch b)
{
    b = Kuerzen(b);
    std::string text = b.Zaehler < 0 ? "-" : "";
    text += BetragZuText(GanzzahlAnteil(b));

    std::int64_t m = 0;
    const std::int64_t vp = BestimmeVorperiode(b, m);
    std::int64_t p = 0;
    bool periodeOffen = false;
    try {
        p = BestimmePeriode(m);
    } catch (const EGanzzahlUeberlaufException& e) {
        // The period is longer than MaxPeriode, so longer than the digits
        // written: mark it and write MaxZiffern digits, as for a known one.
        ZeigeMeldung(e.what());
        p = MaxPeriode + 1;
    } catch (const EPeriodeZuLangException& e) {
        // Where the period starts is known, its length is not: close with the
        // mark so that the text never reads as a terminating decimal.
        ZeigeMeldung(e.what());
        periodeOffen = true;
    }
    if (vp > 0 || p > 0 || periodeOffen) {
        text += ',' + DeziZiffern(b, vp, p);
        if (periodeOffen) {
            text += 'p';
        }
    }
    return text;
}

}  // namespace quotiva
