#include "core/erklaerungen/schriftlichedivision.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "core/erklaerungen/basissatz.h"
#include "core/lesen/notation.h"
#include "core/schreiben/schreibweise.h"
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

constexpr std::string_view Minus = MinusZeichen;

// `text` ending at column `ende` (0-based, inclusive).
std::string Rechtsbuendig(const std::string& text, std::size_t ende)
{
    return std::string(ende + 1 - std::min(ende + 1, text.size()), ' ') + text;
}

// The fractional digits the steps found.
std::string Ziffern(const TSchriftlicheDivision& d)
{
    std::string ziffern;
    for (const TDivisionsSchritt& s : d.Schritte) {
        ziffern += ZiffernZeichen(static_cast<std::uint64_t>(s.Ziffer));
    }
    return ziffern;
}

// The result as the head line writes it: the period overlined where the
// ladder found it, "…" where the ladder was cut before.
std::string Ergebnis(const TSchriftlicheDivision& d, char dezimalzeichen, int basis)
{
    const std::string ziffern = Ziffern(d);
    std::string pForm = ZahlInBasis(static_cast<std::uint64_t>(d.Ganzzahl), basis);
    if (!ziffern.empty()) {
        pForm += ',' + ziffern;
        if (d.PeriodeAb) {
            pForm.insert(pForm.size() - (ziffern.size() - *d.PeriodeAb), 1, 'p');
        }
    }
    std::string text;
    TSchreibweisenSenke ueberstrichen(TSchreibweise::Ueberstrich, dezimalzeichen,
                                      [&](std::string_view stueck) { text += stueck; });
    ueberstrichen(pForm);
    ueberstrichen.Ende();
    return d.Vollstaendig ? text : text + "…";
}

}  // namespace

std::vector<std::string> DivisionsBild(TBruch b, std::size_t maxSchritte, char dezimalzeichen, int basis)
{
    PruefeDezimalzeichen(dezimalzeichen);
    PruefeBasis(basis);
    static_assert(MaxLesbarerNenner == 999999999999, "the sentence below counts its digits as twelve");
    const std::string nenner = ZahlInBasis(checked::magnitude(b.Nenner), basis);
    if (nenner.size() > std::to_string(MaxLesbarerNenner).size()) {
        return {std::string("Der Nenner hat ") + (basis == 10 ? "" : "zur Basis " + std::to_string(basis) + " ") +
                "mehr als zwölf Stellen: eine schriftliche Division wäre nicht mehr lesbar."};
    }
    const TSchriftlicheDivision d = SchriftlicheDivision(b, maxSchritte, basis);
    const std::string zaehler = ZahlInBasis(checked::magnitude(b.Zaehler), basis);
    const auto Zahl = [basis](std::int64_t w) { return ZahlInBasis(static_cast<std::uint64_t>(w), basis); };
    const bool negativ = b.Zaehler != 0 && (b.Zaehler < 0) != (b.Nenner < 0);
    // Column 0, left of the dividend, holds the minus signs of the ladder, or
    // the dividend's own.
    std::vector<std::string> zeilen;
    if (basis != 10) {
        zeilen.push_back(BasisSatz(basis));
    }
    zeilen.push_back((b.Zaehler < 0 ? std::string(Minus) : " ") + zaehler + " : " +
                                    (b.Nenner < 0 ? "(" + std::string(Minus) + nenner + ")" : nenner) + " = " +
                                    (negativ ? std::string(Minus) : "") + Ergebnis(d, dezimalzeichen, basis));

    // Each step: the partial dividend (the first one stands in the head
    // line), the product taken from it, a line, ending in the column of the
    // digit brought down last; the remainder comes down in the next step's
    // partial dividend, the last one stands alone.
    const auto stufe = [&](const std::string& teil, std::int64_t ziffer, std::int64_t rest, std::size_t ende) {
        if (!teil.empty()) {
            zeilen.push_back(Rechtsbuendig(teil, ende));
        }
        const std::string minus =
            "-" + ZahlInBasis(static_cast<std::uint64_t>(ziffer) * checked::magnitude(b.Nenner), basis);
        zeilen.push_back(Rechtsbuendig(minus, ende));
        zeilen.push_back(Rechtsbuendig(std::string(std::max(minus.size(), Zahl(rest).size()), '-'), ende));
    };
    // The integer part's last step ends under the dividend's last digit.
    std::size_t spalte = zaehler.size() - d.GanzSchritte.size();
    std::int64_t rest = 0;
    for (std::size_t i = 0; i < d.GanzSchritte.size(); ++i) {
        const TDivisionsSchritt& s = d.GanzSchritte[i];
        ++spalte;
        stufe(i == 0 ? "" : Zahl(rest) + zaehler[spalte - 1], s.Ziffer, s.Rest, spalte);
        rest = s.Rest;
    }
    spalte = zaehler.size();
    for (const TDivisionsSchritt& s : d.Schritte) {
        ++spalte;
        stufe(Zahl(s.Dividend), s.Ziffer, s.Rest, spalte);
    }
    const std::int64_t letzterRest = d.Schritte.empty() ? d.Anfangsrest : d.Schritte.back().Rest;
    zeilen.push_back(Rechtsbuendig(Zahl(letzterRest), spalte));

    if (d.PeriodeAb) {
        zeilen.push_back("Der Rest " + Zahl(letzterRest) + " kam schon vor: ab hier wiederholt sich " +
                         Ziffern(d).substr(*d.PeriodeAb) + ".");
    } else if (!d.Vollstaendig) {
        zeilen.push_back("Nach " + std::to_string(d.Schritte.size()) +
                         " Schritten abgebrochen, die Periode ist noch nicht zu Ende: darum endet das Ergebnis mit „…“.");
    } else if (d.Schritte.empty()) {
        zeilen.push_back("Der Rest ist 0: der Bruch ist eine ganze Zahl.");
    } else {
        zeilen.push_back("Der Rest ist 0: die Division geht auf.");
    }
    if (negativ) {
        zeilen.push_back("Geteilt werden die Beträge; das Minuszeichen steht vor dem Ergebnis.");
    } else if (b.Zaehler < 0) {
        zeilen.push_back("Geteilt werden die Beträge; minus durch minus ergibt plus.");
    }
    return zeilen;
}

}  // namespace quotiva
