#include "cli/ausgabe.h"

#include "core/intzutext.h"

namespace quotiva::cli {
namespace {

std::string Bruchtext(TBruch b)
{
    return IntZuText(b.Zaehler) + "/" + IntZuText(b.Nenner);
}

std::string Zahl(const std::optional<std::int64_t>& wert)
{
    return wert ? IntZuText(*wert) : std::string();
}

std::string JsonZahl(const std::optional<std::int64_t>& wert)
{
    return wert ? IntZuText(*wert) : std::string("null");
}

std::string JsonOder(const std::optional<std::string>& wert)
{
    return wert ? JsonText(*wert) : std::string("null");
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

std::string AlsText(const TErgebnis& e, const TOptionen& o)
{
    if (!e.Umgewandelt) {
        return {};
    }
    std::string zeile;
    if (e.AusBruch) {
        zeile = *e.Notation;
        if (o.Laengen) {
            zeile += '\t' + Zahl(e.Vorperiode) + '\t' + Zahl(e.Periode) + '\t' + Zahl(e.Stringlaenge);
        }
        if (o.Approx) {
            zeile += '\t' + *e.Approximation;
        }
    } else {
        zeile = Bruchtext(*e.Bruch);
    }
    zeile += '\n';
    for (const TErklaerungsZeile& z : e.Erklaerung) {
        zeile += '\t' + z.Titel + ": " + z.Text + '\n';
    }
    return zeile;
}

std::string AlsJson(std::string_view eingabe, const TErgebnis& e, const TOptionen& o)
{
    std::string j = "{\"eingabe\":" + JsonText(eingabe);
    j += ",\"bruch\":" + (e.Bruch ? JsonText(Bruchtext(*e.Bruch)) : std::string("null"));
    j += ",\"notation\":" + JsonOder(e.Notation);
    j += ",\"vorperiode\":" + JsonZahl(e.Vorperiode);
    j += ",\"periode\":" + JsonZahl(e.Periode);
    j += ",\"stringlaenge\":" + JsonZahl(e.Stringlaenge);
    j += ",\"approximation\":" + JsonOder(e.Approximation);
    j += ",\"meldung\":" + JsonOder(e.Meldung);
    if (o.Erklaerung) {
        j += ",\"erklaerung\":";
        if (e.Umgewandelt) {
            j += '[';
            for (std::size_t i = 0; i < e.Erklaerung.size(); ++i) {
                if (i > 0) {
                    j += ',';
                }
                j += JsonText(e.Erklaerung[i].Titel + ": " + e.Erklaerung[i].Text);
            }
            j += ']';
        } else {
            j += "null";
        }
    }
    return j + "}\n";
}

}  // namespace quotiva::cli
