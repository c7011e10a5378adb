#include "core/schreiben/schreibenotation.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <type_traits>

#include "core/perioden/periode.h"
#include "core/schreiben/basisziffern.h"
#include "core/schreiben/schrittziffern.h"
#include "core/schreiben/zahlinbasis.h"
#include "core/schreiben/ziffernfolge.h"
#include "core/zahlen/checked.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/pruefebasis.h"

namespace quotiva {
namespace {

constexpr std::size_t UeberstrichBreite = 1 + UeberstrichZeichen.size();

// The n digits at `ziffern`, each followed by U+0305, to `ziel`: digit i
// goes to place 3i, from the first one on, each as one four-byte store whose
// last byte the next digit overwrites. `ziffern` lies apart from the 3n
// places or at their last n (ziel + 2n), where digit i is read before place
// 3i + 3 >= 2n + i + 1 could be written only for the last digit, stored
// without the spare byte.
void Ueberstreiche(const char* ziffern, std::size_t n, char* ziel)
{
    if (n == 0) {
        return;
    }
    // The four bytes in a register, in memory order: built there rather than
    // in a char array, whose byte store the word's load would wait for.
    constexpr auto Byte = [](char c) { return static_cast<std::uint32_t>(static_cast<unsigned char>(c)); };
    constexpr bool Klein = std::endian::native == std::endian::little;
    constexpr std::uint32_t Strich = Klein ? Byte(UeberstrichZeichen[0]) << 8U | Byte(UeberstrichZeichen[1]) << 16U
                                           : Byte(UeberstrichZeichen[0]) << 16U | Byte(UeberstrichZeichen[1]) << 8U;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const std::uint32_t wort = Strich | (Klein ? Byte(ziffern[i]) : Byte(ziffern[i]) << 24U);
        std::memcpy(ziel + i * UeberstrichBreite, &wort, sizeof wort);
    }
    ziel[(n - 1) * UeberstrichBreite] = ziffern[n - 1];
    std::memcpy(ziel + (n - 1) * UeberstrichBreite + 1, UeberstrichZeichen.data(), UeberstrichZeichen.size());
}

// What of a notation is written after its sign and integer part.
struct TTeile {
    std::uint64_t vor = 0;       // pre-period digits
    std::uint64_t periode = 0;   // period digits
    bool nachkomma = false;      // the decimal sign
    bool marke = false;          // the period's marks
    bool abgeschnitten = false;  // digits left out at the end
};

TTeile Teile(std::uint64_t vorperiode, std::uint64_t periode, std::uint64_t maxZiffern, bool offen)
{
    std::uint64_t alle = 0;
    if (__builtin_add_overflow(vorperiode, periode, &alle)) {
        alle = UINT64_MAX;
    }
    const std::uint64_t anzahl = std::min(alle, maxZiffern);
    TTeile t;
    t.vor = std::min(anzahl, vorperiode);
    t.periode = anzahl - t.vor;
    t.abgeschnitten = anzahl < alle;
    t.marke = t.periode > 0 || (offen && !t.abgeschnitten);
    t.nachkomma = anzahl > 0 || t.marke;
    return t;
}

// The size of the notation with `anfang` units of sign and integer part,
// each period digit counted as `jePeriodenziffer` units; saturated, so that
// a size beyond memory fails where it is allocated.
std::uint64_t Umfang(std::uint64_t anfang, const TTeile& t, TSchreibweise art, char dezimalzeichen,
                     std::uint64_t jePeriodenziffer, std::string_view auslassung)
{
    std::uint64_t periode = 0;
    std::uint64_t summe = 0;
    const std::uint64_t marken = (t.nachkomma ? Dezimalmarke(art, dezimalzeichen).size() : 0) +
                                 (t.marke ? PeriodenAnfang(art).size() + PeriodenSchluss(art).size() : 0) +
                                 (t.abgeschnitten ? auslassung.size() : 0);
    if (__builtin_mul_overflow(t.periode, jePeriodenziffer, &periode) ||
        __builtin_add_overflow(anfang + marken + t.vor, periode, &summe)) {
        return UINT64_MAX;
    }
    return summe;
}

// Into one string, reserved for the whole text before.
class TInText {
public:
    explicit TInText(std::string& text) : text_(text) {}

    void Text(std::string_view stueck) { text_ += stueck; }

    template <class TZiffern>
    void Vorperiode(TZiffern& ziffern, std::uint64_t anzahl)
    {
        Periode(ziffern, anzahl, false);
    }

