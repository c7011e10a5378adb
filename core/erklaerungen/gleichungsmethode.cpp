#include "core/erklaerungen/gleichungsmethode.h"

#include <algorithm>

#include "core/erklaerungen/basissatz.h"
#include "core/erklaerungen/erklaerung.h"
#include "core/lesen/exponent.h"
#include "core/lesen/ausbasis.h"
#include "core/lesen/dezizubruchgenau.h"
#include "core/lesen/notation.h"
#include "core/schreiben/zahlinbasis.h"
#include "core/schreiben/ziffernquelle.h"
#include "core/zahlen/checked.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/minuszeichen.h"
#include "core/zahlen/pruefebasis.h"

namespace quotiva {
namespace {

constexpr std::string_view Minus = MinusZeichen;

// Digits as written, upper-case: "a" in base 16 is written "A".
std::string Gross(std::string_view ziffern)
{
    std::string text(ziffern.size(), '0');
    std::transform(ziffern.begin(), ziffern.end(), text.begin(),
                   [](char c) { return ZiffernZeichen(static_cast<std::uint64_t>(Ziffernwert(c))); });
    return text;
}

// Without leading zeros; "0" for none left.
std::string OhneNullen(std::string ziffern)
{
    const std::size_t erste = ziffern.find_first_not_of('0');
    ziffern.erase(0, std::min(erste, ziffern.size() - 1));
    return ziffern.empty() ? "0" : ziffern;
}

// a − b for digit strings in the base, a ≥ b, without leading zeros.
std::string Differenz(const std::string& a, const std::string& b, int basis)
{
    std::string d = a;
    int borgen = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::size_t stelle = a.size() - 1 - i;
        int wert = Ziffernwert(a[stelle]) - borgen - (i < b.size() ? Ziffernwert(b[b.size() - 1 - i]) : 0);
        borgen = wert < 0 ? 1 : 0;
        wert += borgen * basis;
        d[stelle] = ZiffernZeichen(static_cast<std::uint64_t>(wert));
    }
    return OhneNullen(std::move(d));
}

// The base's m-th power before x: "x", "10·x", …, "1000·x", then "10⁴·x",
// the exponent in the base ("10^1A·x" above base 10, without superscript letters).
std::string MalX(std::size_t m, int basis)
{
    if (m == 0) {
        return "x";
    }
    if (m <= 3) {
        return "1" + std::string(m, '0') + "·x";
    }
    const std::string hoch = ZahlInBasis(m, basis);
    return basis <= 10 ? "10" + Hochgestellt(std::string_view(hoch)) + "·x" : "10^" + hoch + "·x";
}

// The digits a notation stands for: its sign (U+2212 for a negative value,
// else nothing), its integer part without leading zeros, the pre-period and
// the period, upper-case.
struct TZiffern {
    std::string Vorzeichen;
    std::string Ganz;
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

    // The integer part of b^m x: the integer part followed by m digits.
    std::string Verschoben(std::size_t m) const
    {
        std::string wert = Ganz;
        for (std::size_t i = 1; i <= m; ++i) {
            wert += Ziffer(i);
        }
        return OhneNullen(std::move(wert));
    }

