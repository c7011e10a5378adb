#include "cli/ausgabe.h"

#include <algorithm>
#include <vector>

#include "core/basen/basisziffern.h"
#include "core/quotiva.h"
#include "core/zahlen/checked.h"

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

// The length of the UTF-8 sequence starting at `text[i]`, 0 if none starts there.
std::size_t Utf8Laenge(std::string_view text, std::size_t i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = b(i);
    std::size_t n = 0;
    unsigned min = 0;
    if (c < 0x80) {
        return 1;
    }
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        min = 0x10000;
    } else {
        return 0;
    }
    if (i + n > text.size()) {
        return 0;
    }
    unsigned wert = c & (0x7FU >> n);
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0U) != 0x80U) {
            return 0;
        }
        wert = wert << 6U | (b(i + k) & 0x3FU);
    }
    const bool ersatz = wert >= 0xD800 && wert <= 0xDFFF;
    return wert < min || wert > 0x10FFFF || ersatz ? 0 : n;
}

}  // namespace

std::string GemischterBruch(TBruch gekuerzt)
{
    const std::uint64_t betrag = checked::magnitude(gekuerzt.Zaehler);
    const auto nenner = static_cast<std::uint64_t>(gekuerzt.Nenner);
    if (nenner == 1 || betrag < nenner) {
        return nenner == 1 ? IntZuText(gekuerzt.Zaehler) : Bruchtext(gekuerzt);
    }
    // The magnitudes, so that -2^63 needs no negation.
    return std::string(gekuerzt.Zaehler < 0 ? "-" : "") + std::to_string(betrag / nenner) + " " +
           std::to_string(betrag % nenner) + "/" + std::to_string(nenner);
}

std::string JsonText(std::string_view text)
{
    std::string j = "\"";
    j.reserve(text.size() + 2);
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const std::size_t n = Utf8Laenge(text, i);
        if (n == 0) {
            j += "\\ufffd";
            ++i;
            continue;
        }
        if (c == '"' || c == '\\') {
            j += '\\';
            j += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            constexpr char hex[] = "0123456789abcdef";
            const auto wert = static_cast<unsigned char>(c);
            j += "\\u00";
            j += hex[wert >> 4U];
            j += hex[wert & 0xFU];
        } else {
            j.append(text.substr(i, n));
        }
        i += n;
    }
    return j + '"';
}

std::string MitDezimalzeichen(std::string text, char dezimalzeichen)
{
    const auto ziffer = [](char c) { return c >= '0' && c <= '9'; };
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == ',' && ziffer(text[i - 1]) && (ziffer(text[i + 1]) || text[i + 1] == 'p')) {
            text[i] = dezimalzeichen;
        }
    }
    return text;
}