    template <class TZiffern>
    bool Periode(TZiffern& ziffern, std::uint64_t anzahl, bool ueberstrichen)
    {
        const std::size_t anfang = text_.size();
        const std::size_t n = checked::groesse(anzahl);
        text_.resize(anfang + n * (ueberstrichen ? UeberstrichBreite : 1));
        char* const ziel = text_.data() + anfang;
        if (!ueberstrichen) {
            ziffern.Schreibe(ziel, anzahl);
            return true;
        }
        // Written to the last third, then spread over the whole in place.
        ziffern.Schreibe(ziel + 2 * n, anzahl);
        Ueberstreiche(ziel + 2 * n, n, ziel);
        return true;
    }

    bool Ende() { return true; }

private:
    std::string& text_;
};

// Digits handed to the sink at once: large enough to keep the calls rare,
// small enough for a responsive progress display.
constexpr std::uint64_t Stueckgroesse = std::uint64_t{1} << 16;

// In pieces: everything before the period's digits gathered, the period in
// one buffer filled in place, the closing marks gathered again.
class TInStuecken {
public:
    TInStuecken(std::string anfang, const TSenke& senke, const TFortschritt& fortschritt, std::uint64_t gesamt)
        : stueck_(std::move(anfang)), senke_(senke), fortschritt_(fortschritt), gesamt_(gesamt)
    {
    }

    void Text(std::string_view stueck) { stueck_ += stueck; }

    template <class TZiffern>
    void Vorperiode(TZiffern& ziffern, std::uint64_t anzahl)
    {
        TInText(stueck_).Periode(ziffern, anzahl, false);
        geschrieben_ += anzahl;
    }

    template <class TZiffern>
    bool Periode(TZiffern& ziffern, std::uint64_t anzahl, bool ueberstrichen)
    {
        if (anzahl == 0) {
            return true;
        }
        senke_(stueck_);
        stueck_.clear();
        const std::size_t breite = ueberstrichen ? UeberstrichBreite : 1;
        std::string puffer(static_cast<std::size_t>(std::min(Stueckgroesse, anzahl)) * breite, '\0');
        for (std::uint64_t rest = anzahl; rest > 0;) {
            const std::uint64_t n = std::min(Stueckgroesse, rest);
            // Overlined: written to the last third of the piece, then spread.
            char* const ziffernZiel = puffer.data() + (breite - 1) * static_cast<std::size_t>(n);
            ziffern.Schreibe(ziffernZiel, n);
            if (ueberstrichen) {
                Ueberstreiche(ziffernZiel, static_cast<std::size_t>(n), puffer.data());
            }
            senke_(std::string_view(puffer.data(), static_cast<std::size_t>(n) * breite));
            rest -= n;
            geschrieben_ += n;
            gefragt_ = true;
            if (fortschritt_ && !fortschritt_(geschrieben_, gesamt_)) {
                return false;
            }
        }
        return true;
    }

    bool Ende()
    {
        if (!stueck_.empty()) {
            senke_(stueck_);
        }
        return gefragt_ || !fortschritt_ || fortschritt_(geschrieben_, gesamt_);
    }

private:
    std::string stueck_;
    const TSenke& senke_;
    const TFortschritt& fortschritt_;
    std::uint64_t gesamt_;
    std::uint64_t geschrieben_ = 0;
    bool gefragt_ = false;
};

template <class TZiffern, class TAusgabe>
bool Schreibe(const TNotationsAngaben& n, const TTeile& t, TZiffern& ziffern, TAusgabe& aus)
{
    if (t.nachkomma) {
        aus.Text(Dezimalmarke(n.Form, n.Dezimalzeichen));
    }
    aus.Vorperiode(ziffern, t.vor);
    if (t.marke) {
        aus.Text(PeriodenAnfang(n.Form));
        if (!aus.Periode(ziffern, t.periode, n.Form == TSchreibweise::Ueberstrich)) {
            return false;
        }
    }
    if (t.abgeschnitten) {
        aus.Text(n.Auslassung);
    }
    if (t.marke) {
        aus.Text(PeriodenSchluss(n.Form));
    }
    return aus.Ende();
}

// Below this many decimal digits, one 64-bit division per digit is quicker
// than setting up the blocks' reciprocal.
constexpr std::uint64_t WenigeZiffern = 32;

// Writes with the digit source that fits the base and the count.
template <class TAusgabe>
bool MitZiffern(const TNotationsAngaben& n, const TTeile& t, TAusgabe& aus)
{
    const TBruch& g = n.Gekuerzt;
    const auto nenner = static_cast<std::uint64_t>(g.Nenner);
    const std::uint64_t anzahl = t.vor + t.periode;
    const bool ueberlaufMoeglich = nenner > static_cast<std::uint64_t>(RestGrenze) + 1;
    if (anzahl == 0 || (n.Basis == 10 && (ueberlaufMoeglich ? n.WieDasFenster : anzahl < WenigeZiffern))) {
        TSchrittZiffern ziffern(RestAnteil(g), g.Nenner);
        return Schreibe(n, t, ziffern, aus);
    }
    const std::uint64_t rest = checked::magnitude(g.Zaehler) % nenner;
    if (n.Basis == 10) {
        TZiffernfolge ziffern(rest, nenner);
        return Schreibe(n, t, ziffern, aus);
    }
    TBasisZiffern ziffern(rest, nenner, n.Basis);
    return Schreibe(n, t, ziffern, aus);
}

// The usual base and sign pass without a call: the shortest notations are
// written in about the time of one.
void Pruefe(const TNotationsAngaben& n)
{
    if (n.Basis != 10) {
        PruefeBasis(n.Basis);
    }
    if (n.Dezimalzeichen != ',') {
        PruefeDezimalzeichen(n.Dezimalzeichen);
    }
}

}  // namespace

