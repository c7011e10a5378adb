#include "core/lesen/dezizubruch.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "core/lesen/dezimalteile.h"
#include "core/zahlen/checked.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/textzuint64.h"

namespace quotiva {
namespace {

// A digit group after the comma: the digits 0 to 9 and nothing else, so that
// blanks, signs and base prefixes cannot change its value.
bool ZiffernZuInt64(std::string_view ziffern, std::int64_t& wert)
{
    if (!std::all_of(ziffern.begin(), ziffern.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    std::int32_t position = 0;
    return TextZuInt64(ziffern, wert, position);
}

// The fractional part after the comma as a fraction, not yet reduced.
//
// Digits V before the mark and P after it (v and k of them) stand for
// x = 0,V PPP... Shifting by v + k digits and by v digits lines the repeating
// tails up: 10^(v+k) x = VP,PPP... and 10^v x = V,PPP..., so their
// difference (10^k - 1) 10^v x = VP - V is an integer and
// x = (VP - V) / (9...9 0...0) with k nines and v zeros. Without V this is
// P / 9...9, without a mark the digits over 10^L.
TBruch Bruchteil(std::string_view vorperiode, std::optional<std::string_view> mitPeriode)
{
    TBruch f = EinsBruch();
    if (!mitPeriode) {
        if (!ZiffernZuInt64('1' + std::string(vorperiode.size(), '0'), f.Nenner) ||
            !ZiffernZuInt64(vorperiode, f.Zaehler)) {
            NachkommaNichtLesbar();
        }
        return f;
    }
    const std::string_view periode = *mitPeriode;
    if (vorperiode.empty()) {
        if (!ZiffernZuInt64(periode, f.Zaehler)) {
            PeriodenZiffernNichtLesbar();
        }
        if (!ZiffernZuInt64(std::string(periode.size(), '9'), f.Nenner)) {
            NachkommaNichtLesbar();
        }
        return f;
    }
    std::int64_t a = 0;
    std::int64_t b = 0;
    if (!ZiffernZuInt64(std::string(vorperiode) + std::string(periode), a) || !ZiffernZuInt64(vorperiode, b)) {
        NachkommaNichtLesbar();
    }
    f.Zaehler = checked::sub(a, b);
    if (!ZiffernZuInt64(std::string(periode.size(), '9') + std::string(vorperiode.size(), '0'), f.Nenner)) {
        NachkommaNichtLesbar();
    }
    return f;
}

}  // namespace

TBruch DeziZuBruch(std::string_view text)
{
    const TDezimalteile t = TeileDezimalzahl(text);
    std::int64_t ganz = 0;
    std::int32_t position = 0;
    // An empty integer part before the decimal sign is 0 (",5").
    if (!(t.Vorperiode && t.Ganzteil.empty()) && !TextZuInt64(t.Ganzteil, ganz, position)) {
        GanzteilNichtLesbar();
    }
    if (!t.Vorperiode) {
        return TBruch{ganz, 1};
    }
    // Reduced first, the fraction part adds to the integer part without a
    // spurious overflow: I + a/d with gcd(a, d) = 1 is already in lowest terms.
    TBruch f = Kuerzen(Bruchteil(*t.Vorperiode, t.Periode));
    if (t.Negativ) {
        f.Zaehler = checked::neg(f.Zaehler);
    }
    return Kuerzen(Addiere(InitBruch(ganz, 1), f));
}

}  // namespace quotiva
