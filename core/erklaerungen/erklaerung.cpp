#include "core/erklaerungen/erklaerung.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "core/perioden/laengeninbasis.h"
#include "core/perioden/ordnung.h"
#include "core/schreiben/inbasis.h"
#include "core/zahlen/pruefebasis.h"
#include "core/schreiben/bruchzudezi.h"
#include "core/lesen/einfachsterbruch.h"
#include "core/zahlen/exception.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/intzutext.h"
#include "core/perioden/periode.h"
#include "core/perioden/periodenanalyse.h"
#include "core/schreiben/schreibenotation.h"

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

// `text` as the search's sentence quotes it: where `lang`, its first and
// last characters around "…", else whole.
std::string Zitiert(std::string_view text, bool lang)
{
    constexpr std::size_t Ende = 30;
    if (!lang || text.size() <= 2 * Ende) {
        return std::string(text);
    }
    const auto folgebyte = [&](std::size_t i) { return (static_cast<unsigned char>(text[i]) & 0xC0U) == 0x80U; };
    std::size_t vorn = Ende;
    while (vorn > 0 && folgebyte(vorn)) {
        --vorn;
    }
    std::size_t hinten = text.size() - Ende;
    while (hinten < text.size() && folgebyte(hinten)) {
        ++hinten;
    }
    return std::string(text.substr(0, vorn)) + "…" + std::string(text.substr(hinten));
}

// Sign, integer part and the first fractional digits (at most `grenze`),
// the period marked by "p", as the window writes them.
std::string ErsteZiffern(const TPeriodenAnalyse& a, std::uint64_t grenze, char dezimalzeichen)
{
    TNotationsAngaben n = ZehnerAngaben(a);
    n.MaxZiffern = grenze;
    n.Dezimalzeichen = dezimalzeichen;
    return SchreibeNotation(n);
}

// p1^e1 · p2^e2 · ...; "1" for none.
std::string Produkt(const ordnung::Faktoren& faktoren)
{
    std::string text;
    for (const auto& [p, e] : faktoren) {
        text += (text.empty() ? "" : " · ") + Potenz(p, static_cast<std::uint64_t>(e));
    }
    return text.empty() ? "1" : text;
}

// The primes of a factorisation, "2, 3 und 5".
std::string Primzahlen(const ordnung::Faktoren& faktoren)
{
    std::string text;
    for (std::size_t i = 0; i < faktoren.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == faktoren.size() ? " und " : ", ") + Zahl(faktoren[i].first);
    }
    return text;
}

// "n = p^e · ...", or "n, eine Primzahl", or just "n" for 1.
std::string MitZerlegung(std::uint64_t n, const ordnung::Faktoren& faktoren)
{
    const std::string zerlegung = Produkt(faktoren);
    if (zerlegung == Zahl(n)) {
        return zerlegung + (n > 1 ? ", eine Primzahl" : "");
    }
    return Zahl(n) + " = " + zerlegung;
}

