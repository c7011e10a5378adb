#include "core/erklaerungen/gleichungsmethode.h"

#include <algorithm>

#include "core/zahlen/checked.h"
#include "core/lesen/dezimalteile.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/lesen/dezizubruch.h"
#include "core/erklaerungen/erklaerung.h"
#include "core/zahlen/textzuint64.h"
#include "core/zahlen/u128.h"
#include "core/zahlen/minuszeichen.h"

namespace quotiva {
namespace {

constexpr std::string_view Minus = MinusZeichen;

std::string Dezimal(TU128 x)
{
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<std::uint64_t>(x % 10)));
        x = x / 10;
    } while (x != 0);
    return s;
}

// 10^m before x: "x", "10·x", …, "1000·x", then "10⁴·x".
std::string MalX(std::size_t m)
{
    if (m == 0) {
        return "x";
    }
    if (m <= 3) {
        return "1" + std::string(m, '0') + "·x";
    }
    return "10" + Hochgestellt(m) + "·x";
}

// The digits a notation stands for: magnitude of the integer part, the
// pre-period and the period, as DeziZuBruch reads them.
struct TZiffern {
    bool Negativ = false;
    std::uint64_t Ganz = 0;
    std::string Vorperiode;
    std::string Periode;

    // The i-th fractional digit (1 is the first after the comma).
    char Ziffer(std::size_t i) const
    {
        if (i <= Vorperiode.size()) {
            return Vorperiode[i - 1];
        }
        if (Periode.empty()) {
            return '0';
        }
        return Periode[(i - Vorperiode.size() - 1) % Periode.size()];
    }

    // 10^m x, its integer part exact: the integer part followed by m digits.
    TU128 Verschoben(std::size_t m) const
    {
        TU128 wert = Ganz;
        for (std::size_t i = 1; i <= m; ++i) {
            wert = wert * 10 + TU128(static_cast<std::uint64_t>(Ziffer(i) - '0'));
        }
        return wert;
    }

    // "10^m·x = <integer part>,<digits up to position bis>…", with
    // `dezimalzeichen` for the comma.
    std::string Zeile(std::size_t m, std::size_t bis, char dezimalzeichen) const
    {
        std::string text = MalX(m) + " = " + Dezimal(Verschoben(m));
        if (Periode.empty()) {
            if (m < Vorperiode.size()) {
                text += dezimalzeichen + Vorperiode.substr(m);
            }
            return text;
        }
        text += dezimalzeichen;
        for (std::size_t i = m + 1; i <= std::max(bis, m + 3); ++i) {
            text += Ziffer(i);
        }
        return text + "…";
    }
};

TZiffern ZiffernVon(std::string_view notation)
{
    const TDezimalteile t = TeileDezimalzahl(notation);
    TZiffern z;
    z.Negativ = t.Negativ;
    std::int64_t ganz = 0;
    std::int32_t position = 0;
    if (!t.Ganzteil.empty() && TextZuInt64(t.Ganzteil, ganz, position)) {
        z.Ganz = checked::magnitude(ganz);
    }
    z.Vorperiode = std::string(t.Vorperiode.value_or(std::string_view()));
    z.Periode = std::string(t.Periode.value_or(std::string_view()));
    return z;
}

std::string Bruch(TU128 zaehler, TU128 nenner)
{
    return Dezimal(zaehler) + "/" + Dezimal(nenner);
}

// "x = 15/90 = 1/6": the fraction found, and reduced where it is not already.
std::string Loesung(const std::string& bruch, const std::string& gekuerzt)
{
    return "x = " + bruch + (bruch == gekuerzt ? "" : " = " + gekuerzt);
}

}  // namespace

std::vector<std::string> Gleichungsmethode(std::string_view notation, char dezimalzeichen)
{
    PruefeDezimalzeichen(dezimalzeichen);
    // Its errors, and the reduced value the lines end in.
    const TBruch ergebnis = DeziZuBruch(notation);
    const TZiffern z = ZiffernVon(notation);
    // A whole number is written as one, not over 1.
    const std::string gekuerzt = std::to_string(checked::magnitude(ergebnis.Zaehler)) +
                                 (ergebnis.Nenner == 1 ? "" : "/" + std::to_string(ergebnis.Nenner));
    const std::size_t v = z.Vorperiode.size();
    const std::size_t k = z.Periode.size();
    std::vector<std::string> zeilen;

    if (k == 0) {
        // Shifted past the last digit, the value is an integer.
        const TU128 zaehler = z.Verschoben(v);
        TU128 nenner = 1;
        for (std::size_t i = 0; i < v; ++i) {
            nenner = nenner * 10;
        }
        zeilen.push_back(z.Zeile(0, 0, dezimalzeichen));
        // Without fractional digits the first line is already the answer.
        if (v > 0) {
            zeilen.push_back(z.Zeile(v, 0, dezimalzeichen));
            zeilen.push_back(Loesung(Bruch(zaehler, nenner), gekuerzt));
        }
    } else {
        // Shifted by v and by v + k digits, the repeating tails line up, and
        // their difference is an integer.
        const std::size_t bis = v + k + 3;
        zeilen.push_back(z.Zeile(0, bis, dezimalzeichen));
        if (v > 0) {
            zeilen.push_back(z.Zeile(v, bis, dezimalzeichen));
        }
        zeilen.push_back(z.Zeile(v + k, bis, dezimalzeichen));
        const TU128 a = z.Verschoben(v + k);
        const TU128 b = z.Verschoben(v);
        TU128 nenner = 1;
        TU128 zehnHochV = 1;
        for (std::size_t i = 0; i < v + k; ++i) {
            nenner = nenner * 10;
            zehnHochV = i < v ? zehnHochV * 10 : zehnHochV;
        }
        nenner = nenner - zehnHochV;
        zeilen.push_back(MalX(v + k) + " " + std::string(Minus) + " " + MalX(v) + " = " + Dezimal(a) + " " +
                         std::string(Minus) + " " + Dezimal(b));
        zeilen.push_back(Dezimal(nenner) + "·x = " + Dezimal(a - b));
        zeilen.push_back(Loesung(Bruch(a - b, nenner), gekuerzt));
    }
    if (ergebnis.Zaehler < 0) {
        zeilen.push_back(std::string(Minus) + "x = " + std::string(Minus) + gekuerzt);
    }
    return zeilen;
}

}  // namespace quotiva
