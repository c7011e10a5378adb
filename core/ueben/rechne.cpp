#include "core/ueben/rechne.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/erklaerungen/gleichungsmethode.h"
#include "core/lesen/liesausdruck.h"
#include "core/schreiben/schreibweise.h"
#include "core/zahlen/bruchrechnung.h"
#include "core/zahlen/checked.h"
#include "core/zahlen/exception.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/intzutext.h"
#include "core/zahlen/minuszeichen.h"

namespace quotiva {
namespace {

constexpr std::string_view Minus = MinusZeichen;

using TArt = TAusdrucksGlied::TArt;

std::string Vorzeichen(bool negativ)
{
    return negativ ? std::string(Minus) : std::string();
}

// A value as the path writes it: "3", "1/6", "−1/6".
std::string Wert(TBruch b)
{
    const std::string betrag = BetragZuText(b.Zaehler) + (b.Nenner == 1 ? "" : "/" + IntZuText(b.Nenner));
    return Vorzeichen(b.Zaehler < 0) + betrag;
}

// The same where it stands right of an operator: a negative one bracketed.
std::string Rechts(TBruch b)
{
    return b.Zaehler < 0 ? "(" + Wert(b) + ")" : Wert(b);
}

// zaehler/nenner unreduced, as a step writes it.
std::string Bruchstrich(std::int64_t zaehler, std::int64_t nenner)
{
    return Vorzeichen(zaehler < 0) + BetragZuText(zaehler) + "/" + IntZuText(nenner);
}

// A value on the stack of the computation: `Zahl` where it was written as
// a number, so that its sign is part of it and needs no line.
struct TWert {
    TBruch Bruch;
    bool Zahl = true;
};

// " = A/L + C/L = N/L" for a + b or a - b over their least common
// denominator (or their common one), nothing where a number does not fit
// or both are integers.
std::string GemeinsamerNenner(TBruch a, TBruch b, bool minus, std::string_view zeichen)
{
    if (a.Nenner == 1 && b.Nenner == 1) {
        return {};
    }
    try {
        const auto teiler = static_cast<std::int64_t>(
            GgtDerBetraege(static_cast<std::uint64_t>(a.Nenner), static_cast<std::uint64_t>(b.Nenner)));
        const std::int64_t nenner = checked::mul(a.Nenner / teiler, b.Nenner);
        const std::int64_t links = checked::mul(a.Zaehler, nenner / a.Nenner);
        const std::int64_t rechts = checked::mul(b.Zaehler, nenner / b.Nenner);
        const std::int64_t summe = minus ? checked::sub(links, rechts) : checked::add(links, rechts);
        std::string text;
        if (a.Nenner != b.Nenner) {
            text += " = " + Bruchstrich(links, nenner) + " " + std::string(zeichen) + " " +
                    (rechts < 0 ? "(" + Bruchstrich(rechts, nenner) + ")" : Bruchstrich(rechts, nenner));
        }
        if (GgtDerBetraege(checked::magnitude(summe), static_cast<std::uint64_t>(nenner)) != 1) {
            text += " = " + Bruchstrich(summe, nenner);
        }
        return text;
    } catch (const EIntOverflow&) {
        return {};
    }
}

// " = P/Q" for the product of a and b before reducing, nothing where it
// does not fit or needs no reducing.
std::string Ungekuerzt(TBruch a, TBruch b)
{
    try {
        const std::int64_t zaehler = checked::mul(a.Zaehler, b.Zaehler);
        const std::int64_t nenner = checked::mul(a.Nenner, b.Nenner);
        if (nenner == 1 || GgtDerBetraege(checked::magnitude(zaehler), static_cast<std::uint64_t>(nenner)) == 1) {
            return {};
        }
        return " = " + Bruchstrich(zaehler, nenner);
    } catch (const EIntOverflow&) {
        return {};
    }
}

// What a decimal's line says it is: the equation method's last "x = ..."
// where it reads the notation, else the value.
std::string Dezimalwert(const TAusdrucksGlied& g)
{
    if (g.Wert.Zaehler >= 0) {
        try {
            const std::vector<std::string> methode = Gleichungsmethode(g.Notation);
            for (auto it = methode.rbegin(); it != methode.rend(); ++it) {
                if (it->rfind("x = ", 0) == 0) {
                    return it->substr(4);
                }
            }
        } catch (const Exception&) {
            // digit groups the method's reader does not take: the value alone
        }
    }
    return Wert(g.Wert);
}

// The line of a decimal, written once: its notation may have millions of digits.
std::string Dezimalzeile(const TAusdrucksGlied& g)
{
    const std::string wert = Dezimalwert(g);
    std::string zeile;
    zeile.reserve(g.Notation.size() + 3 + wert.size());
    zeile.append(g.Notation).append(" = ").append(wert);
    return zeile;
}

class TRechner {
public:
    // Each decimal as its fraction, the path's first lines.
    void Dezimalzeilen(const std::vector<TAusdrucksGlied>& glieder)
    {
        for (const TAusdrucksGlied& g : glieder) {
            if (g.Art == TArt::Zahl && g.Dezimal && g.Notation.find(',') != std::string::npos) {
                weg_.push_back(Dezimalzeile(g));
            }
        }
    }