// The explanation of a fraction's expansion in a base other than 10: the
// same steps as in base 10, with the primes of the base in place of 2 and 5
// and the order of the base modulo the rest. Counts and factors are decimal
// numbers, the digits are in the base; the line on the base says so.
std::vector<TErklaerungsZeile> ErklaerungInBasis(TBruch b, const TPeriodenAnalyse& a, char dezimalzeichen, int basis)
{
    const TBasisZerlegung z = ZerlegeInBasis(a.Gekuerzt, basis);
    const auto nenner = static_cast<std::uint64_t>(a.Gekuerzt.Nenner);
    const std::string basisText = Zahl(static_cast<std::uint64_t>(basis));
    const std::string primzahlen = Primzahlen(z.BasisFaktoren);
    std::vector<TErklaerungsZeile> zeilen;
    zeilen.push_back({"Bruch", a.Gekuerzt == b ? Bruch(b) + ", bereits gekürzt"
                                               : Bruch(b) + " = " + Bruch(a.Gekuerzt) + " gekürzt"});
    zeilen.push_back({"Basis", MitZerlegung(static_cast<std::uint64_t>(basis), z.BasisFaktoren) +
                                   " – die Zahlen dieser Erklärung stehen zur Basis 10, die Ziffern zur Basis " +
                                   basisText});
    zeilen.push_back({"Nenner", MitZerlegung(nenner, ordnung::Faktorisiere(nenner))});

    const std::uint64_t vp = z.Laengen.Vorperiode;
    std::string vorperiode;
    if (vp == 0) {
        vorperiode = z.Rest == 1 ? "keine"
                                 : "keine – der Nenner enthält keinen Primfaktor der Basis (" + primzahlen +
                                       "), die Periode beginnt gleich nach dem Komma";
    } else {
        // For each prime of the base in the denominator: its exponent there
        // divided by its exponent in the base, rounded up.
        std::string gruende;
        for (const auto& [p, e] : z.GemeinsameFaktoren) {
            const auto f = std::find_if(z.BasisFaktoren.begin(), z.BasisFaktoren.end(),
                                        [p = p](const auto& g) { return g.first == p; })
                               ->second;
            const auto ue = static_cast<std::uint64_t>(e);
            const auto uf = static_cast<std::uint64_t>(f);
            gruende += (gruende.empty() ? "" : "; ") + Potenz(p, ue) + " im Nenner, " + Potenz(p, uf) + " in " +
                       basisText + ": ⌈" + Zahl(ue) + "/" + Zahl(uf) + "⌉ = " + Zahl((ue + uf - 1) / uf);
        }
        vorperiode = Stellen(vp) + " – für jeden Primfaktor der Basis die Hochzahl im Nenner geteilt durch die " +
                     "in der Basis, aufgerundet, und davon die größte: " + gruende + ". Erst " + basisText +
                     Hochgestellt(vp) + " ist durch " + Produkt(z.GemeinsameFaktoren) +
                     " teilbar, nach diesen Stellen bleibt nur der Rest als Nenner";
    }
    zeilen.push_back({"Vorperiode", vorperiode});

    if (z.Rest == 1) {
        zeilen.push_back({"Rest", nenner == 1 ? "1 – der Nenner ist 1: eine ganze Zahl"
                                              : "1 – der Nenner hat nur Primfaktoren der Basis (" + primzahlen + ")"});
        zeilen.push_back({"Periode", vp == 0 ? "keine – der Bruch ist eine ganze Zahl"
                                             : "keine – die Entwicklung bricht nach der Vorperiode ab"});
    } else {
        const std::string rest = Zahl(z.Rest);
        const std::string restZerlegung = Produkt(z.RestFaktoren);
        zeilen.push_back({"Rest", (restZerlegung == rest ? rest : rest + " = " + restZerlegung) +
                                      " – der Nenner ohne die Primfaktoren der Basis (" + primzahlen + ")"});
        zeilen.push_back({"Periode", Stellen(z.Laengen.Periode) + ". Das ist die kleinste Zahl k mit " + basisText +
                                         "ᵏ ≡ 1 (mod " + rest + "): nach k Stellen kehrt der Rest der Division " +
                                         "wieder. k teilt λ(" + rest + ") = " +
                                         Zahl(ordnung::Carmichael(z.RestFaktoren)) +
                                         ", den Wert der Carmichael-Funktion"});
    }

    const std::uint64_t alle = vp + z.Laengen.Periode;
    zeilen.push_back({alle > static_cast<std::uint64_t>(MaxZiffern)
                          ? "Erste " + std::to_string(MaxZiffern) + " Nachkommastellen"
                          : std::string("Ziffern"),
                      InBasisBis(a.Gekuerzt, basis, static_cast<std::uint64_t>(MaxZiffern), dezimalzeichen)});
    return zeilen;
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
    return Hochgestellt(std::string_view(std::to_string(w)));
}

