#include "core/schreiben/schreibweise.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/schreiben/entwicklung.h"
#include "core/schreiben/ziffernfolge.h"
#include "core/zahlen/fehlerfaelle.h"

namespace quotiva {
namespace {

// The n digits at `ziffern`, each followed by U+0305, to `ziel`: digit i
// goes to place 3i. From the last one down, so that `ziel` may be `ziffern`
// itself: every place written lies at or after its own digit, so no digit
// not yet moved is overwritten.
void Ueberstreiche(const char* ziffern, std::size_t n, char* ziel)
{
    constexpr std::size_t breite = 1 + UeberstrichZeichen.size();
    for (std::size_t i = n; i-- > 0;) {
        const char ziffer = ziffern[i];
        ziel[i * breite] = ziffer;
        std::memcpy(ziel + i * breite + 1, UeberstrichZeichen.data(), UeberstrichZeichen.size());
    }
}

}  // namespace

TSchreibweisenSenke::TSchreibweisenSenke(TSchreibweise art, char dezimalzeichen, TSenke ziel)
    : art_(art), dezimalzeichen_(dezimalzeichen), ziel_(std::move(ziel))
{
    PruefeDezimalzeichen(dezimalzeichen);
}

void TSchreibweisenSenke::operator()(std::string_view stueck)
{
    while (!stueck.empty()) {
        if (teil_ == TTeil::Periode) {
            if (art_ != TSchreibweise::Ueberstrich) {
                ziel_(stueck);
                return;
            }
            std::string ueberstrichen(stueck.size() * (1 + UeberstrichZeichen.size()), '\0');
            Ueberstreiche(stueck.data(), stueck.size(), ueberstrichen.data());
            ziel_(ueberstrichen);
            return;
        }
        // Up to the next mark of the p form, passed on as it is.
        const char marke = teil_ == TTeil::Ganzteil ? ',' : 'p';
        const std::size_t stelle = stueck.find(marke);
        ziel_(stueck.substr(0, stelle));
        if (stelle == std::string_view::npos) {
            return;
        }
        if (teil_ == TTeil::Ganzteil) {
            ziel_(Dezimalmarke(art_, dezimalzeichen_));
            teil_ = TTeil::Vorperiode;
        } else {
            ziel_(PeriodenAnfang(art_));
            teil_ = TTeil::Periode;
        }
        stueck.remove_prefix(stelle + 1);
    }
}

void TSchreibweisenSenke::Ende()
{
    if (teil_ == TTeil::Periode) {
        ziel_(PeriodenSchluss(art_));
    }
}

std::string_view TSchreibweisenSenke::Dezimalmarke(TSchreibweise art, char dezimalzeichen)
{
    if (dezimalzeichen == '.') {
        return ".";
    }
    return art == TSchreibweise::LaTeX ? "{,}" : ",";
}

std::string_view TSchreibweisenSenke::PeriodenAnfang(TSchreibweise art)
{
    switch (art) {
    case TSchreibweise::P: return "p";
    case TSchreibweise::Klammern: return "(";
    case TSchreibweise::Ueberstrich: return "";
    case TSchreibweise::LaTeX: return "\\overline{";
    }
    return "";
}

std::string_view TSchreibweisenSenke::PeriodenSchluss(TSchreibweise art)
{
    switch (art) {
    case TSchreibweise::Klammern: return ")";
    case TSchreibweise::LaTeX: return "}";
    case TSchreibweise::P:
    case TSchreibweise::Ueberstrich: return "";
    }
    return "";
}

std::string InSchreibweise(TBruch b, TSchreibweise art, char dezimalzeichen)
{
    PruefeDezimalzeichen(dezimalzeichen);  // before the fraction's own failures, as the sink would
    return InSchreibweise(LaengenFuerNotation(b), art, dezimalzeichen);
}

std::string InSchreibweise(const TPeriodenAnalyse& a, TSchreibweise art, char dezimalzeichen)
{
    return InSchreibweise(LaengenFuerNotation(a), art, dezimalzeichen);
}

std::string InSchreibweise(const TPeriodenLaengen& a, TSchreibweise art, char dezimalzeichen)
{
    // Composed directly from the digit source rather than through the
    // sink: the marks stand where the sink puts them, so the whole text is
    // the streamed one (as the tests compare), without its copies.
    PruefeDezimalzeichen(dezimalzeichen);
    if (a.Periode > MaxSchreibweisePeriode) {
        PeriodeUeberGrenze(MaxSchreibweisePeriode);
    }
    std::string text = TZiffernfolge::Anfang(a.Gekuerzt);
    const auto vorperiode = static_cast<std::uint64_t>(a.Vorperiode);
    if (vorperiode + a.Periode == 0) {
        return text;
    }
    const std::uint64_t ueberstriche = art == TSchreibweise::Ueberstrich ? a.Periode : 0;  // U+0305: 2 bytes, 1 character
    text.reserve(static_cast<std::size_t>(FormLaenge(text.size(), vorperiode, a.Periode, art, dezimalzeichen) +
                                          ueberstriche));
    text += TSchreibweisenSenke::Dezimalmarke(art, dezimalzeichen);
    TZiffernfolge folge = TZiffernfolge::Von(a.Gekuerzt);
    folge.Anhaengen(text, vorperiode);
    if (a.Periode == 0) {
        return text;
    }
    text += TSchreibweisenSenke::PeriodenAnfang(art);
    const std::size_t anfang = text.size();
    folge.Anhaengen(text, a.Periode);
    if (art == TSchreibweise::Ueberstrich) {
        // The period's digits spread in place.
        const auto n = static_cast<std::size_t>(a.Periode);
        text.resize(anfang + n * (1 + UeberstrichZeichen.size()));
        Ueberstreiche(text.data() + anfang, n, text.data() + anfang);
    }
    text += TSchreibweisenSenke::PeriodenSchluss(art);
    return text;
}

std::uint64_t FormLaenge(std::uint64_t anfang, std::uint64_t vorperiode, std::uint64_t periode, TSchreibweise art,
                         char dezimalzeichen)
{
    std::uint64_t laenge = anfang;
    if (vorperiode + periode == 0) {
        return laenge;
    }
    laenge += TSchreibweisenSenke::Dezimalmarke(art, dezimalzeichen).size();
    laenge += vorperiode;
    if (periode > 0) {
        const std::uint64_t jeZiffer = art == TSchreibweise::Ueberstrich ? 2 : 1;  // the digit and U+0305
        laenge += periode * jeZiffer + TSchreibweisenSenke::PeriodenAnfang(art).size() +
                  TSchreibweisenSenke::PeriodenSchluss(art).size();
    }
    return laenge;
}

std::uint64_t NotationsLaenge(const TPeriodenAnalyse& a, TSchreibweise art, char dezimalzeichen)
{
    return FormLaenge(TZiffernfolge::Anfang(a.Gekuerzt).size(), static_cast<std::uint64_t>(a.Vorperiode), a.Periode,
                      art, dezimalzeichen);
}

}  // namespace quotiva
