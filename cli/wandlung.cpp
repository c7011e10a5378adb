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

void WandleBruch(std::string_view eingabe, std::size_t strich, const TOptionen& o, TErgebnis& e)
{
    e.AusBruch = true;
    const std::string_view zaehlerText = eingabe.substr(0, strich);
    const std::string_view nennerText = eingabe.substr(strich + 1);
    std::int64_t zaehler = 0;
    std::int64_t nenner = 0;
    std::int32_t position = 0;
    if (!TextZuInt64(zaehlerText, zaehler, position)) {
        e.Meldung = Feldfehler("Zähler", zaehlerText, position);
        return;
    }
    if (!TextZuInt64(nennerText, nenner, position)) {
        e.Meldung = Feldfehler("Nenner", nennerText, position);
        return;
    }
    const TBruch b = InitBruch(zaehler, nenner);
    e.Bruch = b;
    const TDeziErgebnis d = BruchZuDeziErgebnis(b);
    e.Meldung = d.Meldung;
    e.Vorperiode = d.Vorperiode;
    e.Periode = d.Periode;
    e.Stringlaenge = static_cast<std::int64_t>(d.Notation.size());
    e.Notation = o.Schreibweise || o.Punkt
                     ? InSchreibweise(b, o.Schreibweise.value_or(TSchreibweise::P), o.Punkt ? '.' : ',')
                     : d.Notation;
    if (o.Approx || o.Json) {
        e.Approximation = DeziApprox(zaehler, nenner, ApproxStellen);
    }
}

void WandleDezimal(std::string_view eingabe, TErgebnis& e)
{
    // Any of the other forms too; what none of them reads goes to DeziZuBruch
    // as it stands, with the integer syntax of its groups.
    const std::optional<std::string> eigene = AusSchreibweise(eingabe);
    e.Bruch = DeziZuBruch(eigene ? std::string_view(*eigene) : eingabe);
}

}  // namespace

TErgebnis Wandle(std::string_view eingabe, const TOptionen& optionen)
{
    TErgebnis e;
    try {
        const std::size_t strich = eingabe.find('/');
        if (strich != std::string_view::npos) {
            WandleBruch(eingabe, strich, optionen, e);
            if (!e.Bruch) {
                return e;  // a field did not convert
            }
        } else {
            WandleDezimal(eingabe, e);
        }
        if (optionen.Erklaerung) {
            e.Erklaerung = ErklaereBruch(*e.Bruch);
        }
        e.Umgewandelt = true;
    } catch (const std::exception& fehler) {
        // The core's typed errors and their messages; a partial result is
        // not one.
        const bool bruch = e.AusBruch;
        e = TErgebnis{};
        e.AusBruch = bruch;
        e.Meldung = fehler.what();
    }
    return e;
}

}  // namespace quotiva::cli
