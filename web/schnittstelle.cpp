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

#include <cstdint>
#include <limits>
#include <new>
#include <optional>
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

// The core's errors in German, this module's own among them.
std::string Meldung(const std::exception& fehler)
{
    return MeldungAufDeutsch(fehler);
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

// Reduced numerator, denominator, pre-period, period, the p notation (empty
// past MaxSchreibweisePeriode) and the 50-digit approximation.
EMSCRIPTEN_KEEPALIVE int qv_bruch_zu_dezi(std::int32_t lz, std::int32_t ln)
{
    return Antworte([&] {
        TArgumente a;
        const TPeriodenLaengen p = LaengenFuerNotation(Bruch(a, lz, ln));
        const std::string notation =
            p.Periode <= MaxSchreibweisePeriode ? InSchreibweise(p, TSchreibweise::P) : std::string();
        return Text(p.Gekuerzt) + "\n" + std::to_string(p.Vorperiode) + "\n" + std::to_string(p.Periode) + "\n" +
               notation + "\n" + Naeherung(p.Gekuerzt, 50);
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

// lesart: 0 rounded, 1 cut. The fraction, then the ends of the interval
// searched (empty for a notation with a period).
EMSCRIPTEN_KEEPALIVE int qv_einfachster_bruch(std::int32_t lt, std::int32_t lesart)
{
    return Antworte([&] {
        TArgumente a;
        const TEigeneForm form(a.Text(lt));
        const TBruch b = EinfachsterBruch(form.Text(), Lesart(lesart));
        const std::optional<TSuchintervall> intervall = Suchintervall(form.Text(), Lesart(lesart));
        return Text(b) + "\n" + (intervall ? intervall->Von + "\n" + intervall->Bis : std::string("\n"));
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

EMSCRIPTEN_KEEPALIVE int qv_divisions_bild(std::int32_t lz, std::int32_t ln, std::int32_t lm)
{
    return Antworte([&] {
        TArgumente a;
        const TBruch b = BruchWieGeschrieben(a, lz, ln);
        return Zeilen(DivisionsBild(b, Schritte(a.Text(lm))));
    });
}

EMSCRIPTEN_KEEPALIVE int qv_gleichungsmethode(std::int32_t lt)
{
    return Antworte([&] {
        TArgumente a;
        const TEigeneForm form(a.Text(lt));
        return Zeilen(Gleichungsmethode(form.Text()));
    });
}

EMSCRIPTEN_KEEPALIVE int qv_erklaerung(std::int32_t lz, std::int32_t ln)
{
    return Antworte([&] {
        TArgumente a;
        std::vector<std::string> zeilen;
        for (const TErklaerungsZeile& z : ErklaereBruch(Bruch(a, lz, ln))) {
            zeilen.push_back(z.Titel + ": " + z.Text);
        }
        return Zeilen(zeilen);
    });
}

// What EinfachsterBruch searched, as the explanation's line; lesart as above.
EMSCRIPTEN_KEEPALIVE int qv_erklaere_suche(std::int32_t lt, std::int32_t lesart)
{
    return Antworte([&] {
        TArgumente a;
        const TEigeneForm form(a.Text(lt));
        const TErklaerungsZeile z =
            ErklaereSuche(form.Text(), Lesart(lesart), EinfachsterBruch(form.Text(), Lesart(lesart)));
        return z.Titel + ": " + z.Text;
    });
}

// What the page's single field holds, read as the command line reads an
// input: with a "/" a fraction ("bruch", reduced, then the fraction as
// written where it fits, for the written division), otherwise a decimal in
// any notation, read exactly ("dezimal", then its program's own form).
EMSCRIPTEN_KEEPALIVE int qv_lies_eingabe(std::int32_t lt)
{
    return Antworte([&] {
        TArgumente a;
        const std::string_view text = a.Text(lt);
        if (text.find('/') != std::string_view::npos) {
            const TBruchText b = LiesBruchText(text);
            return "bruch\n" + Text(b.Wert) + "\n" +
                   (b.WieGeschrieben ? Text(*b.WieGeschrieben) : std::string("\n"));
        }
        const TDezimal d = LiesDezimal(text, 10);
        return "dezimal\n" + Text(d.Wert) + "\n" + std::string(d.Notation());
    });
}

// The length in characters of the fraction's whole notation in the
// program's own form, for every period length.
EMSCRIPTEN_KEEPALIVE int qv_notations_laenge(std::int32_t lz, std::int32_t ln)
{
    return Antworte([&] {
        TArgumente a;
        return std::to_string(NotationsLaenge(AnalysiereBruch(Bruch(a, lz, ln)), TSchreibweise::P));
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
