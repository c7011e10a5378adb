#include "core/erklaerungen/schriftlichedivision.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "core/erklaerungen/divisionstafel.h"
#include "core/lesen/notation.h"
#include "core/schreiben/schreibenotation.h"
#include "core/schreiben/zahlinbasis.h"
#include "core/schreiben/ziffernquelle.h"
#include "core/zahlen/checked.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/minuszeichen.h"
#include "core/zahlen/pruefebasis.h"

namespace quotiva {

TSchriftlicheDivision SchriftlicheDivision(TBruch b, std::size_t maxSchritte, int basis)
{
    PruefeBasis(basis);
    if (b.Nenner == 0) {
        checked::raiseDivByZero();
    }
    const std::uint64_t dividend = checked::magnitude(b.Zaehler);
    const std::uint64_t divisor = checked::magnitude(b.Nenner);
    TSchriftlicheDivision d;
    const std::uint64_t ganz = dividend / divisor;
    if (ganz > static_cast<std::uint64_t>(checked::Max)) {
        checked::raiseOverflow();
    }
    d.Ganzzahl = static_cast<std::int64_t>(ganz);
    // Below the divisor, which is at most 2^63: it fits.
    std::uint64_t rest = dividend % divisor;
    d.Anfangsrest = static_cast<std::int64_t>(rest);

    // A partial dividend never exceeds the part of the dividend read so far,
    // so only 2^63 itself can fail to fit.
    std::int64_t teil = 0;
    for (const char ziffer : ZahlInBasis(dividend, basis)) {
        teil = checked::add(checked::mul(teil, basis), Ziffernwert(ziffer));
        if (d.GanzSchritte.empty() && static_cast<std::uint64_t>(teil) < divisor) {
            continue;
        }
        const std::uint64_t teilRest = static_cast<std::uint64_t>(teil) % divisor;
        d.GanzSchritte.push_back({teil, static_cast<std::int64_t>(static_cast<std::uint64_t>(teil) / divisor),
                                  static_cast<std::int64_t>(teilRest)});
        teil = static_cast<std::int64_t>(teilRest);
    }

    // The step each remainder was brought down in: when one comes back, the
    // digits from that step on repeat.
    std::unordered_map<std::uint64_t, std::size_t> gesehen;
    while (rest != 0) {
        if (d.Schritte.size() == maxSchritte) {
            d.Vollstaendig = false;
            break;
        }
        gesehen.emplace(rest, d.Schritte.size());
        const std::int64_t zehnfach = checked::mul(static_cast<std::int64_t>(rest), basis);
        const auto ziffer = static_cast<std::uint64_t>(zehnfach) / divisor;
        rest = static_cast<std::uint64_t>(zehnfach) % divisor;
        d.Schritte.push_back({zehnfach, static_cast<std::int64_t>(ziffer), static_cast<std::int64_t>(rest)});
        if (const auto frueher = gesehen.find(rest); frueher != gesehen.end()) {
            d.PeriodeAb = frueher->second;
            break;
        }
    }
    return d;
}

namespace {

// `text` ending at column `ende` (0-based, inclusive).
std::string Rechtsbuendig(const std::string& text, std::size_t ende)
{
    return std::string(ende + 1 - std::min(ende + 1, text.size()), ' ') + text;
}

}  // namespace

std::vector<std::string> DivisionsBild(TBruch b, std::size_t maxSchritte, char dezimalzeichen, int basis)
{
    PruefeDezimalzeichen(dezimalzeichen);
    return DivisionsBild(DivisionsTafel(b, maxSchritte, basis), dezimalzeichen);
}

std::vector<std::string> DivisionsBild(const TDivisionsTafel& t, char dezimalzeichen)
{
    PruefeDezimalzeichen(dezimalzeichen);  // also where a sentence stands instead
    if (t.Statt) {
        return {*t.Statt};
    }
    std::vector<std::string> zeilen;
    if (t.Basis) {
        zeilen.push_back(*t.Basis);
    }
    const TDivisionsKopf kopf = DivisionsKopf(t, dezimalzeichen);
    zeilen.push_back(kopf.VorDerPeriode + Ueberstrichen(kopf.Periode) + kopf.Danach);
    // Each step: the partial dividend (the first one stands in the head
    // line), the product taken from it, a line; the remainder comes down in
    // the next step's partial dividend, the last one stands alone.
    for (const TTafelStufe& s : t.Stufen) {
        if (!s.ImKopf) {
            zeilen.push_back(Rechtsbuendig(s.Teil, s.Ende));
        }
        zeilen.push_back(Rechtsbuendig("-" + s.Produkt, s.Ende));
        zeilen.push_back(Rechtsbuendig(std::string(s.Strich, '-'), s.Ende));
    }
    zeilen.push_back(Rechtsbuendig(t.LetzterRest, t.LetztesEnde));
    zeilen.insert(zeilen.end(), t.Schluss.begin(), t.Schluss.end());
    return zeilen;
}

}  // namespace quotiva