std::string_view Dezimalmarke(TSchreibweise art, char dezimalzeichen)
{
    if (dezimalzeichen == '.') {
        return ".";
    }
    return art == TSchreibweise::LaTeX ? "{,}" : ",";
}

std::string_view PeriodenAnfang(TSchreibweise art)
{
    switch (art) {
    case TSchreibweise::P: return "p";
    case TSchreibweise::Klammern: return "(";
    case TSchreibweise::Ueberstrich: return "";
    case TSchreibweise::LaTeX: return "\\overline{";
    }
    return "";
}

std::string_view PeriodenSchluss(TSchreibweise art)
{
    switch (art) {
    case TSchreibweise::Klammern: return ")";
    case TSchreibweise::LaTeX: return "}";
    case TSchreibweise::P:
    case TSchreibweise::Ueberstrich: return "";
    }
    return "";
}

std::string Ueberstrichen(std::string_view ziffern)
{
    std::string text(ziffern.size() * UeberstrichBreite, '\0');
    Ueberstreiche(ziffern.data(), ziffern.size(), text.data());
    return text;
}

std::string Ganzteil(TBruch gekuerzt, int basis)
{
    return (gekuerzt.Zaehler < 0 ? "-" : "") +
           ZahlInBasis(checked::magnitude(gekuerzt.Zaehler) / static_cast<std::uint64_t>(gekuerzt.Nenner), basis);
}

std::string SchreibeNotation(const TNotationsAngaben& n)
{
    Pruefe(n);
    const TTeile t = Teile(n.Vorperiode, n.Periode, n.MaxZiffern, n.PeriodeOffen);
    std::string text = Ganzteil(n.Gekuerzt, n.Basis);
    const std::uint64_t jePeriodenziffer = n.Form == TSchreibweise::Ueberstrich ? UeberstrichBreite : 1;
    text.reserve(checked::groesse(Umfang(text.size(), t, n.Form, n.Dezimalzeichen, jePeriodenziffer, n.Auslassung)));
    TInText aus(text);
    MitZiffern(n, t, aus);
    return text;
}

bool SchreibeNotation(const TNotationsAngaben& n, const TSenke& senke, const TFortschritt& fortschritt)
{
    Pruefe(n);
    const TTeile t = Teile(n.Vorperiode, n.Periode, n.MaxZiffern, n.PeriodeOffen);
    TInStuecken aus(Ganzteil(n.Gekuerzt, n.Basis), senke, fortschritt, t.vor + t.periode);
    return MitZiffern(n, t, aus);
}

std::uint64_t FormLaenge(std::uint64_t anfang, std::uint64_t vorperiode, std::uint64_t periode, TSchreibweise art,
                         char dezimalzeichen)
{
    const std::uint64_t jePeriodenziffer = art == TSchreibweise::Ueberstrich ? 2 : 1;  // the digit and U+0305
    return Umfang(anfang, Teile(vorperiode, periode, UINT64_MAX, false), art, dezimalzeichen, jePeriodenziffer, {});
}

}  // namespace quotiva
