#include "core/lesen/einfachsterbruch.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "core/zahlen/checked.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/lesen/dezizubruchgenau.h"
#include "core/lesen/exponent.h"
#include "core/lesen/kandidat.h"
#include "core/lesen/notation.h"
#include "core/schreiben/ziffernfolge.h"

namespace quotiva {
namespace {

bool AlleNull(std::string_view ziffern)
{
    return ziffern.find_first_not_of('0') == std::string_view::npos;
}

// With up to 37 fractional digits both ends of the interval, over the
// common denominator 2 * 10^k, fit in 128 bits, and the search is exact.
constexpr std::size_t KurzeStellen = 37;

std::optional<TKleinerBruch> ImKurzenIntervall(std::string_view nachkomma, TLesart lesart)
{
    const TU128 wert = std::accumulate(nachkomma.begin(), nachkomma.end(), TU128(0), [](TU128 w, char c) {
        return w * 10 + TU128(static_cast<std::uint64_t>(c - '0'));
    });
    const TU128 einheit = ZehnHoch(static_cast<int>(nachkomma.size()));
    // Either way the magnitude's lower end belongs to the interval: a value
    // half a unit below the digits is rounded up to them (0,75 to 0,8).
    if (lesart == TLesart::Gerundet) {
        return EinfachsterImIntervall({wert * 2 - 1, einheit * 2, true}, {wert * 2 + 1, einheit * 2, false},
                                      MaxNenner);
    }
    return EinfachsterImIntervall({wert, einheit, true}, {wert + 1, einheit, false}, MaxNenner);
}

// Whether the fraction lies in the interval that the fractional digits
// `nachkomma` (not all zero) stand for, by its own first k digits C and
// the remainder r after them (f 10^k = C + r/q): cut, when C is the
// digits; rounded, when C is the digits and r/q < 1/2, or C is one below
// them and r/q >= 1/2 (half a unit below is rounded up to the digits).
bool LiegtImIntervall(TKleinerBruch f, std::string_view nachkomma, TLesart lesart)
{
    TZiffernfolge ziffern(f.Zaehler, f.Nenner);
    if (lesart == TLesart::Abgeschnitten) {
        return ziffern.Vergleiche(nachkomma);
    }
    // One unit below, the digits are the same up to the last that is not
    // 0, that one is one less, and the zeros after it are nines: compared
    // so, without a copy of a line that may be long.
    const std::size_t letzte = nachkomma.find_last_not_of('0');
    const auto darunterGleich = [&](const char* stueck, std::size_t von, std::size_t anzahl) {
        const std::size_t vorn = std::min(anzahl, letzte > von ? letzte - von : 0);
        if (std::memcmp(stueck, nachkomma.data() + von, vorn) != 0) {
            return false;
        }
        for (std::size_t i = vorn; i < anzahl; ++i) {
            const char soll = von + i == letzte ? static_cast<char>(nachkomma[letzte] - 1) : '9';
            if (stueck[i] != soll) {
                return false;
            }
        }
        return true;
    };
    bool gleich = true;
    bool eineDarunter = true;
    char puffer[4096];
    for (std::size_t von = 0; von < nachkomma.size() && (gleich || eineDarunter); von += sizeof puffer) {
        const std::size_t anzahl = std::min(nachkomma.size() - von, sizeof puffer);
        ziffern.Schreibe(puffer, anzahl);
        gleich = gleich && std::memcmp(puffer, nachkomma.data() + von, anzahl) == 0;
        eineDarunter = eineDarunter && darunterGleich(puffer, von, anzahl);
    }
    const std::uint64_t doppelterRest = 2 * ziffern.Rest();  // below 2^64: the remainder is below 2^63
    return doppelterRest < f.Nenner ? gleich : eineDarunter;
}

// From 38 fractional digits on, the interval is at most 10^-38 wide and
// holds at most one fraction with a 64-bit denominator. With t the first 38
// digits it lies in [t, t + 1) * 10^-38 when cut, and when rounded, reaching
// down by half a unit of the last digit, also in [t - 1, t) * 10^-38: each
// such window's only candidate is tried against the interval itself.
std::optional<TKleinerBruch> ImLangenIntervall(std::string_view nachkomma, TLesart lesart)
{
    const TU128 t = KandidatZiffern(nachkomma);
    const auto versuche = [&](TU128 fenster) -> std::optional<TKleinerBruch> {
        const std::optional<TKleinerBruch> kandidat = FensterKandidat(fenster);
        if (kandidat && LiegtImIntervall(*kandidat, nachkomma, lesart)) {
            return kandidat;
        }
        return std::nullopt;
    };
    std::optional<TKleinerBruch> bruch = versuche(t);
    if (!bruch && lesart == TLesart::Gerundet && t > 0) {
        bruch = versuche(t - 1);
    }
    return bruch;
}

}  // namespace

TBruch EinfachsterBruch(std::string_view text, TLesart lesart)
{
    // Moving the decimal sign scales the interval with the digits: "1,23e-5"
    // rounded is 0,0000123 rounded. Where the digits move past the comma the
    // scaled interval is wider than a unit, and the integer they make, which
    // lies in it, is the fraction with the smallest denominator there.
    std::string verschoben;
    const TNotation n = OhneExponent(LiesNotation(text), verschoben);
    if (n.Periode) {
        return DeziZuBruchGenau(text);
    }
    const std::optional<std::uint64_t> ganz = GanzteilWert(n.Ganzteil);
    if (!ganz) {
        ZahlZuGross();
    }
    // Only whole units matter to the denominator: the interval shifted by
    // the integer part holds fractions with the same denominators. Where the
    // digits are an integer, the interval holds it, and it is the answer.
    if (AlleNull(n.Nachkomma)) {
        return MitGanzteil(n.Negativ, *ganz, TKleinerBruch{0, 1});
    }
    // The sign mirrors the interval: the search is over the magnitude's
    // [|d| - 1/2 10^-k, |d| + 1/2 10^-k) or [|d|, |d| + 10^-k), so "-0,8"
    // rounded is (-0,85, -0,75].
    const std::optional<TKleinerBruch> bruch = n.Nachkomma.size() <= KurzeStellen
                                                   ? ImKurzenIntervall(n.Nachkomma, lesart)
                                                   : ImLangenIntervall(n.Nachkomma, lesart);
    if (!bruch) {
        checked::raiseOverflow();
    }
    return MitGanzteil(n.Negativ, *ganz, *bruch);
}

}  // namespace quotiva