namespace {

// The notation of a fraction in lowest terms, streamed to `senke` in the
// form asked for.
void SchreibeNotation(const TPeriodenAnalyse& a, const TOptionen& o, const TSenke& senke)
{
    TSchreibweisenSenke form(o.Schreibweise, o.Dezimalzeichen(), senke);
    const TSenke p = [&](std::string_view stueck) { form(stueck); };
    if (o.Basis == 10) {
        SchreibeEntwicklung(a.Gekuerzt, p, {}, MaxDruckPeriode);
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
    const std::vector<TErklaerungsZeile> bruch = ErklaereBruch(e.Analyse->Gekuerzt);
    zeilen.insert(zeilen.end(), bruch.begin(), bruch.end());
    for (TErklaerungsZeile& z : zeilen) {
        z.Text = MitDezimalzeichen(z.Text, o.Dezimalzeichen());
    }
    return zeilen;
}

// The written division of a fraction as typed (its first 1000 steps), or the
// equation method for a decimal.
constexpr std::size_t MaxRechenwegSchritte = 1000;

std::vector<std::string> Rechenweg(const TErgebnis& e)
{
    try {
        if (e.AusBruch) {
            return DivisionsBild(*e.Eingabe, MaxRechenwegSchritte);
        }
        return Gleichungsmethode(*e.Notation);
    } catch (const Exception& fehler) {
        return {std::string(e.AusBruch ? "Keine schriftliche Division: " : "Keine Gleichungsmethode: ") +
                fehler.what()};
    }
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
    } else if (e.AusBruch && !o.NurLaengen) {
        SchreibeNotation(a, o, aus);
        zeile += '\t';
    } else if (!o.NurLaengen) {
        zeile += (o.Gemischt ? GemischterBruch(a.Gekuerzt) : Bruchtext(a.Gekuerzt)) + '\t';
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
        for (const TErklaerungsZeile& z : Erklaerung(e, o)) {
            zeile += '\t' + z.Titel + ": " + z.Text + '\n';
        }
    }
    if (o.Rechenweg) {
        for (const std::string& z : Rechenweg(e)) {
            zeile += '\t' + z + '\n';
        }
    }
    aus(zeile);
}

void SchreibeJson(std::string_view eingabe, const TErgebnis& e, const TOptionen& o, const TSenke& aus)
{
    // Every key in every object, in this order; null where a value does not
    // apply, was not asked for or failed. Numbers that can pass 2^53 are
    // strings of digits.
    const TPeriodenAnalyse* a = e.Analyse ? &*e.Analyse : nullptr;
    const auto oder = [](bool da, const auto& wert) { return da ? std::string(wert()) : std::string("null"); };
    const auto liste = [](const std::vector<std::string>& zeilen) {
        std::string j = "[";
        for (const std::string& z : zeilen) {
            j += (j.size() > 1 ? "," : "") + JsonText(z);
        }
        return j + ']';
    };
    const std::string_view anfang = JsonEingabe(eingabe);
    std::string j = "{\"version\":1,\"eingabe\":" + JsonText(anfang);
    j += ",\"gekuerzt\":" + std::string(anfang.size() < eingabe.size() ? "true" : "false");
    j += ",\"lesart\":" + oder(!e.AusBruch && a, [&] { return JsonText(Lesartname(e)); });
    j += ",\"bruch\":" + oder(a, [&] { return JsonText(Bruchtext(a->Gekuerzt)); });
    j += ",\"zaehler\":" + oder(a, [&] { return JsonText(IntZuText(a->Gekuerzt.Zaehler)); });
    j += ",\"nenner\":" + oder(a, [&] { return JsonText(IntZuText(a->Gekuerzt.Nenner)); });
    j += ",\"gemischt\":" + oder(a && o.Gemischt, [&] { return JsonText(GemischterBruch(a->Gekuerzt)); });
    j += ",\"notation\":";
    if (e.AusBruch && e.Umgewandelt() && !o.Ziffer && !o.NurLaengen) {
        aus(j + '"');
        // Streamed as the text is; only the LaTeX form's backslashes need escaping.
        SchreibeNotation(*a, o, [&](std::string_view stueck) {
            const std::string text = JsonText(stueck);
            aus(std::string_view(text).substr(1, text.size() - 2));
        });
        j = "\"";
    } else {
        j += "null";
    }
    j += ",\"vorperiode\":" + oder(a, [&] { return std::to_string(e.Laengen->Vorperiode); });
    j += ",\"periode\":" + oder(a, [&] { return '"' + std::to_string(e.Laengen->Periode) + '"'; });
    j += ",\"stringlaenge\":" + oder(a, [&] { return '"' + std::to_string(Laenge(e, o)) + '"'; });
    j += ",\"approximation\":" +
         oder(a, [&] { return JsonText(Naeherung(a->Gekuerzt, ApproxStellen, o.Dezimalzeichen())); });
    j += ",\"meldung\":" + oder(e.Meldung.has_value(), [&] { return JsonText(*e.Meldung); });
    j += ",\"basis\":" + std::to_string(o.Basis);
    j += ",\"ziffer\":";
    if (a && o.Ziffer) {
        aus(j + '"');
        SchreibeZiffern(e, o, aus);  // digits and letters need no escaping
        j = "\"";
    } else {
        j += "null";
    }
    j += ",\"suche\":" +
         oder(e.Suche.has_value(), [&] { return JsonText(MitDezimalzeichen(e.Suche->Text, o.Dezimalzeichen())); });
    j += ",\"erklaerung\":" + oder(a && o.Erklaerung, [&] {
             const std::vector<TErklaerungsZeile> erklaerung = Erklaerung(e, o);
             std::vector<std::string> zeilen(erklaerung.size());
             std::transform(erklaerung.begin(), erklaerung.end(), zeilen.begin(),
                            [](const TErklaerungsZeile& z) { return z.Titel + ": " + z.Text; });
             return liste(zeilen);
         });
    j += ",\"rechenweg\":" + oder(a && e.Umgewandelt() && o.Rechenweg, [&] { return liste(Rechenweg(e)); });
    aus(j + "}\n");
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
