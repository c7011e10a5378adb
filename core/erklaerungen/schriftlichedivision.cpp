#include "core/erklaerungen/schriftlichedivision.h"

#include <algorithm>
#include <unordered_map>

#include "core/zahlen/checked.h"

namespace quotiva {

TSchriftlicheDivision SchriftlicheDivision(TBruch b, std::size_t maxSchritte)
{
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

    // The step each remainder was brought down in: when one comes back, the
    // digits from that step on repeat.
    std::unordered_map<std::uint64_t, std::size_t> gesehen;
    while (rest != 0) {
        if (d.Schritte.size() == maxSchritte) {
            d.Vollstaendig = false;
            break;
        }
        gesehen.emplace(rest, d.Schritte.size());
        const std::int64_t zehnfach = checked::mul(static_cast<std::int64_t>(rest), 10);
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

std::string Zahl(std::int64_t w)
{
    return std::to_string(w);
}

// `text` ending at column `ende` (0-based, inclusive).
std::string Rechtsbuendig(const std::string& text, std::size_t ende)
{
    return std::string(ende + 1 - std::min(ende + 1, text.size()), ' ') + text;
}

}  // namespace

std::vector<std::string> DivisionsBild(TBruch b, std::size_t maxSchritte)
{
    if (checked::magnitude(b.Nenner) > MaxLesbarerNenner) {
        return {"Der Nenner hat mehr als zwölf Stellen: eine schriftliche Division wäre nicht mehr lesbar."};
    }
    const TSchriftlicheDivision d = SchriftlicheDivision(b, maxSchritte);
    const std::string zaehler = std::to_string(checked::magnitude(b.Zaehler));
    const std::string nenner = std::to_string(checked::magnitude(b.Nenner));
    std::string ziffern;
    for (const TDivisionsSchritt& s : d.Schritte) {
        ziffern += static_cast<char>('0' + s.Ziffer);
    }
    std::string kopf = zaehler + " : " + nenner + " = " + Zahl(d.Ganzzahl);
    if (!d.Schritte.empty()) {
        kopf += ',' + ziffern + (d.Vollstaendig && !d.PeriodeAb ? "" : "…");
    }
    // One column to the left of the dividend for the minus signs.
    std::vector<std::string> zeilen{" " + kopf};

    // The integer part's product under the dividend (none for 0), then each
    // step one column further right: the remainder with a zero brought
    // down, the product taken from it, the remainder left.
    std::size_t spalte = zaehler.size();
    const auto stufe = [&](const std::string& produkt, std::int64_t rest, std::size_t ende) {
        const std::string minus = "-" + produkt;
        zeilen.push_back(Rechtsbuendig(minus, ende));
        zeilen.push_back(Rechtsbuendig(std::string(std::max(minus.size(), Zahl(rest).size()), '-'), ende));
    };
    const auto produkt = [&](std::int64_t faktor) {
        return std::to_string(static_cast<std::uint64_t>(faktor) * checked::magnitude(b.Nenner));
    };
    if (d.Ganzzahl != 0) {
        stufe(produkt(d.Ganzzahl), d.Anfangsrest, spalte);
    }
    for (const TDivisionsSchritt& s : d.Schritte) {
        ++spalte;
        zeilen.push_back(Rechtsbuendig(Zahl(s.Dividend), spalte));
        stufe(produkt(s.Ziffer), s.Rest, spalte);
    }
    const std::int64_t letzterRest = d.Schritte.empty() ? d.Anfangsrest : d.Schritte.back().Rest;
    zeilen.push_back(Rechtsbuendig(Zahl(letzterRest), spalte));

    if (d.PeriodeAb) {
        zeilen.push_back("Der Rest " + Zahl(letzterRest) + " kam schon vor: ab hier wiederholt sich " +
                         ziffern.substr(*d.PeriodeAb) + ".");
    } else if (!d.Vollstaendig) {
        zeilen.push_back("… nach " + std::to_string(d.Schritte.size()) +
                         " Schritten abgebrochen, die Periode ist noch nicht zu Ende.");
    } else if (d.Schritte.empty()) {
        zeilen.push_back("Der Rest ist 0: der Bruch ist eine ganze Zahl.");
    } else {
        zeilen.push_back("Der Rest ist 0: die Division geht auf.");
    }
    return zeilen;
}

}  // namespace quotiva
