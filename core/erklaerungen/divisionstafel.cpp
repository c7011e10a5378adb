/*
 * Turns the steps of a written division into texts and column positions, and builds the head line
 * from the result. DivisionsTafel divides magnitudes and keeps the sign apart in Negativ.
 * DivisionsKopf reads only the finished table, without dividing again. When Statt is set, the
 * other fields keep their defaults, so check it first.
 */
#include "core/erklaerungen/divisionstafel.h"

#include <algorithm>
#include <string_view>

#include "core/erklaerungen/basissatz.h"
#include "core/erklaerungen/schriftlichedivision.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/schreiben/zahlinbasis.h"
#include "core/schreiben/ziffernquelle.h"
#include "core/zahlen/checked.h"
#include "core/zahlen/minuszeichen.h"
#include "core/zahlen/pruefebasis.h"

namespace quotiva {

TDivisionsTafel DivisionsTafel(TBruch b, std::size_t maxSchritte, int basis)
{
    PruefeBasis(basis);
    TDivisionsTafel t;
    static_assert(MaxLesbarerNenner == 999999999999, "the sentence below counts its digits as twelve");
    const std::string nenner = ZahlInBasis(checked::magnitude(b.Nenner), basis);
    // The limit counts digits in the base, not the value: in base 16 the largest denominator let
    // through is 281474976710655.
    if (nenner.size() > std::to_string(MaxLesbarerNenner).size()) {
        t.Statt = std::string("Der Nenner hat ") + (basis == 10 ? "" : "zur Basis " + std::to_string(basis) + " ") +
                  "mehr als zwölf Stellen: eine schriftliche Division wäre nicht mehr lesbar.";
        return t;
    }
    const TSchriftlicheDivision d = SchriftlicheDivision(b, maxSchritte, basis);
    const std::string zaehler = ZahlInBasis(checked::magnitude(b.Zaehler), basis);
    const auto Zahl = [basis](std::int64_t w) { return ZahlInBasis(static_cast<std::uint64_t>(w), basis); };
    const std::string_view minus = MinusZeichen;
    if (basis != 10) {
        t.Basis = BasisSatz(basis);
    }
    // The minus sign takes several bytes but one column, so the size of Aufgabe is not its width.
    t.Aufgabe = (b.Zaehler < 0 ? std::string(minus) : " ") + zaehler + " : " +
                (b.Nenner < 0 ? "(" + std::string(minus) + nenner + ")" : nenner) + " = ";
    t.Teiler = nenner;
    // A zero numerator gets no sign: 0 : (−7) is 0.
    t.Negativ = b.Zaehler != 0 && (b.Zaehler < 0) != (b.Nenner < 0);
    t.Ganz = Zahl(d.Ganzzahl);
    // For 1/6 the period starts at step 1, so digit 1 goes to Vorperiode and 6 to Periode.
    for (std::size_t i = 0; i < d.Schritte.size(); ++i) {
        (d.PeriodeAb && i >= *d.PeriodeAb ? t.Periode : t.Vorperiode) +=
            ZiffernZeichen(static_cast<std::uint64_t>(d.Schritte[i].Ziffer));
    }
    t.Vollstaendig = d.Vollstaendig;

    const auto stufe = [&](std::string teil, const TDivisionsSchritt& s, std::size_t ende, bool nachKomma) {
        TTafelStufe st;
        st.Teil = std::move(teil);
        st.Ziffer = Zahl(s.Ziffer);
        st.Produkt = ZahlInBasis(static_cast<std::uint64_t>(s.Ziffer) * checked::magnitude(b.Nenner), basis);
        st.Rest = Zahl(s.Rest);
        st.Ende = ende;
        // A digit 0 can leave a remainder longer than its product: 100 by 123 has product 0 and
        // remainder 100, which needs 3 columns, not 2.
        st.Strich = std::max(st.Produkt.size() + 1, st.Rest.size());
        st.ImKopf = !nachKomma && t.Stufen.empty();
        st.NachKomma = nachKomma;
        t.Stufen.push_back(std::move(st));
    };
    // The integer part's last step ends under the dividend's last digit; its
    // first takes the dividend's leading digits, each further one the
    // remainder with the next digit brought down.
    std::size_t spalte = zaehler.size() - d.GanzSchritte.size();
    // For 1234 : 7 the three steps end in columns 2, 3 and 4.
    for (const TDivisionsSchritt& s : d.GanzSchritte) {
        ++spalte;
        // Column 1 is index 0 of zaehler. A remainder 0 stays in front of the digit brought down,
        // so 714 : 7 shows 01 as its second Teil.
        stufe(t.Stufen.empty() ? Zahl(s.Dividend) : t.Stufen.back().Rest + zaehler[spalte - 1], s, spalte, false);
    }
    spalte = zaehler.size();
    for (const TDivisionsSchritt& s : d.Schritte) {
        ++spalte;
        stufe(Zahl(s.Dividend), s, spalte, true);
    }
    // Without steps after the comma, the remainder of the integer part is the last one.
    t.LetzterRest = Zahl(d.Schritte.empty() ? d.Anfangsrest : d.Schritte.back().Rest);
    t.LetztesEnde = spalte;

    if (d.PeriodeAb) {
        t.Schluss.push_back("Der Rest " + t.LetzterRest + " kam schon vor: ab hier wiederholt sich " + t.Periode + ".");
    } else if (!d.Vollstaendig) {
        t.Schluss.push_back("Nach " + std::to_string(d.Schritte.size()) +
                            " Schritten abgebrochen, die Periode ist noch nicht zu Ende: darum endet das Ergebnis mit „…“.");
    } else if (d.Schritte.empty()) {
        t.Schluss.emplace_back("Der Rest ist 0: der Bruch ist eine ganze Zahl.");
    } else {
        t.Schluss.emplace_back("Der Rest ist 0: die Division geht auf.");
    }
    // With both signs negative Negativ is false, so the second sentence explains the missing
    // minus.
    if (t.Negativ) {
        t.Schluss.emplace_back("Geteilt werden die Beträge; das Minuszeichen steht vor dem Ergebnis.");
    } else if (b.Zaehler < 0) {
        t.Schluss.emplace_back("Geteilt werden die Beträge; minus durch minus ergibt plus.");
    }
    return t;
}

TDivisionsKopf DivisionsKopf(const TDivisionsTafel& t, char dezimalzeichen)
{
    PruefeDezimalzeichen(dezimalzeichen);
    TDivisionsKopf k{t.Aufgabe + (t.Negativ ? std::string(MinusZeichen) : "") + t.Ganz, t.Periode,
                     t.Vollstaendig ? "" : "…"};
    // A whole number gets no decimal sign; 1/6 gives " 1 : 6 = 0,1" and the period "6".
    if (!t.Vorperiode.empty() || !t.Periode.empty()) {
        k.VorDerPeriode += dezimalzeichen + t.Vorperiode;
    }
    return k;
}

}  // namespace quotiva
