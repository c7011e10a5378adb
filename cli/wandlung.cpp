#include "cli/wandlung.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "core/lesen/notation.h"
#include "core/quotiva.h"

namespace quotiva::cli {
namespace {

// The three ways an input is worked out with --rechenweg.
enum class TWeg { SchriftlicheDivision, Gleichungsmethode, Rechnung };

// The lines `weg` gives; where it cannot be shown, one line that says why.
template <class TZeilen>
std::vector<std::string> Rechenweg(TWeg art, TZeilen&& weg)
{
    try {
        return weg();
    } catch (const Exception& fehler) {
        const char* was = art == TWeg::Rechnung              ? "Kein Rechenweg: "
                          : art == TWeg::SchriftlicheDivision ? "Keine schriftliche Division: "
                                                              : "Keine Gleichungsmethode: ";
        return {was + MeldungAufDeutsch(fehler)};
    }
}

// The written division of a fraction as typed shows its first 1000 steps.
constexpr std::size_t MaxRechenwegSchritte = 1000;

void WandleBruch(std::string_view eingabe, const TOptionen& o, TErgebnis& e)
{
    e.AusBruch = true;
    const TBruchText t = LiesBruchText(eingabe);
    e.Eingabe = t.WieGeschrieben;
    e.Analyse = AnalysiereBruch(t.Wert);
    if (o.Rechenweg) {
        e.Rechenweg = Rechenweg(TWeg::SchriftlicheDivision, [&] {
            return DivisionsBild(t.WieGeschrieben.value_or(t.Wert), MaxRechenwegSchritte, o.Dezimalzeichen(), o.Basis);
        });
    }
}

void WandleDezimal(std::string_view eingabe, const TOptionen& o, TErgebnis& e)
{
    TDezimal d = LiesDezimal(eingabe, o.Basis, o.Lesart);
    e.Lesart = o.Lesart;
    if (SuchsatzGefragt(o)) {
        e.Suche = ErklaereSuche(d.Notation(), *o.Lesart, d.Wert, o.Dezimalzeichen(), LangesZitat);
    }
    e.Analyse = AnalysiereBruch(d.Wert);
    if (o.Rechenweg) {
        e.Rechenweg = Rechenweg(TWeg::Gleichungsmethode, [&] {
            return Gleichungsmethode(d.Notation(), o.Dezimalzeichen(), o.Basis);
        });
    }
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

TErgebnis AlsBruch(std::string_view eingabe, const TOptionen& o)
{
    return Versuche(true, [&](TErgebnis& e) { WandleBruch(eingabe, o, e); });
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
    bool eineZahl = false;
    TErgebnis e = Versuche(false, [&](TErgebnis& x) {
        // Read apart from the path, which reads it again: a long line's numbers are held once at a time.
        const std::vector<TAusdrucksGlied> glieder = LiesAusdruck(eingabe);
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
        e.Rechenweg = Rechenweg(TWeg::Rechnung, [&] {
            // The path writes its decimals with a comma, the only one it writes.
            std::vector<std::string> weg = Rechne(eingabe).Weg;
            for (std::string& zeile : weg) {
                std::replace(zeile.begin(), zeile.end(), ',', o.Dezimalzeichen());
            }
            return weg;
        });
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

bool SuchsatzGefragt(const TOptionen& o)
{
    return o.Lesart && (o.Json || o.Erklaerung);
}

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
    TErgebnis e = HatBruchstrich(eingabe) ? AlsBruch(eingabe, optionen) : AlsDezimal(eingabe, optionen);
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
        TErgebnis e = AlsBruch(text, optionen);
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