    // "10^m·x = <sign><integer part>,<digits up to position bis>…", with
    // `dezimalzeichen` for the comma.
    std::string Zeile(std::size_t m, std::size_t bis, char dezimalzeichen, int basis) const
    {
        std::string text = MalX(m, basis) + " = " + Vorzeichen + Verschoben(m);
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

// The value's forms that the last line names, each once: the fraction found,
// the same reduced, both in the base, and the value as the program prints a
// fraction.
std::string Kette(std::vector<std::string> formen, std::string_view vor)
{
    formen.erase(std::unique(formen.begin(), formen.end()), formen.end());
    std::string text;
    for (const std::string& f : formen) {
        text += (text.empty() ? "" : " = ") + std::string(vor) + f;
    }
    return text;
}

// The magnitude of b as a fraction (a whole number without "/1"), in the base.
std::string Betrag(TBruch b, int basis)
{
    return ZahlInBasis(checked::magnitude(b.Zaehler), basis) +
           (b.Nenner == 1 ? "" : "/" + ZahlInBasis(static_cast<std::uint64_t>(b.Nenner), basis));
}

// The sentence in place of the lines for digits too many to write out.
std::string ZuLang(std::string_view was, std::size_t stellen)
{
    return std::string(was) + " hat " + Gruppiert(stellen) + " Stellen, mehr als die " +
           Gruppiert(MaxGleichungsStellen) + ", die die Gleichungsmethode ausschreibt.";
}

}  // namespace

std::vector<std::string> Gleichungsmethode(std::string_view notation, char dezimalzeichen, int basis)
{
    PruefeDezimalzeichen(dezimalzeichen);
    PruefeBasis(basis);
    // Its errors, and the reduced value the lines end in.
    const TBruch ergebnis = basis == 10 ? DeziZuBruchGenau(notation) : AusBasis(notation, basis);
    std::string verschoben;  // an exponent's digits moved
    const TNotation n =
        OhneExponent(basis == 10 ? LiesNotation(notation) : NotationInBasis(notation, basis), verschoben);
    // A negative value is worked with as it is, every side of every line
    // negative, so that the lines lead to the answer they end in.
    const std::string vz = ergebnis.Zaehler < 0 ? std::string(Minus) : std::string();
    // Told before the digits are copied: a line may hold millions of them,
    // and leading zeros too.
    const std::size_t v = n.Nachkomma.size();
    const std::size_t k = n.Periode.value_or("").size();
    if (k > MaxGleichungsStellen) {
        return {ZuLang("Die Periode", k)};
    }
    if (v > MaxGleichungsStellen) {
        return {ZuLang(k == 0 ? "Der Nachkommateil" : "Die Vorperiode", v)};
    }
    const std::string_view ganz = n.Ganzteil.substr(std::min(n.Ganzteil.find_first_not_of('0'), n.Ganzteil.size()));
    const TZiffern z{vz, OhneNullen(Gross(ganz)), Gross(n.Nachkomma), Gross(n.Periode.value_or(""))};
    const std::string gekuerzt = Betrag(ergebnis, basis);
    const std::string dezimal = Betrag(ergebnis, 10);
    std::vector<std::string> zeilen;

    if (k == 0) {
        zeilen.push_back(z.Zeile(0, 0, dezimalzeichen, basis));
        // Without fractional digits the first line is already the answer.
        if (v > 0) {
            // Shifted past the last digit, the value is an integer.
            zeilen.push_back(z.Zeile(v, 0, dezimalzeichen, basis));
            zeilen.push_back("x = " + Kette({z.Verschoben(v) + "/1" + std::string(v, '0'), gekuerzt, dezimal}, vz));
        } else {
            zeilen.back() = "x = " + Kette({z.Verschoben(0), gekuerzt, dezimal}, vz);
        }
    } else {
        // Shifted by v and by v + k digits, the repeating tails line up, and
        // their difference is an integer: b^(v+k) − b^v is k highest digits
        // followed by v zeros.
        const std::size_t bis = v + k + 3;
        zeilen.push_back(z.Zeile(0, bis, dezimalzeichen, basis));
        if (v > 0) {
            zeilen.push_back(z.Zeile(v, bis, dezimalzeichen, basis));
        }
        zeilen.push_back(z.Zeile(v + k, bis, dezimalzeichen, basis));
        const std::string a = z.Verschoben(v + k);
        const std::string b = z.Verschoben(v);
        const std::string nenner =
            std::string(k, ZiffernZeichen(static_cast<std::uint64_t>(basis - 1))) + std::string(v, '0');
        const std::string differenz = Differenz(a, b, basis);
        // Negative: −a − (−b), written −a + b.
        zeilen.push_back(MalX(v + k, basis) + " " + std::string(Minus) + " " + MalX(v, basis) + " = " + vz + a + " " +
                         (vz.empty() ? std::string(Minus) : std::string("+")) + " " + b);
        zeilen.push_back(nenner + "·x = " + vz + differenz);
        zeilen.push_back("x = " + Kette({differenz + "/" + nenner, gekuerzt, dezimal}, vz));
    }
    if (basis != 10) {
        zeilen.insert(zeilen.begin(), BasisSatz(basis) + (gekuerzt == dezimal ? "" : " Nach dem letzten „=“ steht der Wert zur Basis 10."));
    }
    return zeilen;
}

}  // namespace quotiva
