/*
 * Draws reduced fractions from a seeded generator and words an exercise of the chosen kind about
 * each. ErzeugeAufgaben checks its arguments, lets Ziehe draw from one TZufall, and hands each
 * fraction to Aufgabe, which fills in question, answer and the fraction as text. The kind plays no
 * part in the drawing, so the same seed, level and count give the same fractions for every kind.
 * The order and number of draws decide what a seed yields, so changing either changes existing
 * worksheets.
 */
#include "core/ueben/erzeugeaufgaben.h"

#include <algorithm>
#include <cstdint>

#include "core/perioden/periodenlaengen.h"
#include "core/schreiben/bruchzutext.h"
#include "core/schreiben/schreibweise.h"
#include "core/ueben/zufall.h"
#include "core/zahlen/checked.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/intzutext.h"

namespace quotiva {
namespace {

// How often a fraction that came already is drawn again.
constexpr int Wiederholungen = 20;

std::uint64_t Zahl(std::int64_t n)
{
    return static_cast<std::uint64_t>(n);
}

// One fraction of the level: the denominator first, drawn again while its
// period is too long, then a numerator prime to it, then the sign.
TBruch Ziehe(const TStufe& s, TZufall& zufall)
{
    std::int64_t nenner = 0;
    do {
        // Testing 1/nenner is enough, since every numerator prime to the denominator gives the
        // same period length. At level 2, 7 stays with its period of 6, and 17 with its period of
        // 16 is drawn again.
        nenner = static_cast<std::int64_t>(zufall.ImBereich(Zahl(s.MinNenner), Zahl(s.MaxNenner)));
    } while (LaengenFuerNotation(TBruch{1, nenner}).Periode > s.MaxPeriode);
    std::int64_t zaehler = 0;
    do {
        // With Vielfaches 3 and denominator 7 the numerators run from 1 to 20. As 1 is prime to
        // every denominator, there is always one that ends the loop.
        zaehler = static_cast<std::int64_t>(zufall.ImBereich(1, Zahl(s.Vielfaches * nenner - 1)));
    } while (GgtDerBetraege(Zahl(zaehler), Zahl(nenner)) != 1);
    // Levels without negative values skip this draw altogether, so the sign uses up a random
    // number only where AuchNegativ is set.
    if (s.AuchNegativ && zufall.ImBereich(0, 1) == 1) {
        zaehler = -zaehler;
    }
    return {zaehler, nenner};
}

}  // namespace

std::string Bruchform(TBruch b, TFrageForm form)
{
    if (form == TFrageForm::Text) {
        return BruchZuText(b);
    }
    // The minus stands before \frac, so the numerator inside is written as its absolute value.
    return std::string("$") + (b.Zaehler < 0 ? "-" : "") + "\\frac{" + BetragZuText(b.Zaehler) + "}{" +
           IntZuText(b.Nenner) + "}$";
}

std::string Dezimalform(TBruch b, TFrageForm form)
{
    if (form == TFrageForm::Text) {
        return InSchreibweise(b, TSchreibweise::P);
    }
    return "$" + InSchreibweise(b, TSchreibweise::LaTeX) + "$";
}

std::string AufgabenFrage(TAufgabenArt art, TBruch b, TFrageForm form)
{
    switch (art) {
    case TAufgabenArt::BruchZuDezimal:
        return "Schreibe " + Bruchform(b, form) + " als Dezimalzahl.";
    case TAufgabenArt::DezimalZuBruch:
        return "Schreibe " + Dezimalform(b, form) + " als gekürzten Bruch.";
    case TAufgabenArt::EndlichOderPeriodisch:
        return "Ist die Dezimalzahl von " + Bruchform(b, form) + " " + Entwicklungsartenliste() + "?";
    case TAufgabenArt::Laengen:
        return "Wie viele Stellen haben Vorperiode und Periode der Dezimalzahl von " + Bruchform(b, form) + "?";
    }
    return {};
}

TAufgabe Aufgabe(TAufgabenArt art, TBruch b)
{
    TAufgabe a;
    a.Art = art;
    a.Frage = AufgabenFrage(art, b, TFrageForm::Text);
    a.Bruch = BruchZuText(b);
    const TPeriodenLaengen l = LaengenFuerNotation(b);
    switch (art) {
    case TAufgabenArt::BruchZuDezimal:
        a.Loesung = InSchreibweise(l, TSchreibweise::P);
        break;
    case TAufgabenArt::DezimalZuBruch:
        a.Loesung = a.Bruch;
        break;
    case TAufgabenArt::EndlichOderPeriodisch:
        a.Loesung = Entwicklungsart(l.Vorperiode, l.Periode);
        break;
    case TAufgabenArt::Laengen:
        // 19/22 = 0,8p63 gives "1 2". A decimal that ends has the period 0, so 3/8 = 0,375 gives
        // "3 0".
        a.Loesung = IntZuText(l.Vorperiode) + " " + std::to_string(l.Periode);
        break;
    }
    return a;
}

std::vector<TAufgabe> ErzeugeAufgaben(TAufgabenArt art, int stufe, int anzahl, std::string_view saat)
{
    if (stufe < MinStufe || stufe > MaxStufe) {
        UebungUngueltig(TUebungsFehler::StufeUngueltig, MinStufe, MaxStufe);
    }
    if (anzahl < MinAnzahl || anzahl > MaxAnzahl) {
        UebungUngueltig(TUebungsFehler::AnzahlUngueltig, MinAnzahl, MaxAnzahl);
    }
    const TStufe& s = Stufen[stufe - MinStufe];
    TZufall zufall(saat);
    std::vector<TBruch> gezogen;
    std::vector<TAufgabe> aufgaben;
    for (int i = 0; i < anzahl; ++i) {
        TBruch b = Ziehe(s, zufall);
        // After 20 redraws the last fraction is kept even if it came before. Without that bound
        // the loop could run forever: level 1 has just 45 fractions, but up to 100 may be asked
        // for.
        for (int w = 0; w < Wiederholungen && std::find(gezogen.begin(), gezogen.end(), b) != gezogen.end(); ++w) {
            b = Ziehe(s, zufall);
        }
        gezogen.push_back(b);
        aufgaben.push_back(Aufgabe(art, b));
    }
    return aufgaben;
}

}  // namespace quotiva
