#include "cli/wandlung.h"

#include <exception>

#include "core/lesen/notation.h"
#include "core/quotiva.h"

namespace quotiva::cli {
namespace {

void WandleBruch(std::string_view eingabe, TErgebnis& e)
{
    e.AusBruch = true;
    const TBruchText t = LiesBruchText(eingabe);
    e.Eingabe = t.WieGeschrieben;
    e.Analyse = AnalysiereBruch(t.Wert);
}

void WandleDezimal(std::string_view eingabe, const TOptionen& o, TErgebnis& e)
{
    TDezimal d = LiesDezimal(eingabe, o.Basis, o.Lesart);
    if (o.Lesart) {
        e.Lesart = o.Lesart;
        // Only where it is written: it quotes the digits three times (a long line's by their ends).
        if (o.Json || o.Erklaerung) {
            e.Suche = ErklaereSuche(d.Notation(), *o.Lesart, d.Wert, o.Dezimalzeichen(), LangesZitat);
        }
    }
    if (o.Lesart || o.Rechenweg) {
        e.Notation = d.Eigene ? std::move(*d.Eigene) : std::string(eingabe);
    }
    e.Analyse = AnalysiereBruch(d.Wert);
}

// Converts `eingabe` as a fraction or as a decimal; the core's errors
// become the message in German, and a partial result is none.
template <class Umwandlung>
TErgebnis Versuche(bool bruch, Umwandlung&& umwandlung)
{
    TErgebnis e;
    e.AusBruch = bruch;
    try {
        umwandlung(e);
    } catch (const std::exception& fehler) {
        e = TErgebnis{};
        e.AusBruch = bruch;
        e.Meldung = MeldungAufDeutsch(fehler);
        if (const auto* syntax = dynamic_cast<const ESyntaxException*>(&fehler)) {
            e.FehlerPosition = syntax->Position();
        }
    }
    return e;
}

TErgebnis AlsBruch(std::string_view eingabe)
{
    return Versuche(true, [&](TErgebnis& e) { WandleBruch(eingabe, e); });
}

// Stopped at a digit: a number too large, which no expression reads either.
bool AnZiffer(const TErgebnis& e, std::string_view text)
{
    const std::size_t stelle = *e.FehlerPosition;
    return stelle >= 1 && stelle <= text.size() && text[stelle - 1] >= '0' && text[stelle - 1] <= '9';
}

// Expressions are read in base 10 and exactly: in another base, or with
// decimals read as rounded or cut digits, an input is one number.
bool AusdruckMoeglich(const TOptionen& o)
{
    return o.Basis == 10 && !o.Lesart;
}

// `eingabe`, which neither reader took whole (`gescheitert` says where it
// stopped), as an expression, where that reading gets further or fails on
// a step rather than on a character; else nothing.
std::optional<TErgebnis> AlsAusdruck(std::string_view eingabe, const TErgebnis& gescheitert, const TOptionen& o)
{
    std::vector<TAusdrucksGlied> glieder;
    bool eineZahl = false;
    TErgebnis e = Versuche(false, [&](TErgebnis& x) {
        glieder = LiesAusdruck(eingabe);
        eineZahl = glieder.size() == 1;
        if (!eineZahl) {
            x.AusAusdruck = true;
            x.Analyse = AnalysiereBruch(RechneWert(glieder));
        }
    });
    // A step that fails beats a character that does not belong, where every
    // character can be an expression's and a sign joins numbers.
    if (e.FehlerPosition ? *e.FehlerPosition <= *gescheitert.FehlerPosition
                         : !e.Umgewandelt() && !(KannAusdruckBeginnen(eingabe) && HatRechenzeichen(eingabe))) {
        return std::nullopt;
    }
    // One number is no expression: what its readers said of it stands.
    if (eineZahl) {
        return std::nullopt;
    }
    if (e.Umgewandelt() && o.Rechenweg) {
        e.Ausdruck = std::string(eingabe);
    }
    return e;
}

// Digits too long for an exact 64-bit fraction, as a calculator writes
// them, keep their error; where read as rounded digits they give a
// fraction, the message says that --gerundet finds it.
TErgebnis AlsDezimal(std::string_view eingabe, const TOptionen& o)
{
    TErgebnis e = Versuche(false, [&](TErgebnis& x) { WandleDezimal(eingabe, o, x); });
    if (e.Meldung && !e.FehlerPosition && o.Basis == 10 && !o.Lesart) {
        if (Versuche(false, [&](TErgebnis&) { LiesDezimal(eingabe, 10, TLesart::Gerundet); }).Umgewandelt()) {
            *e.Meldung += " (zu viele Ziffern für einen genauen Bruch in 64 Bit; --gerundet findet den Bruch hinter "
                          "diesen Ziffern)";
        }
    }
    return e;
}

// Stopped at a character with at least one after it: what follows cannot
// change that, since every reader goes front to back looking at most one
// character ahead. Characters count whole, with all their bytes ("−" is
// three, and its first alone is a fault): the fault's and the next one's
// longest UTF-8 sequences lie inside `text`.
bool VorDemEnde(const TErgebnis& e, std::string_view text)
{
    constexpr std::size_t LaengstesZeichen = 4;
    return e.FehlerPosition && *e.FehlerPosition + 2 * LaengstesZeichen - 1 <= text.size();
}

}  // namespace

std::string_view OhneRand(std::string_view eingabe)
{
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    if (eingabe.substr(0, Bom.size()) == Bom) {
        eingabe.remove_prefix(Bom.size());
    }
    const std::size_t anfang = eingabe.find_first_not_of(" \t");
    if (anfang == std::string_view::npos) {
        return {};
    }
    return eingabe.substr(anfang, eingabe.find_last_not_of(" \t") - anfang + 1);
}

TErgebnis Wandle(std::string_view eingabe, const TOptionen& optionen)
{
    TErgebnis e = HatBruchstrich(eingabe) ? AlsBruch(eingabe) : AlsDezimal(eingabe, optionen);
    if (e.FehlerPosition && !AnZiffer(e, eingabe) && AusdruckMoeglich(optionen)) {
        if (std::optional<TErgebnis> ausdruck = AlsAusdruck(eingabe, e, optionen)) {
            e = *std::move(ausdruck);
        }
    }
    if (!e.Analyse) {
        return e;
    }
    e.Laengen = optionen.Basis == 10
                    ? TBasisLaengen{static_cast<std::uint64_t>(e.Analyse->Vorperiode), e.Analyse->Periode}
                    : LaengenInBasis(e.Analyse->Gekuerzt, optionen.Basis);
    // Only a notation to be printed is limited; digits and lengths are not.
    const bool notation = !optionen.Ziffer && !optionen.NurLaengen;
    if ((e.AusBruch || e.AusAusdruck) && notation && e.Laengen->Periode > MaxDruckPeriode) {
        e.Meldung = "die Periode hat " + std::to_string(e.Laengen->Periode) + " Stellen, mehr als die " +
                    std::to_string(MaxDruckPeriode) + ", die quotiva-cli schreibt";
    }
    return e;
}

void Vorentscheide(std::string_view anfang, const TOptionen& optionen, TVorentscheidung& v)
{
    // A prefix of the line's text without its border, up to blanks at its end.
    const std::string_view text = OhneRand(anfang);
    // Where an expression may still read the line, only a number too large is decided.
    const bool ausdruck = AusdruckMoeglich(optionen) && KannAusdruckBeginnen(text);
    const auto entschieden = [&](const TErgebnis& e) { return VorDemEnde(e, text) && (!ausdruck || AnZiffer(e, text)); };
    if (!v.AlsBruch) {
        TErgebnis e = AlsBruch(text);
        if (entschieden(e)) {
            v.AlsBruch = std::move(e);
        }
    }
    if (!v.AlsDezimal) {
        // In base 10 every reading begins with LiesNotation; only its verdict on the form counts here.
        TErgebnis e = optionen.Basis == 10 ? Versuche(false, [&](TErgebnis&) { LiesNotation(text); })
                                           : AlsDezimal(text, optionen);
        if (entschieden(e) && !KannSchreibweiseBeginnen(text, optionen.Basis)) {
            v.AlsDezimal = std::move(e);
        }
    }
}

}  // namespace quotiva::cli
