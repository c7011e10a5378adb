/*
 * Writes a fraction's expansion in a chosen base, as one string or in pieces to a sink. The
 * lengths from LaengenInBasis are found first and decide how many digits are drawn and where "p"
 * goes. The text up to a given digit count comes from one shared helper, which both forms use. A
 * digit source only moves forward, so whoever starts a new one begins again at the first
 * fractional digit.
 */
#include "core/schreiben/inbasis.h"

#include <algorithm>

#include "core/perioden/laengeninbasis.h"
#include "core/zahlen/pruefebasis.h"
#include "core/schreiben/basisziffern.h"
#include "core/schreiben/schreibweise.h"
#include "core/schreiben/zahlinbasis.h"
#include "core/zahlen/checked.h"
#include "core/zahlen/fehlerfaelle.h"

namespace quotiva {
namespace {

std::string GanzInBasis(std::uint64_t wert, std::uint64_t basis)
{
    return ZahlInBasis(wert, static_cast<int>(basis));
}

// Sign, integer part and the first `anzahl` fractional digits of b in the
// base, "p" before the period where it is reached.
std::string Anfang(TBruch b, int basis, const TBasisLaengen& l, std::uint64_t anzahl)
{
    // `l` must hold the lengths of this same b and base, because the place of "p" is taken from it
    // unchecked.
    const TBruch g = Kuerzen(b);
    const std::uint64_t betrag = checked::magnitude(g.Zaehler);
    const auto nenner = static_cast<std::uint64_t>(g.Nenner);
    std::string text = GanzteilInBasis(g, basis);
    anzahl = std::min(anzahl, l.Vorperiode + l.Periode);
    if (anzahl == 0) {
        return text;
    }
    TBasisZiffern ziffern(betrag % nenner, nenner, basis);
    const std::uint64_t vor = std::min(anzahl, l.Vorperiode);
    // One place is left for the comma. For 1/6 in base 10 the text "0" gives anfang 2 and a final
    // size of 5: comma at 1, "1" at 2, "p" at 3, "6" at 4.
    const std::size_t anfang = text.size() + 1;
    text.resize(checked::groesse(anfang + anzahl + (l.Periode > 0 && anzahl > vor ? 1 : 0)));
    text[anfang - 1] = ',';
    ziffern.Schreibe(text.data() + anfang, vor);
    if (anzahl > vor) {
        text[anfang + static_cast<std::size_t>(vor)] = 'p';  // vor < anzahl, which fit above
        ziffern.Schreibe(text.data() + anfang + vor + 1, anzahl - vor);
    }
    return text;
}

}  // namespace

std::string GanzteilInBasis(TBruch b, int basis)
{
    PruefeBasis(basis);
    const TBruch g = Kuerzen(b);
    return (g.Zaehler < 0 ? "-" : "") + GanzInBasis(checked::magnitude(g.Zaehler) / static_cast<std::uint64_t>(g.Nenner),
                                                    static_cast<std::uint64_t>(basis));
}

void SchreibeInBasis(TBruch b, int basis, const std::function<void(std::string_view)>& senke,
                     std::uint64_t maxPeriode)
{
    const TBasisLaengen l = LaengenInBasis(b, basis);
    // Checked before the first call of the sink, so a period that is too long leaves no partial
    // output.
    if (l.Periode > maxPeriode) {
        PeriodeUeberGrenze(maxPeriode);
    }
    const TBruch g = Kuerzen(b);
    const auto nenner = static_cast<std::uint64_t>(g.Nenner);
    std::string stueck = Anfang(b, basis, l, l.Vorperiode);
    if (l.Periode == 0) {
        senke(stueck);
        return;
    }
    // Without a pre-period the helper returned only the integer part, so the comma is still owed:
    // 1/3 in base 10 goes out as "0,p" and then "3".
    stueck += l.Vorperiode == 0 ? ",p" : "p";
    senke(stueck);
    // The period in pieces from where the pre-period ended.
    TBasisZiffern ziffern(checked::magnitude(g.Zaehler) % nenner, nenner, basis);
    std::string puffer(static_cast<std::size_t>(std::min<std::uint64_t>(l.Periode, 1U << 16U)), '\0');
    // This source is new and starts at the first fractional digit; without discarding the
    // pre-period, its digits would be repeated as part of the period.
    for (std::uint64_t i = 0; i < l.Vorperiode; ++i) {
        char verworfen = 0;
        ziffern.Schreibe(&verworfen, 1);
    }
    // A period of 100000 digits goes out as 65536 and then 34464, both through the same buffer.
    for (std::uint64_t rest = l.Periode; rest > 0;) {
        const std::uint64_t anzahl = std::min<std::uint64_t>(rest, puffer.size());
        ziffern.Schreibe(puffer.data(), anzahl);
        senke(std::string_view(puffer.data(), static_cast<std::size_t>(anzahl)));
        rest -= anzahl;
    }
}

std::string InBasisBis(TBruch b, int basis, std::uint64_t maxZiffern)
{
    const TBasisLaengen l = LaengenInBasis(b, basis);
    return Anfang(b, basis, l, maxZiffern) + (l.Vorperiode + l.Periode > maxZiffern ? "…" : "");
}

std::string InBasis(TBruch b, int basis)
{
    const TBasisLaengen l = LaengenInBasis(b, basis);
    if (l.Periode > MaxSchreibweisePeriode) {
        PeriodeUeberGrenze(MaxSchreibweisePeriode);
    }
    return Anfang(b, basis, l, l.Vorperiode + l.Periode);
}

}  // namespace quotiva
