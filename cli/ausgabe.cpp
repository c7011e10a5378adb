#include "cli/ausgabe.h"

#include <algorithm>
#include <vector>

#include "cli/jsonzeile.h"
#include "core/schreiben/basisziffern.h"
#include "core/quotiva.h"

namespace quotiva::cli {
namespace {

std::string Bruchtext(TBruch b)
{
    return IntZuText(b.Zaehler) + "/" + IntZuText(b.Nenner);
}

// The beginning of an input that JSON carries: at most MaxJsonEingabe
// bytes, cut before a UTF-8 sequence.
std::string_view JsonEingabe(std::string_view eingabe)
{
    if (eingabe.size() <= MaxJsonEingabe) {
        return eingabe;
    }
    std::size_t ende = MaxJsonEingabe;
    for (int k = 0; k < 3 && (static_cast<unsigned char>(eingabe[ende]) & 0xC0U) == 0x80U; ++k) {
        --ende;
    }
    return eingabe.substr(0, ende);
}

// The notation of a fraction in lowest terms, streamed to `senke` in the
// form asked for.
void SchreibeNotation(const TPeriodenAnalyse& a, const TOptionen& o, const TSenke& senke)
{
    TSchreibweisenSenke form(o.Schreibweise, o.Dezimalzeichen(), senke);
    const TSenke p = [&](std::string_view stueck) { form(stueck); };
    if (o.Basis == 10) {
        SchreibeEntwicklung(a, p, {}, MaxDruckPeriode);
    } else {
        SchreibeInBasis(a.Gekuerzt, o.Basis, p, MaxDruckPeriode);
    }
    form.Ende();
}

std::uint64_t Laenge(const TErgebnis& e, const TOptionen& o)
{
    if (o.Basis == 10) {
        return NotationsLaenge(*e.Analyse, o.Schreibweise, o.Dezimalzeichen());
    }
    return FormLaenge(GanzteilInBasis(e.Analyse->Gekuerzt, o.Basis).size(), e.Laengen->Vorperiode, e.Laengen->Periode,
                      o.Schreibweise, o.Dezimalzeichen());
}

// The digits asked for with --ziffer, as characters of the base, streamed.
void SchreibeZiffern(const TErgebnis& e, const TOptionen& o, const TSenke& senke)
{
    quotiva::SchreibeZiffern(e.Analyse->Gekuerzt, o.Ziffer->Von, o.Ziffer->Bis, o.Basis, senke);
}

std::vector<TErklaerungsZeile> Erklaerung(const TErgebnis& e, const TOptionen& o)
{
    std::vector<TErklaerungsZeile> zeilen;
    if (e.Suche) {
        zeilen.push_back(*e.Suche);
    }
    const std::vector<TErklaerungsZeile> bruch = ErklaereBruch(*e.Analyse, o.Dezimalzeichen(), o.Basis);
    zeilen.insert(zeilen.end(), bruch.begin(), bruch.end());
    return zeilen;
}

std::string_view Lesartname(const TErgebnis& e)
{
    if (!e.Lesart) {
        return "genau";
    }
    return *e.Lesart == TLesart::Gerundet ? "gerundet" : "abgeschnitten";
}

}  // namespace

void SchreibeText(const TErgebnis& e, const TOptionen& o, const TSenke& aus)
{
    if (!e.Umgewandelt()) {
        return;
    }
    const TPeriodenAnalyse& a = *e.Analyse;
    // The fields of the line, tab-separated: what was asked for in place of
    // the notation, or the notation (the fraction read); then the lengths and
    // the approximation.
    std::string zeile;
    if (o.Ziffer) {
        SchreibeZiffern(e, o, aus);
        zeile += '\t';
    } else if (!o.NurLaengen) {
        // A fraction gives its notation, a decimal its fraction, an expression both.
        if (!e.AusBruch) {
            zeile += o.Gemischt ? GemischterBruch(a.Gekuerzt) : Bruchtext(a.Gekuerzt);
        }
        if (e.AusAusdruck) {
            aus(zeile + '\t');
            zeile.clear();
        }
        if (e.AusBruch || e.AusAusdruck) {
            SchreibeNotation(a, o, aus);  // streamed
        }
        zeile += '\t';
    }
    if (o.Laengen || o.NurLaengen) {
        zeile += std::to_string(e.Laengen->Vorperiode) + '\t' + std::to_string(e.Laengen->Periode) + '\t' +
                 std::to_string(Laenge(e, o)) + '\t';
    }
    if (o.Approx) {
        zeile += Naeherung(a.Gekuerzt, ApproxStellen, o.Dezimalzeichen()) + '\t';
    }
    zeile.back() = '\n';  // for the tab after the last field
    if (o.Erklaerung) {
        for (const std::string& z : ErklaerungsText(Erklaerung(e, o))) {
            zeile += '\t' + z + '\n';
        }
    }
    aus(zeile);
    // Straight to the sink: a path line may hold a number of millions of digits.
    if (e.Rechenweg) {
        for (const std::string& z : *e.Rechenweg) {
            aus("\t");
            aus(z);
            aus("\n");
        }
    }
}

namespace {

// The one object, for an input or (`eingabe` and `basis` nothing) for a
// command line that was not understood.
void Json(std::optional<std::string_view> eingabe, const TErgebnis& e, const TOptionen& o,
          std::optional<int> basis, const TSenke& aus)
{
    // Every key in every object, in this order; null where a value does not
    // apply, is unknown, was not asked for or failed. Numbers that can pass
    // 2^53 are strings of digits.
    const TPeriodenAnalyse* a = e.Analyse ? &*e.Analyse : nullptr;
    const auto falls = [](bool da, const auto& wert) { return da ? std::optional(wert()) : std::nullopt; };
    const std::string_view anfang = JsonEingabe(eingabe.value_or(std::string_view()));
    TJsonZeile j(aus);
    j.Roh("version", "1");
    j.Text("eingabe", falls(eingabe.has_value(), [&] { return std::string(anfang); }));
    j.Roh("gekuerzt", !eingabe ? "null" : anfang.size() < eingabe->size() ? "true" : "false");
    j.Text("lesart", falls(!e.AusBruch && !e.AusAusdruck && a, [&] { return std::string(Lesartname(e)); }));
    j.Text("bruch", falls(a, [&] { return Bruchtext(a->Gekuerzt); }));
    j.Text("zaehler", falls(a, [&] { return IntZuText(a->Gekuerzt.Zaehler); }));
    j.Text("nenner", falls(a, [&] { return IntZuText(a->Gekuerzt.Nenner); }));
    j.Text("gemischt", falls(a && o.Gemischt, [&] { return GemischterBruch(a->Gekuerzt); }));
    if (e.Umgewandelt() && !o.Ziffer && !o.NurLaengen && e.Laengen->Periode <= MaxDruckPeriode) {
        // Streamed as the text is. A decimal's too, whatever form its text had, as stringlaenge counts it.
        j.Strom("notation", [&](const TSenke& senke) { SchreibeNotation(*a, o, senke); });
    } else {
        j.Roh("notation", "null");
    }
    j.Roh("vorperiode", a ? std::to_string(e.Laengen->Vorperiode) : "null");
    j.Text("periode", falls(a, [&] { return std::to_string(e.Laengen->Periode); }));
    j.Text("stringlaenge", falls(a, [&] { return std::to_string(Laenge(e, o)); }));
    j.Text("approximation", falls(a, [&] { return Naeherung(a->Gekuerzt, ApproxStellen, o.Dezimalzeichen()); }));
    j.Text("meldung", e.Meldung);
    j.Roh("basis", basis ? std::to_string(*basis) : "null");
    if (a && o.Ziffer) {
        j.Strom("ziffer", [&](const TSenke& senke) { SchreibeZiffern(e, o, senke); });
    } else {
        j.Roh("ziffer", "null");
    }
    j.Text("suche", falls(e.Suche.has_value(), [&] { return e.Suche->Text; }));
    j.Liste("erklaerung", falls(a && o.Erklaerung, [&] { return ErklaerungsText(Erklaerung(e, o)); }));
    if (e.Umgewandelt()) {
        j.Liste("rechenweg", e.Rechenweg);
    } else {
        j.Roh("rechenweg", "null");
    }
    j.Ende();
}

}  // namespace

void SchreibeJson(std::string_view eingabe, const TErgebnis& e, const TOptionen& o, const TSenke& aus)
{
    Json(eingabe, e, o, o.Basis, aus);
}

void SchreibeJsonAufruffehler(const std::string& meldung, const TSenke& aus)
{
    TErgebnis e;
    e.Meldung = meldung;
    Json(std::nullopt, e, TOptionen{}, std::nullopt, aus);
}

std::string AlsText(const TErgebnis& e, const TOptionen& optionen)
{
    std::string text;
    SchreibeText(e, optionen, [&](std::string_view stueck) { text += stueck; });
    return text;
}

std::string AlsJson(std::string_view eingabe, const TErgebnis& e, const TOptionen& optionen)
{
    std::string text;
    SchreibeJson(eingabe, e, optionen, [&](std::string_view stueck) { text += stueck; });
    return text;
}

}  // namespace quotiva::cli
