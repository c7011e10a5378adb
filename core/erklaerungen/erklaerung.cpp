#include "core/erklaerungen/erklaerung.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "core/erklaerungen/restekreis.h"
#include "core/erklaerungen/schriftlichedivision.h"
#include "core/perioden/laengeninbasis.h"
#include "core/perioden/ordnung.h"
#include "core/schreiben/inbasis.h"
#include "core/zahlen/pruefebasis.h"
#include "core/schreiben/bruchzudezi.h"
#include "core/lesen/einfachsterbruch.h"
#include "core/lesen/suchintervall.h"
#include "core/zahlen/checked.h"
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

// A fraction as the explanation writes it; a whole number without "/1".
std::string Bruch(TBruch b)
{
    return IntZuText(b.Zaehler) + (b.Nenner == 1 ? "" : "/" + IntZuText(b.Nenner));
}

std::string Potenz(std::uint64_t basis, std::uint64_t exponent)
{
    return Zahl(basis) + (exponent == 1 ? "" : Hochgestellt(exponent));
}

std::string Stellen(std::uint64_t anzahl)
{
    return Gruppiert(anzahl) + (anzahl == 1 ? " Stelle" : " Stellen");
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
// last characters around "…", else whole. Any text with size() and
// characters by index: the interval's ends are worked out character by
// character, and only the quoted ones are.
template <class TText>
std::string Zitiert(const TText& text, bool lang)
{
    constexpr std::size_t Ende = 30;
    const auto abschnitt = [&](std::size_t von, std::size_t bis) {
        std::string s;
        s.reserve(bis - von);
        for (std::size_t i = von; i < bis; ++i) {
            s += text[i];
        }
        return s;
    };
    if (!lang || text.size() <= 2 * Ende) {
        return abschnitt(0, text.size());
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
    return abschnitt(0, vorn) + "…" + abschnitt(hinten, text.size());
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

// What an explanation says of a fraction, in base 10 from its analysis and
// in another base from the base's primes: the reduced fraction, the primes
// of the base, those of the denominator that the base has (with their
// exponents in the denominator), the denominator without them with its
// primes, and the lengths.
struct TModell {
    TBruch Gekuerzt;
    int Basis = 10;
    ordnung::Faktoren BasisFaktoren;
    ordnung::Faktoren GemeinsameFaktoren;
    std::uint64_t Ohne = 1;
    ordnung::Faktoren OhneFaktoren;
    std::uint64_t Vorperiode = 0;
    std::uint64_t Periode = 0;
    std::uint64_t Carmichael = 1;
};

TModell ModellZurBasis10(const TPeriodenAnalyse& a)
{
    TModell m;
    m.Gekuerzt = a.Gekuerzt;
    m.BasisFaktoren.emplace_back(2, 1);
    m.BasisFaktoren.emplace_back(5, 1);
    if (a.Zweier > 0) {
        m.GemeinsameFaktoren.emplace_back(2, static_cast<int>(a.Zweier));
    }
    if (a.Fuenfer > 0) {
        m.GemeinsameFaktoren.emplace_back(5, static_cast<int>(a.Fuenfer));
    }
    m.Ohne = static_cast<std::uint64_t>(a.Rest);
    for (const TPrimpotenz& f : a.Faktoren) {
        m.OhneFaktoren.emplace_back(static_cast<std::uint64_t>(f.Primzahl), f.Exponent);
    }
    m.Vorperiode = static_cast<std::uint64_t>(a.Vorperiode);
    m.Periode = a.Periode;
    m.Carmichael = a.Carmichael;
    return m;
}

TModell ModellInBasis(TBruch gekuerzt, int basis)
{
    const TBasisZerlegung z = ZerlegeInBasis(gekuerzt, basis);
    TModell m;
    m.Gekuerzt = gekuerzt;
    m.Basis = basis;
    m.BasisFaktoren = z.BasisFaktoren;
    m.GemeinsameFaktoren = z.GemeinsameFaktoren;
    m.Ohne = z.Rest;
    m.OhneFaktoren = z.RestFaktoren;
    m.Vorperiode = z.Laengen.Vorperiode;
    m.Periode = z.Laengen.Periode;
    m.Carmichael = ordnung::Carmichael(z.RestFaktoren);
    return m;
}

// The exponent of p in a factorisation, 0 where p is not in it.
int Exponent(const ordnung::Faktoren& faktoren, std::uint64_t p)
{
    const auto f = std::find_if(faktoren.begin(), faktoren.end(), [p](const auto& g) { return g.first == p; });
    return f == faktoren.end() ? 0 : f->second;
}

// "den Primfaktor 2" or "die Primfaktoren 2 und 5".
std::string DiePrimfaktoren(const ordnung::Faktoren& faktoren)
{
    return (faktoren.size() == 1 ? "den Primfaktor " : "die Primfaktoren ") + Primzahlen(faktoren);
}

// That a number has none of these primes: "den Primfaktor 2 nicht", "weder
// 2 noch 5 als Primfaktor", "keinen der Primfaktoren 2, 3 und 5".
std::string Keinen(const ordnung::Faktoren& faktoren)
{
    if (faktoren.size() == 1) {
        return "den Primfaktor " + Zahl(faktoren[0].first) + " nicht";
    }
    if (faktoren.size() == 2) {
        return "weder " + Zahl(faktoren[0].first) + " noch " + Zahl(faktoren[1].first) + " als Primfaktor";
    }
    return "keinen der Primfaktoren " + Primzahlen(faktoren);
}

// Whether the expansion ends, repeats at once or after a pre-period, and
// the primes of the reduced denominator that decide it.
std::string Art(const TModell& m)
{
    const auto nenner = static_cast<std::uint64_t>(m.Gekuerzt.Nenner);
    const std::string basisPrimzahlen = Primzahlen(m.BasisFaktoren);
    const std::string derNenner = "der gekürzte Nenner " + Zahl(nenner);
    if (m.Periode == 0) {
        return nenner == 1 ? "endlich – der gekürzte Nenner ist 1: eine ganze Zahl"
                           : "endlich – " + derNenner + " hat keine anderen Primfaktoren als " + basisPrimzahlen +
                                 ": darum geht die Division auf";
    }
    if (m.Vorperiode == 0) {
        return "rein periodisch – " + derNenner + " hat " + Keinen(m.BasisFaktoren) +
               ": darum beginnt die Periode gleich nach dem Komma";
    }
    const std::string gemeinsam = Primzahlen(m.GemeinsameFaktoren);
    return "gemischt periodisch – " + derNenner + " hat " + DiePrimfaktoren(m.GemeinsameFaktoren) + " und dazu " +
           Primzahlen(m.OhneFaktoren) + ": " + gemeinsam + (m.GemeinsameFaktoren.size() == 1 ? " gibt" : " geben") +
           " die Vorperiode, " + Primzahlen(m.OhneFaktoren) + " die Periode";
}

// After the pre-period: what is left of the denominator.
std::string NachDerVorperiode(const TModell& m)
{
    if (m.Ohne == 1) {
        return "nach diesen Stellen geht die Division auf";
    }
    return "nach diesen Stellen bleibt nur " + Zahl(m.Ohne) + " als Nenner, der Nenner ohne " +
           (m.BasisFaktoren.size() == 1 ? "den Faktor " : "die Faktoren ") + Primzahlen(m.BasisFaktoren);
}

std::string Vorperiode(const TModell& m)
{
    const std::uint64_t vp = m.Vorperiode;
    const std::string basisText = Zahl(static_cast<std::uint64_t>(m.Basis));
    if (vp == 0) {
        if (m.Ohne == 1) {
            return "keine";
        }
        return "keine – der Nenner enthält " +
               (m.Basis == 10 ? std::string("weder 2 noch 5")
                              : "keinen Primfaktor der Basis (" + Primzahlen(m.BasisFaktoren) + ")") +
               ", die Periode beginnt gleich nach dem Komma";
    }
    if (m.Basis == 10) {
        const std::string zweiFuenf = "2" + Hochgestellt(static_cast<std::uint64_t>(Exponent(m.GemeinsameFaktoren, 2))) +
                                      " · 5" +
                                      Hochgestellt(static_cast<std::uint64_t>(Exponent(m.GemeinsameFaktoren, 5)));
        return Stellen(vp) + " – die größere der Hochzahlen in " + zweiFuenf + ": erst 10" + Hochgestellt(vp) +
               " ist durch " + zweiFuenf + " teilbar, " + NachDerVorperiode(m);
    }
    // For each prime of the base in the denominator: its exponent there
    // divided by its exponent in the base, rounded up.
    std::string gruende;
    for (const auto& [p, e] : m.GemeinsameFaktoren) {
        const auto ue = static_cast<std::uint64_t>(e);
        const auto uf = static_cast<std::uint64_t>(Exponent(m.BasisFaktoren, p));
        gruende += (gruende.empty() ? "" : "; ") + Potenz(p, ue) + " im Nenner, " + Potenz(p, uf) + " in " +
                   basisText + ": ⌈" + Zahl(ue) + "/" + Zahl(uf) + "⌉ = " + Zahl((ue + uf - 1) / uf);
    }
    return Stellen(vp) + " – für jeden Primfaktor der Basis die Hochzahl im Nenner geteilt durch die " +
           "in der Basis, aufgerundet, und davon die größte: " + gruende + ". Erst " + basisText + Hochgestellt(vp) +
           " ist durch " + Produkt(m.GemeinsameFaktoren) + " teilbar, " + NachDerVorperiode(m);
}

// The remainders of the division of the reduced fraction, as far as they
// are listed: the first where one comes back, none where there are too
// many to read.
struct TResteListe {
    std::string Text;                      // "1, 3, 2, 6, 4, 5, dann wieder 1"
    std::optional<std::int64_t> Wieder;    // the remainder that comes back
};

std::optional<TResteListe> ResteListe(const TModell& m)
{
    if (static_cast<std::uint64_t>(m.Gekuerzt.Nenner) > MaxLesbarerNenner) {
        return std::nullopt;
    }
    TSchriftlicheDivision d;
    try {
        d = SchriftlicheDivision(m.Gekuerzt, MaxReste, m.Basis);
    } catch (const Exception&) {
        return std::nullopt;  // a division whose numbers leave 64 bits lists none
    }
    TResteListe liste{Zahl(d.Anfangsrest), std::nullopt};
    for (std::size_t i = 0; i + 1 < d.Schritte.size(); ++i) {
        liste.Text += ", " + Zahl(d.Schritte[i].Rest);
    }
    if (!d.Vollstaendig) {
        liste.Text += ", …";
    } else if (d.PeriodeAb) {
        liste.Wieder = d.Schritte.back().Rest;
        liste.Text += ", dann wieder " + Zahl(*liste.Wieder);
    } else if (!d.Schritte.empty()) {
        liste.Text += ", dann 0";
    }
    return liste;
}

// Why the digits repeat, in the words of the school, with this fraction's
// remainders.
std::string Reste(const TModell& m, const std::optional<TResteListe>& liste)
{
    const auto nenner = static_cast<std::uint64_t>(m.Gekuerzt.Nenner);
    if (nenner == 1) {
        return "keine – durch 1 geht jede Division auf";
    }
    std::string text =
        m.Periode == 0
            ? "Bei der Division durch " + Zahl(nenner) + " bleibt einmal der Rest 0: dann geht sie auf, und die "
                                                          "Ziffern enden."
            : "Bei der Division durch " + Zahl(nenner) + " können nur die Reste 1 bis " + Zahl(nenner - 1) +
                  " vorkommen; sobald ein Rest wiederkehrt, wiederholen sich die Ziffern.";
    if (liste) {
        text += " Bei " + Zahl(checked::magnitude(m.Gekuerzt.Zaehler)) + " : " + Zahl(nenner) +
                (liste->Text.ends_with("…") ? " beginnen sie mit " : " sind es ") + liste->Text + ".";
    }
    return text;
}

std::string Periode(const TModell& m, const std::optional<TResteListe>& liste, const std::string& grenze)
{
    if (m.Periode == 0) {
        return m.Gekuerzt.Nenner == 1 ? "keine – der Bruch ist eine ganze Zahl"
                                      : "keine – die Entwicklung bricht nach der Vorperiode ab";
    }
    const std::string wieder =
        liste && liste->Wieder ? "der Rest " + Zahl(*liste->Wieder) : std::string("der erste Rest der Periode");
    return Stellen(m.Periode) + grenze + ". Nach " + Gruppiert(m.Periode) +
           (m.Periode == 1 ? " Schritt" : " Schritten") + " kehrt " + wieder + " wieder";
}

// The explanation from the model, `b` as given, `ziffern` the line of the
// first digits and `grenze` what a search remainder by remainder misses.
std::vector<TErklaerungsZeile> AusModell(TBruch b, const TModell& m, std::string ziffern, const std::string& grenze)
{
    const auto nenner = static_cast<std::uint64_t>(m.Gekuerzt.Nenner);
    const std::string basisText = Zahl(static_cast<std::uint64_t>(m.Basis));
    const std::string primzahlen = Primzahlen(m.BasisFaktoren);
    std::vector<TErklaerungsZeile> zeilen;
    zeilen.push_back({"Bruch", m.Gekuerzt == b ? Bruch(b) + ", bereits gekürzt"
                                               : Bruch(b) + " = " + Bruch(m.Gekuerzt) + " gekürzt"});
    if (m.Basis != 10) {
        zeilen.push_back({"Basis", MitZerlegung(static_cast<std::uint64_t>(m.Basis), m.BasisFaktoren) +
                                       " – die Zahlen dieser Erklärung stehen zur Basis 10, die Ziffern zur Basis " +
                                       basisText});
    }
    zeilen.push_back({"Art", Art(m)});
    ordnung::Faktoren nennerFaktoren = m.OhneFaktoren;
    for (const auto& [p, e] : m.GemeinsameFaktoren) {
        nennerFaktoren.Mal(p, e);
    }
    zeilen.push_back({"Nenner", MitZerlegung(nenner, nennerFaktoren)});
    zeilen.push_back({"Vorperiode", Vorperiode(m)});
    const std::optional<TResteListe> liste = ResteListe(m);
    zeilen.push_back({"Reste", Reste(m, liste)});
    zeilen.push_back({"Periode", Periode(m, liste, grenze)});
    const std::uint64_t alle = m.Vorperiode + m.Periode;
    zeilen.push_back({alle > static_cast<std::uint64_t>(MaxZiffern)
                          ? "Erste " + std::to_string(MaxZiffern) + " Nachkommastellen"
                          : std::string("Ziffern"),
                      std::move(ziffern)});

    const auto fortgeschritten = [&](std::string titel, std::string text) {
        zeilen.push_back({std::move(titel), std::move(text), TErklaerungsTeil::Fortgeschrittene});
    };
    std::string ohne;
    if (m.Ohne > 1) {
        ohne = MitZerlegung(m.Ohne, m.OhneFaktoren);
    } else {
        ohne = nenner == 1 ? "1 – der Nenner ist 1: eine ganze Zahl"
                           : "1 – der Nenner hat keine anderen Primfaktoren als " + primzahlen;
    }
    fortgeschritten("Nenner ohne " + primzahlen, ohne);
    if (m.Ohne > 1) {
        const std::string modul = " (mod " + Zahl(m.Ohne) + ")";
        fortgeschritten("Ordnung", Gruppiert(m.Periode) + " ist die kleinste Zahl k mit " + basisText + "ᵏ ≡ 1" +
                                       modul + ", die Ordnung von " + basisText + " modulo " + Zahl(m.Ohne) +
                                       ": die Länge der Periode");
        fortgeschritten("Carmichael-Funktion", "λ(" + Zahl(m.Ohne) + ") = " + Zahl(m.Carmichael) +
                                                   ", und die Länge der Periode teilt λ(" + Zahl(m.Ohne) + ")");
    }
    return zeilen;
}

}  // namespace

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
    const auto ende = [&](const TIntervallEnde& wert, bool eingeschlossen) {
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
        return AusModell(b, ModellInBasis(a.Gekuerzt, basis),
                          InBasisBis(a.Gekuerzt, basis, static_cast<std::uint64_t>(MaxZiffern), dezimalzeichen), "");
    }
    std::string grenze = a.Rest == 1 ? std::string() : GrenzeDerSchrittweisenSuche(a);
    return AusModell(b, ModellZurBasis10(a), ErsteZiffern(a, static_cast<std::uint64_t>(MaxZiffern), dezimalzeichen),
                      grenze);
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

std::vector<TErklaerungsZeile> ErklaereBruch(TBruch b, const TPeriodenAnalyse& a, char dezimalzeichen, int basis)
{
    return Erklaerung(b, a, dezimalzeichen, basis);
}

std::vector<std::string> ErklaerungsText(const std::vector<TErklaerungsZeile>& zeilen)
{
    std::vector<std::string> text;
    bool fortgeschritten = false;
    for (const TErklaerungsZeile& z : zeilen) {
        if (z.Teil == TErklaerungsTeil::Fortgeschrittene && !fortgeschritten) {
            text.emplace_back(FortgeschritteneTitel);
            fortgeschritten = true;
        }
        text.push_back(z.Titel + ": " + z.Text);
    }
    return text;
}

}  // namespace quotiva
