#include "core/erklaerungen/erklaerung.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/perioden/laengeninbasis.h"
#include "core/schreiben/inbasis.h"
#include "core/zahlen/pruefebasis.h"
#include "core/schreiben/bruchzudezi.h"
#include "core/lesen/einfachsterbruch.h"
#include "core/zahlen/exception.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/intzutext.h"
#include "core/perioden/periode.h"
#include "core/perioden/periodenanalyse.h"
#include "core/schreiben/ziffernfolge.h"

namespace quotiva {
namespace {

std::string Zahl(std::uint64_t w)
{
    return std::to_string(w);
}

std::string Zahl(std::int64_t w)
{
    return IntZuText(w);
}

std::string Bruch(TBruch b)
{
    return IntZuText(b.Zaehler) + "/" + IntZuText(b.Nenner);
}

std::string Potenz(std::uint64_t basis, std::uint64_t exponent)
{
    return Zahl(basis) + (exponent == 1 ? "" : Hochgestellt(exponent));
}

std::string Stellen(std::uint64_t anzahl)
{
    return Gruppiert(anzahl) + (anzahl == 1 ? " Stelle" : " Stellen");
}

// n = 2^a · 5^b · p1^e1 · ...; "1" for 1.
std::string Zerlegung(const TPeriodenAnalyse& a)
{
    std::vector<std::string> teile;
    if (a.Zweier > 0) {
        teile.push_back(Potenz(2, static_cast<std::uint64_t>(a.Zweier)));
    }
    if (a.Fuenfer > 0) {
        teile.push_back(Potenz(5, static_cast<std::uint64_t>(a.Fuenfer)));
    }
    std::transform(a.Faktoren.begin(), a.Faktoren.end(), std::back_inserter(teile), [](const TPrimpotenz& f) {
        return Potenz(static_cast<std::uint64_t>(f.Primzahl), static_cast<std::uint64_t>(f.Exponent));
    });
    if (teile.empty()) {
        return "1";
    }
    std::string text = teile.front();
    for (std::size_t i = 1; i < teile.size(); ++i) {
        text += " · " + teile[i];
    }
    return text;
}

std::string RestZerlegung(const TPeriodenAnalyse& a)
{
    TPeriodenAnalyse nurRest = a;
    nurRest.Zweier = 0;
    nurRest.Fuenfer = 0;
    return Zerlegung(nurRest);
}

// The most fractional digits a line quotes from an expansion before "…".
constexpr std::uint64_t ZitierteZiffern = 60;

// Where the search for the period remainder by remainder does not reach the
// exact length: what it finds instead.
std::string GrenzeDerSchrittweisenSuche(const TPeriodenAnalyse& a)
{
    if (a.Periode > static_cast<std::uint64_t>(MaxPeriode)) {
        return " – länger als die " + Gruppiert(static_cast<std::uint64_t>(MaxPeriode)) +
               " Stellen, die eine Suche Stelle für Stelle erreicht";
    }
    try {
        PeriodeDesRests(a.Rest);
    } catch (const EPeriodeZuLangException&) {
        return " – eine Suche Stelle für Stelle bricht mit „" + std::string(MeldungPeriodeNichtBerechenbar()) +
               "“ ab, weil sie einen Rest über " + Zahl(RestGrenze) + " nicht mehr mit 10 malnehmen kann";
    }
    return "";
}

// `text` with `dezimalzeichen` in place of its first decimal sign (',' or '.').
std::string MitDezimalzeichen(std::string text, char dezimalzeichen)
{
    const std::size_t stelle = text.find_first_of(",.");
    if (stelle != std::string::npos) {
        text[stelle] = dezimalzeichen;
    }
    return text;
}

// Sign, integer part and the first fractional digits (at most `grenze`),
// the period marked by "p", as the window writes them.
std::string ErsteZiffern(const TPeriodenAnalyse& a, std::uint64_t grenze, char dezimalzeichen)
{
    std::string text = TZiffernfolge::Anfang(a.Gekuerzt);
    const auto vp = static_cast<std::uint64_t>(a.Vorperiode);
    const std::uint64_t anzahl = std::min<std::uint64_t>(vp + a.Periode, grenze);
    if (anzahl == 0) {
        return text;
    }
    TZiffernfolge folge = TZiffernfolge::Von(a.Gekuerzt);
    text += dezimalzeichen;
    folge.Anhaengen(text, std::min(vp, anzahl));
    if (a.Periode > 0) {
        text += 'p';
        folge.Anhaengen(text, anzahl - vp);
    }
    return text;
}

}  // namespace

std::string Gruppiert(std::uint64_t w)
{
    std::string ziffern = std::to_string(w);
    for (std::size_t i = ziffern.size(); i > 3; i -= 3) {
        ziffern.insert(i - 3, 1, '.');
    }
    return ziffern;
}

std::string Hochgestellt(std::uint64_t w)
{
    static constexpr std::string_view ziffern[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text;
    for (const char c : std::to_string(w)) {
        text += ziffern[c - '0'];
    }
    return text;
}

namespace {

TErklaerungsZeile Suche(std::string_view text, TLesart lesart, TBruch ergebnis, char dezimalzeichen)
{
    PruefeDezimalzeichen(dezimalzeichen);
    const TPeriodenAnalyse a = AnalysiereBruch(ergebnis);
    std::string genau = ErsteZiffern(a, ZitierteZiffern, dezimalzeichen);
    if (static_cast<std::uint64_t>(a.Vorperiode) + a.Periode > ZitierteZiffern) {
        genau += "…";
    }
    const std::optional<TSuchintervall> intervall = Suchintervall(text, lesart);
    const std::string wie = lesart == TLesart::Gerundet ? " gerundet" : " abgeschnitten";
    if (!intervall) {
        return {"Gesucht", std::string(text) + ": mit Periode genau " + Bruch(a.Gekuerzt)};
    }
    return {"Gesucht", std::string(text) + wie + ": einfachster Bruch zwischen " +
                           MitDezimalzeichen(intervall->Von, dezimalzeichen) + " und " +
                           MitDezimalzeichen(intervall->Bis, dezimalzeichen) + " ist " + Bruch(a.Gekuerzt) +
                           " (genau " + genau + ")"};
}

}  // namespace

TErklaerungsZeile ErklaereSuche(std::string_view text, TLesart lesart, TBruch ergebnis)
{
    return Suche(text, lesart, ergebnis, ',');
}

TErklaerungsZeile ErklaereSuche(std::string_view text, TLesart lesart, TBruch ergebnis, char dezimalzeichen)
{
    return Suche(MitDezimalzeichen(std::string(text), dezimalzeichen), lesart, ergebnis, dezimalzeichen);
}

TErklaerungsZeile ErklaereBasis(TBruch b, int basis, char dezimalzeichen)
{
    PruefeDezimalzeichen(dezimalzeichen);
    const TBasisLaengen l = LaengenInBasis(b, basis);
    return {"Basis " + std::to_string(basis),
            "Vorperiode " + Stellen(l.Vorperiode) + ", Periode " + Stellen(l.Periode) + ": " +
                MitDezimalzeichen(InBasisBis(b, basis, ZitierteZiffern), dezimalzeichen)};
}

namespace {

// The explanation of `b`, whose analysis is `a`.
std::vector<TErklaerungsZeile> Erklaerung(TBruch b, const TPeriodenAnalyse& a, char dezimalzeichen)
{
    PruefeDezimalzeichen(dezimalzeichen);
    std::vector<TErklaerungsZeile> zeilen;

    zeilen.push_back({"Bruch", a.Gekuerzt == b ? Bruch(b) + ", bereits gekürzt"
                                               : Bruch(b) + " = " + Bruch(a.Gekuerzt) + " gekürzt"});
    const std::string zerlegung = Zerlegung(a);
    const std::string nenner = Zahl(a.Gekuerzt.Nenner);
    zeilen.push_back({"Nenner", zerlegung == nenner ? nenner + (a.Rest > 1 ? ", eine Primzahl" : "")
                                                    : nenner + " = " + zerlegung});

    const std::string zwei = "2" + Hochgestellt(static_cast<std::uint64_t>(a.Zweier));
    const std::string fuenf = "5" + Hochgestellt(static_cast<std::uint64_t>(a.Fuenfer));
    const auto vp = static_cast<std::uint64_t>(a.Vorperiode);
    std::string vorperiode = Stellen(vp) + " – die größere der Hochzahlen in " + zwei + " · " + fuenf +
                             ": erst 10" + Hochgestellt(vp) + " ist durch " + zwei + " · " + fuenf +
                             " teilbar, nach diesen Stellen bleibt nur der Rest als Nenner";
    if (vp == 0) {
        vorperiode = a.Rest == 1 ? "keine" : "keine – der Nenner enthält weder 2 noch 5, die Periode beginnt "
                                              "gleich nach dem Komma";
    }
    zeilen.push_back({"Vorperiode", vorperiode});

    if (a.Rest == 1) {
        zeilen.push_back({"Rest", a.Gekuerzt.Nenner == 1 ? "1 – der Nenner ist 1: eine ganze Zahl"
                                                        : "1 – der Nenner hat nur die Faktoren 2 und 5"});
        zeilen.push_back({"Periode", vp == 0 ? "keine – der Bruch ist eine ganze Zahl"
                                             : "keine – die Entwicklung bricht nach der Vorperiode ab"});
    } else {
        const std::string rest = RestZerlegung(a);
        zeilen.push_back({"Rest", (rest == Zahl(a.Rest) ? rest : Zahl(a.Rest) + " = " + rest) +
                                      " – der Nenner ohne die Faktoren 2 und 5"});
        const std::string modul = " (mod " + Zahl(a.Rest) + ")";
        zeilen.push_back({"Periode", Stellen(a.Periode) + GrenzeDerSchrittweisenSuche(a) +
                                         ". Das ist die kleinste Zahl k mit 10ᵏ ≡ 1" + modul +
                                         ": nach k Stellen kehrt der Rest der Division wieder. k teilt λ(" +
                                         Zahl(a.Rest) + ") = " + Zahl(a.Carmichael) +
                                         ", den Wert der Carmichael-Funktion"});
    }

    const std::uint64_t alle = vp + a.Periode;
    zeilen.push_back({alle > static_cast<std::uint64_t>(MaxZiffern)
                          ? "Erste " + std::to_string(MaxZiffern) + " Nachkommastellen"
                          : std::string("Ziffern"),
                      ErsteZiffern(a, static_cast<std::uint64_t>(MaxZiffern), dezimalzeichen)});
    return zeilen;
}

}  // namespace

std::vector<TErklaerungsZeile> ErklaereBruch(TBruch b, char dezimalzeichen)
{
    return Erklaerung(b, AnalysiereBruch(b), dezimalzeichen);
}

std::vector<TErklaerungsZeile> ErklaereBruch(const TPeriodenAnalyse& a, char dezimalzeichen)
{
    return Erklaerung(a.Gekuerzt, a, dezimalzeichen);
}

}  // namespace quotiva