    TBruch Ergebnis(const std::vector<TAusdrucksGlied>& glieder)
    {
        for (const TAusdrucksGlied& g : glieder) {
            Schritt(g);
        }
        return stapel_.back().Bruch;
    }

    std::vector<std::string> Weg() { return std::move(weg_); }

private:
    void Schritt(const TAusdrucksGlied& g)
    {
        if (g.Art == TArt::Zahl) {
            stapel_.push_back({g.Wert, true});
            return;
        }
        if (g.Art == TArt::Gegenzahl) {
            TWert& w = stapel_.back();
            const std::string schritt = std::string(Minus) + "(" + Wert(w.Bruch) + ")";
            const TBruch neu = Sicher(schritt, [&] { return Gegenzahl(w.Bruch); });
            if (!w.Zahl) {
                weg_.push_back(schritt + " = " + Wert(neu));
            }
            w.Bruch = neu;
            return;
        }
        const TBruch b = stapel_.back().Bruch;
        stapel_.pop_back();
        const TBruch a = stapel_.back().Bruch;
        stapel_.pop_back();
        std::string zeile;
        TBruch r;
        switch (g.Art) {
        case TArt::Plus:
            zeile = Wert(a) + " + " + Rechts(b);
            r = Sicher(zeile, [&] { return Summe(a, b); });
            zeile += GemeinsamerNenner(a, b, false, "+");
            break;
        case TArt::Minus:
            zeile = Wert(a) + " " + std::string(Minus) + " " + Rechts(b);
            r = Sicher(zeile, [&] { return Differenz(a, b); });
            zeile += GemeinsamerNenner(a, b, true, Minus);
            break;
        case TArt::Mal:
            zeile = Wert(a) + " · " + Rechts(b);
            r = Sicher(zeile, [&] { return Produkt(a, b); });
            zeile += Ungekuerzt(a, b);
            break;
        default: {  // TArt::Durch: numbers and Gegenzahl returned above
            zeile = Wert(a) + " : " + Rechts(b);
            r = Sicher(zeile, [&] { return Quotient(a, b); });
            // The reciprocal, written as it is (|b.Zaehler| may be 2^63).
            const bool negativ = b.Zaehler < 0;
            const std::string kehrwert = Vorzeichen(negativ) + IntZuText(b.Nenner) +
                                         (checked::magnitude(b.Zaehler) == 1 ? "" : "/" + BetragZuText(b.Zaehler));
            zeile += " = " + Wert(a) + " · " + (negativ ? "(" + kehrwert + ")" : kehrwert);
            if (b.Zaehler != checked::Min) {
                zeile += Ungekuerzt(a, BruchGekuerzt(b.Nenner, b.Zaehler));
            }
            break;
        }
        }
        weg_.push_back(zeile + " = " + Wert(r));
        stapel_.push_back({r, false});
    }

    // The operation's result; its overflow or division by 0 named by `schritt`.
    template <typename F>
    static TBruch Sicher(const std::string& schritt, F rechne)
    {
        try {
            return rechne();
        } catch (const EIntOverflow&) {
            UeberlaufImSchritt(schritt);
        } catch (const EDivByZero&) {
            DivisionDurchNullImSchritt(schritt);
        }
    }

    std::vector<TWert> stapel_;
    std::vector<std::string> weg_;
};

}  // namespace

TBruch RechneWert(const std::vector<TAusdrucksGlied>& glieder)
{
    return TRechner().Ergebnis(glieder);
}

TRechnung Rechne(std::string_view ausdruck)
{
    const std::vector<TAusdrucksGlied> glieder = LiesAusdruck(ausdruck);
    TRechner rechner;
    TRechnung r;
    rechner.Dezimalzeilen(glieder);
    r.Bruch = rechner.Ergebnis(glieder);
    r.Weg = rechner.Weg();
    r.Notation = InSchreibweise(r.Bruch, TSchreibweise::P);
    const bool nurDezimalzahl = glieder.size() == 1 && glieder.front().Dezimal;
    if (r.Bruch.Nenner != 1 && !nurDezimalzahl) {
        r.Weg.push_back(Wert(r.Bruch) + " = " + r.Notation);
    }
    return r;
}

}  // namespace quotiva