std::string Hochgestellt(std::string_view ziffern)
{
    static constexpr std::string_view hoch[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string text;
    for (const char c : ziffern) {
        text += hoch[c - '0'];
    }
    return text;
}

namespace {

// `zitat` is `text` as the sentence quotes it, shortened where `lang`, and so are the ends.
TErklaerungsZeile Suche(std::string_view text, const std::string& zitat, bool lang, TLesart lesart, TBruch ergebnis,
                        char dezimalzeichen)
{
    PruefeDezimalzeichen(dezimalzeichen);
    const TPeriodenAnalyse a = AnalysiereBruch(ergebnis);
    std::string genau = ErsteZiffern(a, ZitierteZiffern, dezimalzeichen);
    if (static_cast<std::uint64_t>(a.Vorperiode) + a.Periode > ZitierteZiffern) {
        genau += "…";
    }
    const std::optional<TSuchintervall> intervall = Suchintervall(text, lesart);
    if (!intervall) {
        return {"Gesucht", zitat + ": mit Periode genau " + Bruch(a.Gekuerzt)};
    }
    // The rule as a calculator and the school round: half a unit goes up,
    // for a negative value away from zero, as the ends show.
    const std::string wie = lesart == TLesart::Gerundet ? " gerundet (ab 5 aufgerundet)" : " abgeschnitten";
    const auto ende = [&](const std::string& wert, bool eingeschlossen) {
        return MitDezimalzeichen(Zitiert(wert, lang), dezimalzeichen) +
               (eingeschlossen ? " einschließlich" : " ausschließlich");
    };
    return {"Gesucht", zitat + wie + ": einfachster Bruch von " +
                           ende(intervall->Von, intervall->VonEingeschlossen) + " bis " +
                           ende(intervall->Bis, intervall->BisEingeschlossen) + " ist " + Bruch(a.Gekuerzt) +
                           " (genau " + genau + ")"};
}

}  // namespace

TErklaerungsZeile ErklaereSuche(std::string_view text, TLesart lesart, TBruch ergebnis)
{
    return Suche(text, std::string(text), false, lesart, ergebnis, ',');
}

TErklaerungsZeile ErklaereSuche(std::string_view text, TLesart lesart, TBruch ergebnis, char dezimalzeichen,
                                std::size_t ganzBis)
{
    const bool lang = text.size() > ganzBis;
    // Read as typed (either sign reads), quoted with the sign asked for.
    return Suche(text, MitDezimalzeichen(Zitiert(text, lang), dezimalzeichen), lang, lesart, ergebnis,
                 dezimalzeichen);
}

TErklaerungsZeile ErklaereBasis(TBruch b, int basis, char dezimalzeichen)
{
    PruefeDezimalzeichen(dezimalzeichen);
    const TBasisLaengen l = LaengenInBasis(b, basis);
    return {"Basis " + std::to_string(basis),
            "Vorperiode " + Stellen(l.Vorperiode) + ", Periode " + Stellen(l.Periode) + ": " +
                InBasisBis(b, basis, ZitierteZiffern, dezimalzeichen)};
}

namespace {

// The explanation of `b`, whose analysis is `a`.
std::vector<TErklaerungsZeile> Erklaerung(TBruch b, const TPeriodenAnalyse& a, char dezimalzeichen, int basis)
{
    PruefeDezimalzeichen(dezimalzeichen);
    PruefeBasis(basis);
    if (basis != 10) {
        return ErklaerungInBasis(b, a, dezimalzeichen, basis);
    }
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

std::vector<TErklaerungsZeile> ErklaereBruch(TBruch b, char dezimalzeichen, int basis)
{
    return Erklaerung(b, AnalysiereBruch(b), dezimalzeichen, basis);
}

std::vector<TErklaerungsZeile> ErklaereBruch(const TPeriodenAnalyse& a, char dezimalzeichen, int basis)
{
    return Erklaerung(a.Gekuerzt, a, dezimalzeichen, basis);
}

}  // namespace quotiva
