#include "core/lesen/notation.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/schreiben/basisziffern.h"
#include "core/zahlen/fehlerfaelle.h"

namespace quotiva {
namespace {

constexpr unsigned char KeinWert = 0xFF;

// The digit values as a table: the exact readers look up every character of a long text.
constexpr auto Werte = [] {
    std::array<unsigned char, 256> werte{};
    werte.fill(KeinWert);
    for (unsigned i = 0; i < 10; ++i) {
        werte['0' + i] = static_cast<unsigned char>(i);
    }
    for (unsigned i = 0; i < 26; ++i) {
        werte['A' + i] = static_cast<unsigned char>(10 + i);
        werte['a' + i] = 'a' + i == 'p' ? KeinWert : static_cast<unsigned char>(10 + i);
    }
    return werte;
}();

// How many of the first characters are "0" to "9", eight at a time: a pasted
// text is mostly digits, and its length is what a reader's time goes by.
std::size_t DezimalziffernAm(std::string_view text)
{
    constexpr std::uint64_t Hoch = 0xF0F0F0F0F0F0F0F0U;
    constexpr std::uint64_t Drei = 0x3030303030303030U;
    constexpr std::uint64_t Sechs = 0x0606060606060606U;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t acht = 0;
        std::memcpy(&acht, text.data() + i, 8);
        // Each byte 0x30 to 0x3F, and adding 6 keeps it there only for 0x30 to 0x39; no byte carries into the next.
        if ((acht & Hoch) != Drei || ((acht + Sechs) & Hoch) != Drei) {
            break;
        }
    }
    return i;
}

// In base 10 the letter that begins an exponent.
bool IstExponentZeichen(char c)
{
    return c == 'e' || c == 'E';
}

// The run of digits of the base that starts at `von`. A character that is
// a digit of a larger base cannot end it: it is the error (in base 10 but
// the "e" of an exponent).
std::string_view Ziffernlauf(std::string_view text, std::size_t von, int basis, TSyntaxFehler fehler)
{
    const auto grenze = static_cast<unsigned>(basis);
    std::size_t bis = von;
    if (basis >= 10) {
        bis += DezimalziffernAm(text.substr(von));
    }
    for (; bis < text.size(); ++bis) {
        const unsigned wert = Werte[static_cast<unsigned char>(text[bis])];
        if (wert < grenze) {
            continue;
        }
        if (wert == KeinWert || (basis == 10 && IstExponentZeichen(text[bis]))) {
            break;
        }
        fehler(text, bis, basis);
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
    const unsigned wert = Werte[static_cast<unsigned char>(c)];
    return wert == KeinWert ? -1 : static_cast<int>(wert);
}

TNotation LiesNotation(std::string_view text, int basis, TSyntaxFehler fehler)
{
    TNotation n;
    std::size_t i = 0;
    // In base 10 alone an "e" or "E" is no digit and may begin an exponent.
    const auto exponentBei = [&](std::size_t j) { return basis == 10 && j < text.size() && IstExponentZeichen(text[j]); };
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        n.Negativ = text[i] == '-';
        ++i;
    }
    n.Ganzteil = Ziffernlauf(text, i, basis, fehler);
    i += n.Ganzteil.size();
    if (i < text.size() && !exponentBei(i)) {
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
        } else if (n.Nachkomma.empty() && (n.Ganzteil.empty() || (i < text.size() && !exponentBei(i)))) {
            fehler(text, i, basis);  // a decimal sign needs digits on one side, and ends the digits where none follow
        }
    } else if (n.Ganzteil.empty()) {
        fehler(text, i, basis);
    }
    if (exponentBei(i)) {
        const std::size_t anfang = ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            ++i;
        }
        const std::string_view ziffern = Ziffernlauf(text, i, basis, fehler);
        i += ziffern.size();
        if (ziffern.empty()) {
            fehler(text, i, basis);
        }
        n.Exponent = text.substr(anfang, i - anfang);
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
        const auto wert = static_cast<std::uint64_t>(Ziffernwert(speicher[i - 1]));  // below the highest digit
        speicher[i - 1] = ZiffernZeichen(wert + 1);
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
