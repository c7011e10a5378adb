#include "core/lesen/notation.h"

#include <algorithm>

#include "core/basen/basisziffern.h"
#include "core/zahlen/fehlerfaelle.h"

namespace quotiva {
namespace {

// The run of digits of the base that starts at `von`. A character that is
// a digit of a larger base cannot end it: it is the error.
std::string_view Ziffernlauf(std::string_view text, std::size_t von, int basis, TSyntaxFehler fehler)
{
    std::size_t bis = von;
    for (; bis < text.size(); ++bis) {
        const int wert = Ziffernwert(text[bis]);
        if (wert < 0) {
            break;
        }
        if (wert >= basis) {
            fehler(text, bis, basis);
        }
    }
    return text.substr(von, bis - von);
}

void KeineDezimalzahlBei(std::string_view text, std::size_t stelle, int /*basis*/)
{
    KeineDezimalzahl(stelle + 1, stelle >= text.size());
}

}  // namespace

int Ziffernwert(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'z' && c != 'p') {
        return c - 'a' + 10;
    }
    return -1;
}

TNotation LiesNotation(std::string_view text, int basis, TSyntaxFehler fehler)
{
    TNotation n;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        n.Negativ = text[i] == '-';
        ++i;
    }
    n.Ganzteil = Ziffernlauf(text, i, basis, fehler);
    i += n.Ganzteil.size();
    if (i == text.size()) {
        if (n.Ganzteil.empty()) {
            fehler(text, i, basis);
        }
        return n;
    }
    if (text[i] != ',' && text[i] != '.') {
        fehler(text, i, basis);
    }
    ++i;
    n.Nachkomma = Ziffernlauf(text, i, basis, fehler);
    i += n.Nachkomma.size();
    if (i < text.size() && text[i] == 'p') {
        ++i;
        n.Periode = Ziffernlauf(text, i, basis, fehler);
        i += n.Periode->size();
        if (n.Periode->empty()) {
            fehler(text, i, basis);
        }
    } else if (n.Nachkomma.empty() && (n.Ganzteil.empty() || i < text.size())) {
        fehler(text, i, basis);  // a decimal sign needs digits on one side, and ends the text where none follow
    }
    if (i < text.size()) {
        fehler(text, i, basis);
    }
    return n;
}

TNotation LiesNotation(std::string_view text)
{
    return LiesNotation(text, 10, KeineDezimalzahlBei);
}

TNachkomma OhneHoechstePeriode(std::string_view vorperiode, std::string_view periode, int basis,
                               std::string& speicher)
{
    const int hoechste = basis - 1;
    const bool hoechstePeriode = !periode.empty() && std::all_of(periode.begin(), periode.end(), [&](char c) {
        return Ziffernwert(c) == hoechste;
    });
    if (!hoechstePeriode) {
        return {vorperiode, periode, false};
    }
    speicher.assign(vorperiode);
    std::size_t i = speicher.size();
    while (i > 0 && Ziffernwert(speicher[i - 1]) == hoechste) {
        speicher[--i] = '0';
    }
    if (i > 0) {
        speicher[i - 1] = ZiffernZeichen(static_cast<std::uint64_t>(Ziffernwert(speicher[i - 1]) + 1));
    }
    return {speicher, {}, i == 0};
}

std::optional<std::uint64_t> GanzteilWert(std::string_view ganzteil, int basis)
{
    const auto b = static_cast<std::uint64_t>(basis);
    const std::uint64_t grenze = UINT64_MAX / b;
    std::uint64_t wert = 0;
    for (const char c : ganzteil) {
        const auto ziffer = static_cast<std::uint64_t>(Ziffernwert(c));
        if (wert > grenze || wert * b > UINT64_MAX - ziffer) {
            return std::nullopt;
        }
        wert = wert * b + ziffer;
    }
    return wert;
}

}  // namespace quotiva
