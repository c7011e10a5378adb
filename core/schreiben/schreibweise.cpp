/*
 * Rewrites decimal notations into a chosen form along two paths. For a fraction or its finished
 * analysis, the InSchreibweise overloads narrow down to the one taking lengths, which fills a
 * TNotationsAngaben and lets SchreibeNotation build the string. For text arriving in pieces,
 * TSchreibweisenSenke swaps the marks as they pass and remembers between calls which part it is
 * in.
 */
#include "core/schreiben/schreibweise.h"

#include <utility>

#include "core/schreiben/schreibenotation.h"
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
            // The string from Ueberstrichen lives only until this call returns, so `ziel_` must
            // use the piece before returning.
            ziel_(art_ == TSchreibweise::Ueberstrich ? std::string_view(Ueberstrichen(stueck)) : stueck);
            return;
        }
        // Up to the next mark of the p form, passed on as it is.
        const char marke = teil_ == TTeil::Ganzteil ? ',' : 'p';
        // A piece may hold both marks, hence the loop: "0,1p6" in LaTeX goes out as "0", "{,}",
        // "1", "\overline{" and "6", and Ende adds "}".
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
    // An expansion that ends never reached a 'p', so no closing mark is due.
    if (teil_ == TTeil::Periode) {
        ziel_(PeriodenSchluss(art_));
    }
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
    PruefeDezimalzeichen(dezimalzeichen);
    // Checked before any digit is written; a period of exactly 1000000 still passes.
    if (a.Periode > MaxSchreibweisePeriode) {
        PeriodeUeberGrenze(MaxSchreibweisePeriode);
    }
    TNotationsAngaben n = ZehnerAngaben(a);
    n.Form = art;
    n.Dezimalzeichen = dezimalzeichen;
    return SchreibeNotation(n);
}

std::uint64_t NotationsLaenge(const TPeriodenAnalyse& a, TSchreibweise art, char dezimalzeichen)
{
    return FormLaenge(Ganzteil(a.Gekuerzt, 10).size(), static_cast<std::uint64_t>(a.Vorperiode), a.Periode, art,
                      dezimalzeichen);
}

}  // namespace quotiva
