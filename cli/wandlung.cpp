#include "cli/wandlung.h"

#include <exception>

#include "core/quotiva.h"

namespace quotiva::cli {
namespace {

// The window's messages for an integer field that does not convert.
std::string Feldfehler(std::string_view feld, std::string_view text, std::int32_t position)
{
    // An empty field fails at its first character.
    return "Fehler im " + std::string(feld) + " an Position " + std::to_string(text.empty() ? 1 : position);
}

// An integer field's text as the window reads it; the exact -2^63, which
// the window takes only after a blank, is taken as written too.
bool LiesFeld(std::string_view text, std::int64_t& wert, std::int32_t& position)
{
    if (TextZuInt64(text, wert, position)) {
        return true;
    }
    if (OhneRand(text) == "-9223372036854775808") {
        wert = INT64_MIN;
        return true;
    }
    return false;
}

void WandleBruch(std::string_view eingabe, std::size_t strich, TErgebnis& e)
{
    e.AusBruch = true;
    const std::string_view zaehlerText = eingabe.substr(0, strich);
    const std::string_view nennerText = eingabe.substr(strich + 1);
    std::int64_t zaehler = 0;
    std::int64_t nenner = 0;
    std::int32_t position = 0;
    if (!LiesFeld(zaehlerText, zaehler, position)) {
        e.Meldung = Feldfehler("Zähler", zaehlerText, position);
        return;
    }
    if (!LiesFeld(nennerText, nenner, position)) {
        e.Meldung = Feldfehler("Nenner", nennerText, position);
        return;
    }
    e.Eingabe = InitBruch(zaehler, nenner);
    e.Analyse = AnalysiereBruch(*e.Eingabe);
}

void WandleDezimal(std::string_view eingabe, const TOptionen& o, TErgebnis& e)
{
    // Any of the other forms too; what none of them reads goes to the exact
    // reader as it stands, which names the first character that does not belong.
    if (o.Basis != 10) {
        e.Notation = std::string(eingabe);
        e.Analyse = AnalysiereBruch(AusBasis(eingabe, o.Basis));
        return;
    }
    const std::optional<std::string> eigene = AusSchreibweise(eingabe);
    const std::string_view text = eigene ? std::string_view(*eigene) : eingabe;
    e.Notation = std::string(text);
    if (o.Lesart) {
        const TBruch b = EinfachsterBruch(text, *o.Lesart);
        e.Lesart = o.Lesart;
        e.Suche = ErklaereSuche(text, *o.Lesart, b);
        e.Analyse = AnalysiereBruch(b);
    } else {
        e.Analyse = AnalysiereBruch(DeziZuBruchGenau(text));
    }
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
    TErgebnis e;
    try {
        const std::size_t strich = eingabe.find('/');
        if (strich != std::string_view::npos) {
            WandleBruch(eingabe, strich, e);
        } else {
            WandleDezimal(eingabe, optionen, e);
        }
    } catch (const std::exception& fehler) {
        // The core's typed errors and their messages; a partial result is not one.
        const bool bruch = e.AusBruch;
        e = TErgebnis{};
        e.AusBruch = bruch;
        e.Meldung = fehler.what();
        return e;
    }
    if (!e.Analyse) {
        return e;
    }
    e.Laengen = optionen.Basis == 10
                    ? TBasisLaengen{static_cast<std::uint64_t>(e.Analyse->Vorperiode), e.Analyse->Periode}
                    : LaengenInBasis(e.Analyse->Gekuerzt, optionen.Basis);
    // Only a notation to be printed is limited; a single digit is not.
    if (e.AusBruch && !optionen.Ziffer && e.Laengen->Periode > MaxDruckPeriode) {
        e.Meldung = "die Periode hat " + std::to_string(e.Laengen->Periode) + " Stellen, mehr als die " +
                    std::to_string(MaxDruckPeriode) + ", die quotiva-cli schreibt";
    }
    return e;
}

}  // namespace quotiva::cli
