// The core's functions for JavaScript, as plain C functions over one shared
// buffer: the caller writes its texts one after another into the buffer that
// qv_eingabe hands out and passes their lengths; every function returns 0
// with its answer, or 1 with the message of what failed, in the text that
// qv_ausgabe describes: no binding converts every argument and result
// object on its own, and JavaScript reads the answer straight from memory.
//
// An answer of several parts has one line per part; an empty line stands
// for a part that has no value (JavaScript's null). No text the core writes
// holds a line break. A message of a text that does not belong is followed
// by a line with the 1-based byte position it names.
//
// Nothing leaves a function by exception: the module is built with
// WebAssembly exceptions, and every function catches what the core raises.

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/quotiva.h"

namespace {

using namespace quotiva;

std::vector<char> eingabe;
std::string ausgabe;

// Where the answer of the last call lies, read by JavaScript from memory.
struct TAusgabe {
    std::uint32_t Zeiger;
    std::uint32_t Laenge;
} ausgabeOrt;

// A failure this module reports itself, with the user's text.
class EArgument : public quotiva::Exception {
public:
    using quotiva::Exception::Exception;
};

// The caller's texts, taken one after the other from the buffer.
class TArgumente {
public:
    std::string_view Text(std::int32_t laenge)
    {
        if (laenge < 0 || static_cast<std::size_t>(laenge) > eingabe.size() - pos_) {
            throw EArgument("Interner Fehler: Argument außerhalb des Puffers");
        }
        const std::string_view t(eingabe.data() + pos_, static_cast<std::size_t>(laenge));
        pos_ += static_cast<std::size_t>(laenge);
        return t;
    }

private:
    std::size_t pos_ = 0;
};

// A decimal integer as JavaScript passes 64-bit values: an optional "-" and
// digits, nothing else, over the whole signed 64-bit range.
std::int64_t Ganzzahl(std::string_view text, const char* name)
{
    const bool negativ = !text.empty() && text.front() == '-';
    if (negativ) {
        text.remove_prefix(1);
    }
    const std::uint64_t grenze = std::uint64_t{std::numeric_limits<std::int64_t>::max()} + (negativ ? 1 : 0);
    const std::optional<std::uint64_t> betrag = ZahlImBereich(text, 0, grenze);
    if (!betrag) {
        throw EArgument(std::string(name) + ": keine ganze Zahl von -9223372036854775808 bis 9223372036854775807");
    }
    // Modular since C++20: the pattern of -2^63 needs no negation of 2^63 in signed arithmetic.
    return static_cast<std::int64_t>(negativ ? 0 - *betrag : *betrag);
}

// The fraction in lowest terms: every pair whose lowest terms fit.
TBruch Bruch(TArgumente& a, std::int32_t lz, std::int32_t ln)
{
    const std::int64_t z = Ganzzahl(a.Text(lz), "Zähler");
    const std::int64_t n = Ganzzahl(a.Text(ln), "Nenner");
    return BruchGekuerzt(z, n);
}

// The fraction as written, for the written division: 2/6 divides 2 by 6.
TBruch BruchWieGeschrieben(TArgumente& a, std::int32_t lz, std::int32_t ln)
{
    const std::int64_t z = Ganzzahl(a.Text(lz), "Zähler");
    const std::int64_t n = Ganzzahl(a.Text(ln), "Nenner");
    return InitBruch(z, n);
}

// A whole number from `von` to `bis` as JavaScript passes it, in decimal
// digits; `bereich` says in words what the argument takes.
std::uint64_t Natuerlich(std::string_view text, std::uint64_t von, std::uint64_t bis, const std::string& bereich)
{
    const std::optional<std::uint64_t> w = ZahlImBereich(text, von, bis);
    if (!w) {
        throw EArgument(bereich);
    }
    return *w;
}

// A position after the decimal sign, 1 to 2^64 - 1.
std::uint64_t Stelle(std::string_view text)
{
    if (text == "0") {
        throw EArgument("Stelle 0 gibt es nicht: die erste Ziffer nach dem Komma ist Stelle 1");
    }
    return Natuerlich(text, 1, UINT64_MAX, "Stelle: eine ganze Zahl von 1 bis 18446744073709551615");
}

int Basis(std::string_view text)
{
    return static_cast<int>(Natuerlich(text, MinBasis, MaxBasis,
                                       "Basis: eine ganze Zahl von " + std::to_string(MinBasis) + " bis " +
                                           std::to_string(MaxBasis)));
}

TSchreibweise Form(std::int32_t form)
{
    switch (form) {
    case 0: return TSchreibweise::P;
    case 1: return TSchreibweise::Klammern;
    case 2: return TSchreibweise::Ueberstrich;
    case 3: return TSchreibweise::LaTeX;
    default: throw EArgument("Schreibweise: p, klammern, ueberstrich oder latex");
    }
}

char Dezimalzeichen(std::int32_t punkt)
{
    return punkt != 0 ? '.' : ',';
}

// The most steps a written division is asked for: each costs a step's
// memory, and no reader follows a ladder longer than this.
constexpr std::uint64_t MaxSchritte = 1000000;

std::size_t Schritte(std::string_view text)
{
    return static_cast<std::size_t>(
        Natuerlich(text, 0, MaxSchritte, "Schritte: eine ganze Zahl von 0 bis 1.000.000"));
}

// A notation in any of the forms, in the program's own where it is one of
// them; otherwise the text as it stands, so that the exact reader names the
// first character that does not belong.
class TEigeneForm {
public:
    explicit TEigeneForm(std::string_view roh) : roh_(roh), eigene_(AusSchreibweise(roh)) {}
    std::string_view Text() const { return eigene_ ? std::string_view(*eigene_) : roh_; }

private:
    std::string_view roh_;
    std::optional<std::string> eigene_;
};

TLesart Lesart(std::int32_t lesart)
{
    return lesart == 0 ? TLesart::Gerundet : TLesart::Abgeschnitten;
}

std::string Text(TBruch b)
{
    return IntZuText(b.Zaehler) + "\n" + IntZuText(b.Nenner);
}

std::string Zeilen(const std::vector<std::string>& zeilen)
{
    std::string t;
    for (const std::string& z : zeilen) {
        t += z;
        t += '\n';
    }
    return t;
}

// Reduced numerator, denominator, pre-period, period, the p notation (empty
// past MaxSchreibweisePeriode) and the 50-digit approximation, one a line.
std::string DeziTeile(const TPeriodenLaengen& p)
{
    const std::string notation =
        p.Periode <= MaxSchreibweisePeriode ? InSchreibweise(p, TSchreibweise::P) : std::string();
    return Text(p.Gekuerzt) + "\n" + std::to_string(p.Vorperiode) + "\n" + std::to_string(p.Periode) + "\n" +
           notation + "\n" + Naeherung(p.Gekuerzt, 50);
}

std::string Zeile(const TErklaerungsZeile& z)
{
    return z.Titel + ": " + z.Text;
}

// The core's errors in German, this module's own among them, with numbers
// grouped as the page writes them.
std::string Meldung(const std::exception& fehler)
{
    return MeldungAufDeutsch(fehler, TZahlenGruppen::Punkte);
}

// One section of qv_ergebnis's answer: the count of its lines and the
// lines, or "!" and the message of why it failed, which leaves the rest of
// the answer standing.
template <class F>
std::string Abschnitt(F&& zeilen)
{
    try {
        const std::vector<std::string> z = zeilen();
        return std::to_string(z.size()) + "\n" + Zeilen(z);
    } catch (const std::exception& fehler) {
        return "!" + Meldung(fehler) + "\n";
    }
}

// The written division laid out for the page's board, one part a line, its
// name first: "statt" and the sentence that stands instead of a division;
// or "basis" and its sentence where the base is not 10; "kopf",
// "kopfperiode" and "kopfende" with the head line's parts (DivisionsKopf:
// one character a column from column 0), "aufgabe" and the head line up to
// the result, "teiler" and the divisor's magnitude, "negativ", "ganz", "vorperiode",
// "periode", "vollstaendig" with the result's parts, one "stufe" per step
// with its partial dividend, digit, product, remainder, last column, line
// width, and 1 or 0 for whether the partial dividend stands in the head
// line and whether the step is after the comma; "rest" with the last
// remainder and its column; one "schluss" per closing sentence.
std::vector<std::string> TafelZeilen(const TDivisionsTafel& t)
{
    if (t.Statt) {
        return {"statt " + *t.Statt};
    }
    const auto Ja = [](bool ja) { return std::string(ja ? "1" : "0"); };
    std::vector<std::string> z;
    if (t.Basis) {
        z.push_back("basis " + *t.Basis);
    }
    const TDivisionsKopf kopf = DivisionsKopf(t);
    z.push_back("kopf " + kopf.VorDerPeriode);
    z.push_back("kopfperiode " + kopf.Periode);
    z.push_back("kopfende " + kopf.Danach);
    z.push_back("aufgabe " + t.Aufgabe);
    z.push_back("teiler " + t.Teiler);
    z.push_back("negativ " + Ja(t.Negativ));
    z.push_back("ganz " + t.Ganz);
    z.push_back("vorperiode " + t.Vorperiode);
    z.push_back("periode " + t.Periode);
    z.push_back("vollstaendig " + Ja(t.Vollstaendig));
    for (const TTafelStufe& s : t.Stufen) {
        z.push_back("stufe " + s.Teil + " " + s.Ziffer + " " + s.Produkt + " " + s.Rest + " " +
                    std::to_string(s.Ende) + " " + std::to_string(s.Strich) + " " + Ja(s.ImKopf) + " " +
                    Ja(s.NachKomma));
    }
    z.push_back("rest " + t.LetzterRest + " " + std::to_string(t.LetztesEnde));
    for (const std::string& satz : t.Schluss) {
        z.push_back("schluss " + satz);
    }
    return z;
}

// The remainder cycle: "satz" and the sentence that stands instead of the
// picture, or "svg" and the SVG document's lines.
std::vector<std::string> RestekreisZeilen(TBruch b)
{
    const TRestekreis k = Restekreis(b);
    if (k.Satz) {
        return {"satz " + *k.Satz};
    }
    std::vector<std::string> z{"svg"};
    const std::string svg = RestekreisSvg(k);
    for (std::size_t anfang = 0; anfang < svg.size();) {
        const std::size_t ende = std::min(svg.find('\n', anfang), svg.size());
        z.push_back(svg.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return z;
}

// The field's text as qv_lies_eingabe answered for it.
struct TFeld {
    bool IstBruch = false;
    TBruch Wert;                        // in lowest terms
    std::optional<TBruch> Geschrieben;  // a fraction as typed, where it fits
    std::string Eigene;                 // a decimal in the program's own form
};

TFeld Feld(std::string_view antwort)
{
    std::vector<std::string_view> z;
    for (std::size_t anfang = 0;;) {
        const std::size_t ende = antwort.find('\n', anfang);
        z.push_back(antwort.substr(anfang, ende - anfang));
        if (ende == std::string_view::npos) {
            break;
        }
        anfang = ende + 1;
    }
    if (z.size() < 4) {
        throw EArgument("Interner Fehler: unerwartete Antwort beim Lesen der Eingabe");
    }
    TFeld feld;
    feld.IstBruch = z[0] == "bruch";
    feld.Wert = InitBruch(Ganzzahl(z[1], "Zähler"), Ganzzahl(z[2], "Nenner"));
    if (!feld.IstBruch) {
        feld.Eigene = z[3];
    } else if (z.size() == 5 && !z[3].empty()) {
        feld.Geschrieben = InitBruch(Ganzzahl(z[3], "Zähler"), Ganzzahl(z[4], "Nenner"));
    }
    return feld;
}

// A worksheet's or an exercise's arguments that do not fit: the core says
// why in German (std::invalid_argument, which MeldungAufDeutsch would call
// an internal error).
template <class F>
auto Uebung(F&& rechnung)
{
    try {
        return rechnung();
    } catch (const std::invalid_argument& fehler) {
        throw EArgument(fehler.what());
    }
}

TAufgabenArt AufgabenArt(std::string_view name)
{
    const std::optional<TAufgabenArt> art = AufgabenArtAusName(name);
    if (!art) {
        Uebung([] { UebungUngueltig(TUebungsFehler::ArtUnbekannt); });
    }
    return *art;
}

// A level or count as JavaScript passes it, in decimal digits; out of range
// (or no number) the core's message for it.
int ImBereich(std::string_view text, int von, int bis, TUebungsFehler fehler)
{
    const std::optional<std::uint64_t> w =
        ZahlImBereich(text, static_cast<std::uint64_t>(von), static_cast<std::uint64_t>(bis));
    if (!w) {
        Uebung([&] { UebungUngueltig(fehler, von, bis); });
    }
    return static_cast<int>(*w);
}

// An exercise as four lines: kind, question, answer, fraction.
std::string AufgabeZeilen(const TAufgabe& a)
{
    return Zeilen({std::string(AufgabenArtName(a.Art)), a.Frage, a.Loesung, a.Bruch});
}

// The steps of the written division a worksheet's answer key shows, as
// the page's Rechenweg.
constexpr std::size_t BlattSchritte = 60;

// The way to an exercise's answer for a worksheet's key: the written
// division of the fraction, the equation method of the decimal, or for the
// kind and the lengths of the expansion the explanation of the fraction.
std::vector<std::string> Loesungsweg(const TAufgabe& a)
{
    const TBruch b = BruchAusText(a.Bruch);
    switch (a.Art) {
    case TAufgabenArt::BruchZuDezimal:
        return DivisionsBild(b, BlattSchritte);
    case TAufgabenArt::DezimalZuBruch:
        return Gleichungsmethode(InSchreibweise(b, TSchreibweise::P));
    case TAufgabenArt::EndlichOderPeriodisch:
    case TAufgabenArt::Laengen:
        break;
    }
    std::vector<std::string> zeilen;
    for (const TErklaerungsZeile& z : ErklaereBruch(b)) {
        zeilen.push_back(Zeile(z));
    }
    return zeilen;
}

// After the field's text failed to read as one number on a character that
// does not belong (at 1-based `stelle`): the text as an expression, such as
// "0,p3 + 0,1p6". Its result when it computes. Its failure where that says
// more than the number's: a character out of place further on than the
// number's, or, for a text with signs between numbers, a number or a step
// that does not fit or divides by 0. Otherwise the number's failure again.
TRechnung AusdruckStattZahl(std::string_view text, const std::string& zahlFehler, std::size_t stelle)
{
    try {
        return Rechne(text);
    } catch (const ESyntaxException& fehler) {
        if (fehler.Position() > stelle) {
            throw;
        }
    } catch (const Exception&) {
        if (HatRechenzeichen(text)) {
            throw;
        }
    }
    throw ESyntaxException(zahlFehler, stelle);
}

// The number's failure as Antworte wrote it: message, then the position
// where it names one (0 where not).
std::size_t Fehlerstelle(const std::string& antwort)
{
    const std::size_t zeile = antwort.find('\n');
    if (zeile == std::string::npos) {
        return 0;
    }
    return static_cast<std::size_t>(ZahlImBereich(std::string_view(antwort).substr(zeile + 1), 1, SIZE_MAX).value_or(0));
}

template <class F>
int Antworte(F&& rechnung)
{
    int status = 0;
    try {
        ausgabe = rechnung();
    } catch (const std::exception& fehler) {
        status = 1;
        try {
            ausgabe = Meldung(fehler);
            // A text that does not belong: where, for the caret.
            if (const auto* syntax = dynamic_cast<const ESyntaxException*>(&fehler)) {
                ausgabe += "\n" + std::to_string(syntax->Position());
            }
        } catch (...) {
            ausgabe.clear();  // not even the message fits in memory
        }
    } catch (...) {
        status = 1;
        ausgabe = "Interner Fehler";
    }
    ausgabeOrt = {static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(ausgabe.data())),
                  static_cast<std::uint32_t>(ausgabe.size())};
    return status;
}

}  // namespace

// JavaScript receives the pieces of SchreibeEntwicklung and decides whether
// to go on.
EM_JS(void, qv_js_stueck, (const char* zeiger, std::uint32_t laenge), {
    Module["qvStueck"](zeiger, laenge);
});
EM_JS(int, qv_js_fortschritt, (double geschrieben, double gesamt), {
    return Module["qvFortschritt"](geschrieben, gesamt) ? 1 : 0;
});

extern "C" {

// A buffer for the next call's texts, of at least `laenge` bytes; 0 when
// memory does not suffice.
EMSCRIPTEN_KEEPALIVE char* qv_eingabe(std::uint32_t laenge)
{
    try {
        if (eingabe.size() < laenge) {
            eingabe.resize(laenge);
        }
        eingabe.resize(laenge);
        return eingabe.data();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

EMSCRIPTEN_KEEPALIVE const TAusgabe* qv_ausgabe()
{
    return &ausgabeOrt;
}

// The fraction's decimal parts as DeziTeile writes them.
EMSCRIPTEN_KEEPALIVE int qv_bruch_zu_dezi(std::int32_t lz, std::int32_t ln)
{
    return Antworte([&] {
        TArgumente a;
        return DeziTeile(LaengenFuerNotation(Bruch(a, lz, ln)));
    });
}

// A notation in any form, read exactly.
EMSCRIPTEN_KEEPALIVE int qv_dezimal_zu_bruch(std::int32_t lt)
{
    return Antworte([&] {
        TArgumente a;
        return Text(LiesDezimal(a.Text(lt), 10).Wert);
    });
}

// lesart: 0 rounded, 1 cut.
EMSCRIPTEN_KEEPALIVE int qv_einfachster_bruch(std::int32_t lt, std::int32_t lesart)
{
    return Antworte([&] {
        TArgumente a;
        const TEigeneForm form(a.Text(lt));
        return Text(EinfachsterBruch(form.Text(), Lesart(lesart)));
    });
}

EMSCRIPTEN_KEEPALIVE int qv_in_schreibweise(std::int32_t lz, std::int32_t ln, std::int32_t form, std::int32_t punkt)
{
    return Antworte([&] {
        TArgumente a;
        const TBruch b = Bruch(a, lz, ln);
        return InSchreibweise(b, Form(form), Dezimalzeichen(punkt));
    });
}

EMSCRIPTEN_KEEPALIVE int qv_in_basis(std::int32_t lz, std::int32_t ln, std::int32_t lb)
{
    return Antworte([&] {
        TArgumente a;
        const TBruch b = Bruch(a, lz, ln);
        return InBasis(b, Basis(a.Text(lb)));
    });
}

EMSCRIPTEN_KEEPALIVE int qv_aus_basis(std::int32_t lt, std::int32_t lb)
{
    return Antworte([&] {
        TArgumente a;
        const std::string_view text = a.Text(lt);
        return Text(AusBasis(text, Basis(a.Text(lb))));
    });
}

EMSCRIPTEN_KEEPALIVE int qv_laengen_in_basis(std::int32_t lz, std::int32_t ln, std::int32_t lb)
{
    return Antworte([&] {
        TArgumente a;
        const TBruch b = Bruch(a, lz, ln);
        const TBasisLaengen l = LaengenInBasis(b, Basis(a.Text(lb)));
        return std::to_string(l.Vorperiode) + "\n" + std::to_string(l.Periode);
    });
}

EMSCRIPTEN_KEEPALIVE int qv_ziffer_an(std::int32_t lz, std::int32_t ln, std::int32_t ls, std::int32_t lb)
{
    return Antworte([&] {
        TArgumente a;
        const TBruch b = Bruch(a, lz, ln);
        const std::uint64_t stelle = Stelle(a.Text(ls));
        return std::to_string(ZifferAn(b, stelle, Basis(a.Text(lb))));
    });
}

// Integer part and first remainder, whether the division is complete, the
// index of the period's first step (empty without one), then one line per
// step: dividend, digit and remainder separated by blanks.
EMSCRIPTEN_KEEPALIVE int qv_schriftliche_division(std::int32_t lz, std::int32_t ln, std::int32_t lm)
{
    return Antworte([&] {
        TArgumente a;
        const TBruch b = BruchWieGeschrieben(a, lz, ln);
        const TSchriftlicheDivision d = SchriftlicheDivision(b, Schritte(a.Text(lm)));
        std::string t = IntZuText(d.Ganzzahl) + "\n" + IntZuText(d.Anfangsrest) + "\n" +
                        (d.Vollstaendig ? "1" : "0") + "\n" +
                        (d.PeriodeAb ? std::to_string(*d.PeriodeAb) : std::string()) + "\n";
        for (const TDivisionsSchritt& s : d.Schritte) {
            t += IntZuText(s.Dividend) + " " + IntZuText(s.Ziffer) + " " + IntZuText(s.Rest) + "\n";
        }
        return t;
    });
}

// The working and the explanation in a base (its text, empty for 10), every
// number of the working written in it.
EMSCRIPTEN_KEEPALIVE int qv_divisions_bild(std::int32_t lz, std::int32_t ln, std::int32_t lm, std::int32_t lb)
{
    return Antworte([&] {
        TArgumente a;
        const TBruch b = BruchWieGeschrieben(a, lz, ln);
        const std::size_t schritte = Schritte(a.Text(lm));
        return Zeilen(DivisionsBild(b, schritte, ',', Basis(a.Text(lb))));
    });
}

// Base 10 reads every notation the page takes, another base the program's own.
EMSCRIPTEN_KEEPALIVE int qv_gleichungsmethode(std::int32_t lt, std::int32_t lb)
{
    return Antworte([&] {
        TArgumente a;
        const std::string_view text = a.Text(lt);
        const int basis = Basis(a.Text(lb));
        if (basis != 10) {
            return Zeilen(Gleichungsmethode(text, ',', basis));
        }
        const TEigeneForm form(text);
        return Zeilen(Gleichungsmethode(form.Text()));
    });
}

EMSCRIPTEN_KEEPALIVE int qv_erklaerung(std::int32_t lz, std::int32_t ln, std::int32_t lb)
{
    return Antworte([&] {
        TArgumente a;
        const TBruch b = Bruch(a, lz, ln);
        const int basis = Basis(a.Text(lb));
        return Zeilen(ErklaerungsText(ErklaereBruch(b, ',', basis)));
    });
}

// `anzahl` exercises of kind `art` at level `stufe` from the seed `saat`,
// four lines each as AufgabeZeilen writes them.
EMSCRIPTEN_KEEPALIVE int qv_erzeuge_aufgaben(std::int32_t la, std::int32_t ls, std::int32_t ln, std::int32_t lsaat)
{
    return Antworte([&] {
        TArgumente a;
        const TAufgabenArt art = AufgabenArt(a.Text(la));
        const int stufe = ImBereich(a.Text(ls), MinStufe, MaxStufe, TUebungsFehler::StufeUngueltig);
        const int anzahl = ImBereich(a.Text(ln), MinAnzahl, MaxAnzahl, TUebungsFehler::AnzahlUngueltig);
        std::string t;
        for (const TAufgabe& aufgabe : ErzeugeAufgaben(art, stufe, anzahl, a.Text(lsaat))) {
            t += AufgabeZeilen(aufgabe);
        }
        return t;
    });
}

// The answer checked against the exercise of kind `art` about the fraction
// `bruch`: whether right ("1" or "0"), the mistake's name, the place it
// names, the teacher's sentence and the hint, one a line.
EMSCRIPTEN_KEEPALIVE int qv_pruefe_antwort(std::int32_t la, std::int32_t lb, std::int32_t lantwort)
{
    return Antworte([&] {
        TArgumente a;
        TAufgabe aufgabe;
        aufgabe.Art = AufgabenArt(a.Text(la));
        aufgabe.Bruch = a.Text(lb);
        const TPruefung p = PruefeAntwort(aufgabe, a.Text(lantwort));
        return Zeilen({p.Richtig ? "1" : "0", std::string(AntwortFehlerName(p.Fehler)), std::to_string(p.Stelle),
                       p.Text, p.Hinweis});
    });
}

// An expression computed: numerator and denominator in lowest terms, the
// p notation, then the path, one line each.
EMSCRIPTEN_KEEPALIVE int qv_rechne(std::int32_t lt)
{
    return Antworte([&] {
        TArgumente a;
        const TRechnung r = Rechne(a.Text(lt));
        return Text(r.Bruch) + "\n" + r.Notation + "\n" + Zeilen(r.Weg);
    });
}

// What the practice offers: a line per kind with its name and title
// separated by a tab, an empty line, then a line per level from 1 with its
// smallest and largest denominator, its longest period, the bound of its
// values as a multiple of 1 and "1" where they may be negative, separated by
// blanks; an empty line, and the smallest and largest count of a worksheet;
// an empty line, and the answers of endlichOderPeriodisch, one a line.
EMSCRIPTEN_KEEPALIVE int qv_uebungsarten()
{
    return Antworte([&] {
        std::string t;
        // Every kind, in the order of the enumeration, until a value has no name.
        for (int i = 0;; ++i) {
            const auto art = static_cast<TAufgabenArt>(i);
            if (AufgabenArtName(art).empty()) {
                break;
            }
            t += std::string(AufgabenArtName(art)) + "\t" + std::string(AufgabenArtTitel(art)) + "\n";
        }
        t += "\n";
        for (const TStufe& s : Stufen) {
            t += std::to_string(s.MinNenner) + " " + std::to_string(s.MaxNenner) + " " + std::to_string(s.MaxPeriode) +
                 " " + std::to_string(s.Vielfaches) + " " + (s.AuchNegativ ? "1" : "0") + "\n";
        }
        t += "\n" + std::to_string(MinAnzahl) + " " + std::to_string(MaxAnzahl) + "\n\n";
        for (const std::string_view art : Entwicklungsarten) {
            t += std::string(art) + "\n";
        }
        return t;
    });
}

// The worksheet "ART,STUFE,ANZAHL,SAAT" (as LiesBlattAngabe reads it): its
// kind, title, level and count, one a line; then for each exercise its
// question, the answer key's line (Loesungszeile) and the count of the
// lines of its way to the answer (Loesungsweg) and those lines; then the
// seed, which alone may hold line breaks, as the rest of the answer.
EMSCRIPTEN_KEEPALIVE int qv_blatt(std::int32_t lt)
{
    return Antworte([&] {
        TArgumente a;
        const TBlattAngabe angabe = Uebung([&] { return LiesBlattAngabe(a.Text(lt)); });
        std::string t = Zeilen({std::string(AufgabenArtName(angabe.Art)), std::string(AufgabenArtTitel(angabe.Art)),
                                std::to_string(angabe.Stufe), std::to_string(angabe.Anzahl)});
        for (const TAufgabe& aufgabe : ErzeugeAufgaben(angabe.Art, angabe.Stufe, angabe.Anzahl, angabe.Saat)) {
            const std::vector<std::string> weg = Loesungsweg(aufgabe);
            t += Zeilen({aufgabe.Frage, Loesungszeile(aufgabe, TFrageForm::Text), std::to_string(weg.size())});
            t += Zeilen(weg);
        }
        return t + angabe.Saat;
    });
}

// What the page's single field holds, read as the command line reads an
// input: with a fraction bar (HatBruchstrich) a fraction ("bruch", reduced, then the fraction as
// written where it fits, for the written division), otherwise a decimal in
// any notation, read exactly ("dezimal", then its program's own form).
// The start of qv_ergebnis, not called from JavaScript.
int qv_lies_eingabe(std::int32_t lt)
{
    return Antworte([&] {
        TArgumente a;
        const std::string_view text = a.Text(lt);
        if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
            throw EArgument("Bitte einen Bruch oder eine Dezimalzahl eingeben");
        }
        if (HatBruchstrich(text)) {
            const TBruchText b = LiesBruchText(text);
            return "bruch\n" + Text(b.Wert) + "\n" +
                   (b.WieGeschrieben ? Text(*b.WieGeschrieben) : std::string("\n"));
        }
        const TDezimal d = LiesDezimal(text, 10);
        return "dezimal\n" + Text(d.Wert) + "\n" + std::string(d.Notation());
    });
}

namespace {

// The simplest fraction behind `ziffern` rounded, then cut, as two sections
// of qv_ergebnis's answer; `gefunden` tells whether either found one.
std::string Suchen(std::string_view ziffern, bool* gefunden = nullptr)
{
    std::string t;
    for (const TLesart lesart : {TLesart::Gerundet, TLesart::Abgeschnitten}) {
        t += Abschnitt([&] {
            const TBruch b = EinfachsterBruch(ziffern, lesart);
            if (gefunden != nullptr) {
                *gefunden = true;
            }
            return std::vector<std::string>{IntZuText(b.Zaehler), IntZuText(b.Nenner),
                                            Zeile(ErklaereSuche(ziffern, lesart, b))};
        });
    }
    return t;
}

// After the field's text failed to read: a calculator's digits too long for
// an exact 64-bit fraction (no fraction bar, no character out of place) may still
// stand for a fraction, rounded or cut. Then the answer is "ziffern", the
// digits in the program's own form, and the two search sections; otherwise
// the reading's failure stands as it was.
int NurZiffern(std::int32_t lt)
{
    const std::string fehler = ausgabe;
    const std::string_view text(eingabe.data(), static_cast<std::size_t>(lt));
    if (fehler.find('\n') != std::string::npos || HatBruchstrich(text)) {
        return 1;  // its message stands, with the position it names
    }
    return Antworte([&] {
        const TEigeneForm form(text);
        bool gefunden = false;
        const std::string suche = Suchen(form.Text(), &gefunden);
        if (!gefunden) {
            throw EArgument(fehler);
        }
        return "ziffern\n" + std::string(form.Text()) + "\n" + suche;
    });
}

}  // namespace

// Everything the page shows for its field's text at first, in one call:
// the field read as qv_lies_eingabe reads it, then one analysis of the
// value for all that follows. A text that is no number but an expression
// (AusdruckStattZahl) is shown as the fraction it comes to, "ausdruck",
// with its path as a last section. The answer, one part a line: "bruch",
// "dezimal" or "ausdruck"; the value in lowest terms (two lines); for a fraction the
// fraction as written (two lines, empty where it does not fit), for a
// decimal its program's own form and an empty line; the parts DeziTeile
// writes; the length of the whole notation in the program's own form; the
// value as a mixed number (GemischterBruch); then the sections, each as
// Abschnitt writes it: the explanation, the working (the written division
// of the fraction as written, at most `schritte` steps, or the equation
// method of the decimal) and, for a decimal with digits after its sign but
// no period, the simplest fraction behind its digits rounded and then cut
// (numerator, denominator and the search's sentence), or for an expression
// its path (TRechnung::Weg). Digits that do not
// read as an exact 64-bit fraction answer as NurZiffern says. When `hoechstens` is
// not negative and the pre-period and period have more digits together,
// the answer is only the line "lang", and nothing is written.
EMSCRIPTEN_KEEPALIVE int qv_ergebnis(std::int32_t lt, std::int32_t ls, std::int32_t hoechstens)
{
    std::optional<TRechnung> rechnung;
    if (qv_lies_eingabe(lt) != 0) {
        const std::size_t stelle = Fehlerstelle(ausgabe);
        if (stelle == 0) {
            return NurZiffern(lt);
        }
        const std::string zahlFehler = ausgabe.substr(0, ausgabe.find('\n'));
        const int status = Antworte([&] {
            rechnung = AusdruckStattZahl(std::string_view(eingabe.data(), static_cast<std::size_t>(lt)), zahlFehler,
                                         stelle);
            return std::string();
        });
        if (status != 0) {
            return status;
        }
    }
    const std::string gelesen = ausgabe;
    return Antworte([&] {
        TArgumente a;
        a.Text(lt);
        const std::size_t schritte = Schritte(a.Text(ls));
        // An expression's result is shown as the fraction it is.
        const TFeld feld = rechnung ? TFeld{true, rechnung->Bruch, std::nullopt, {}} : Feld(gelesen);
        const TPeriodenAnalyse analyse = AnalysiereBruch(feld.Wert);
        // Both lengths are below 2^63: their sum fits.
        if (hoechstens >= 0 && static_cast<std::uint64_t>(analyse.Vorperiode) + analyse.Periode >
                                   static_cast<std::uint64_t>(hoechstens)) {
            return std::string("lang\n");
        }
        std::string t = (rechnung ? "ausdruck\n" : feld.IstBruch ? "bruch\n" : "dezimal\n") + Text(feld.Wert) + "\n" +
                        (feld.IstBruch ? (feld.Geschrieben ? Text(*feld.Geschrieben) : std::string("\n"))
                                       : feld.Eigene + "\n") +
                        "\n" + DeziTeile(LaengenFuerNotation(analyse)) + "\n" +
                        std::to_string(NotationsLaenge(analyse, TSchreibweise::P)) + "\n" +
                        GemischterBruch(feld.Wert) + "\n";
        // A fraction is explained as typed: "2/6 = 1/3 gekürzt".
        t += Abschnitt([&] {
            return ErklaerungsText(ErklaereBruch(feld.IstBruch ? feld.Geschrieben.value_or(feld.Wert) : feld.Wert,
                                                 analyse));
        });
        if (feld.IstBruch) {
            t += Abschnitt([&] { return DivisionsBild(feld.Geschrieben.value_or(feld.Wert), schritte); });
            if (rechnung) {
                t += Abschnitt([&] { return rechnung->Weg; });
            }
            return t;
        }
        t += Abschnitt([&] { return Gleichungsmethode(feld.Eigene); });
        // Digits after the decimal sign without a period may have been
        // rounded or cut; an integer is exact.
        const TNotation notation = LiesNotation(feld.Eigene);
        if (!notation.Periode && !notation.Nachkomma.empty()) {
            t += Suchen(feld.Eigene);
        }
        return t;
    });
}

// The pictures of the working, asked for only when it is shown: for a
// fraction the written division of the fraction as written
// with at most `schritte` steps laid out for the board, as TafelZeilen
// writes it, then the remainder cycle as RestekreisZeilen writes it; for
// the value of a decimal (`bruch` "0") the remainder cycle alone. Each a
// section as Abschnitt writes it.
EMSCRIPTEN_KEEPALIVE int qv_rechenweg_bilder(std::int32_t lz, std::int32_t ln, std::int32_t ls, std::int32_t lb)
{
    return Antworte([&] {
        TArgumente a;
        const TBruch b = BruchWieGeschrieben(a, lz, ln);
        const std::size_t schritte = Schritte(a.Text(ls));
        std::string t;
        if (a.Text(lb) != "0") {
            t += Abschnitt([&] { return TafelZeilen(DivisionsTafel(b, schritte)); });
        }
        return t + Abschnitt([&] { return RestekreisZeilen(b); });
    });
}

// The whole expansion handed to JavaScript piece by piece; "1" when it was
// written whole, "0" when JavaScript cancelled.
EMSCRIPTEN_KEEPALIVE int qv_schreibe_entwicklung(std::int32_t lz, std::int32_t ln)
{
    return Antworte([&] {
        TArgumente a;
        const TBruch b = Bruch(a, lz, ln);
        const bool ganz = SchreibeEntwicklung(
            b,
            [](std::string_view stueck) {
                qv_js_stueck(stueck.data(), static_cast<std::uint32_t>(stueck.size()));
            },
            [](std::uint64_t geschrieben, std::uint64_t gesamt) {
                return qv_js_fortschritt(static_cast<double>(geschrieben), static_cast<double>(gesamt)) != 0;
            });
        return std::string(ganz ? "1" : "0");
    });
}

}  // extern "C"
