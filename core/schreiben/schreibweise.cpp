#include "core/schreiben/schreibweise.h"

#include <algorithm>
#include <utility>

#include "core/schreiben/entwicklung.h"
#include "core/schreiben/ziffernfolge.h"
#include "core/zahlen/fehlerfaelle.h"

namespace quotiva {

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
            std::string ueberstrichen;
            ueberstrichen.reserve(stueck.size() * (1 + UeberstrichZeichen.size()));
            for (const char ziffer : stueck) {
                ueberstrichen += ziffer;
                ueberstrichen += UeberstrichZeichen;
            }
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
            ziel_(art_ == TSchreibweise::LaTeX && dezimalzeichen_ == ',' ? std::string_view("{,}")
                                                                          : std::string_view(&dezimalzeichen_, 1));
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
    return InSchreibweise(AnalysiereBruch(b), art, dezimalzeichen);
}

std::string InSchreibweise(const TPeriodenAnalyse& a, TSchreibweise art, char dezimalzeichen)
{
    std::string text;
    TSchreibweisenSenke form(art, dezimalzeichen, [&](std::string_view stueck) { text += stueck; });
    SchreibeEntwicklung(
        a, [&](std::string_view stueck) { form(stueck); }, {}, MaxSchreibweisePeriode);
    form.Ende();
    return text;
}

std::uint64_t FormLaenge(std::uint64_t anfang, std::uint64_t vorperiode, std::uint64_t periode, TSchreibweise art,
                         char dezimalzeichen)
{
    std::uint64_t laenge = anfang;
    if (vorperiode + periode == 0) {
        return laenge;
    }
    laenge += art == TSchreibweise::LaTeX && dezimalzeichen == ',' ? 3 : 1;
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
