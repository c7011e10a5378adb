#include "core/zahlen/bruchrechnung.h"

#include <cstdint>

#include "core/zahlen/checked.h"
#include "core/zahlen/u128.h"

namespace quotiva {
namespace {

constexpr std::uint64_t Betrag63 = std::uint64_t{1} << 63U;

// A fraction with its numerator as sign and 128-bit magnitude.
struct TGross {
    bool Negativ = false;
    TU128 Zaehler = 0;
    TU128 Nenner = 1;
};

TU128 Ggt128(TU128 a, TU128 b)
{
    while (b != 0) {
        const TU128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

TGross Gross(TBruch b)
{
    return {b.Zaehler < 0, TU128(checked::magnitude(b.Zaehler)), TU128(static_cast<std::uint64_t>(b.Nenner))};
}

// The value reduced, or EIntOverflow where it does not fit.
TBruch Klein(TGross g)
{
    const TU128 teiler = Ggt128(g.Zaehler, g.Nenner);
    if (teiler > 1) {
        g.Zaehler = g.Zaehler / teiler;
        g.Nenner = g.Nenner / teiler;
    }
    if (g.Zaehler == 0) {
        return {0, 1};
    }
    const TU128 grenze(g.Negativ ? Betrag63 : Betrag63 - 1);
    if (g.Zaehler > grenze || g.Nenner > TU128(Betrag63 - 1)) {
        checked::raiseOverflow();
    }
    const auto z = static_cast<std::uint64_t>(g.Zaehler);
    // Conversion of an out-of-range unsigned value is modular since C++20.
    return {static_cast<std::int64_t>(g.Negativ ? 0 - z : z), static_cast<std::int64_t>(static_cast<std::uint64_t>(g.Nenner))};
}

// a + b with b's sign given: both magnitudes over the least common
// denominator stay below 2^126, their sum below 2^127.
TBruch Addiere128(TBruch a, TBruch b, bool bNegativ)
{
    const TGross x = Gross(a);
    TGross y = Gross(b);
    y.Negativ = bNegativ;
    const TU128 teiler = Ggt128(x.Nenner, y.Nenner);
    const TU128 links = x.Zaehler * (y.Nenner / teiler);
    const TU128 rechts = y.Zaehler * (x.Nenner / teiler);
    TGross s;
    s.Nenner = x.Nenner * (y.Nenner / teiler);
    if (x.Negativ == y.Negativ) {
        s.Negativ = x.Negativ;
        s.Zaehler = links + rechts;
    } else if (links >= rechts) {
        s.Negativ = x.Negativ;
        s.Zaehler = links - rechts;
    } else {
        s.Negativ = y.Negativ;
        s.Zaehler = rechts - links;
    }
    return Klein(s);
}

// a * b, each numerator cancelled against the other's denominator first:
// the product is then in lowest terms.
TBruch Multipliziere128(TGross x, TGross y)
{
    const TU128 t1 = Ggt128(x.Zaehler, y.Nenner);
    const TU128 t2 = Ggt128(y.Zaehler, x.Nenner);
    TGross p;
    p.Negativ = x.Negativ != y.Negativ;
    p.Zaehler = (x.Zaehler / t1) * (y.Zaehler / t2);
    p.Nenner = (x.Nenner / t2) * (y.Nenner / t1);
    return Klein(p);
}

}  // namespace

TBruch Summe(TBruch a, TBruch b)
{
    return Addiere128(a, b, b.Zaehler < 0);
}

TBruch Differenz(TBruch a, TBruch b)
{
    return Addiere128(a, b, b.Zaehler > 0);
}

TBruch Produkt(TBruch a, TBruch b)
{
    if (a.Zaehler == 0 || b.Zaehler == 0) {
        return {0, 1};
    }
    return Multipliziere128(Gross(a), Gross(b));
}

TBruch Quotient(TBruch a, TBruch b)
{
    if (b.Zaehler == 0) {
        checked::raiseDivByZero();
    }
    if (a.Zaehler == 0) {
        return {0, 1};
    }
    const TGross y = Gross(b);
    return Multipliziere128(Gross(a), TGross{y.Negativ, y.Nenner, y.Zaehler});
}

TBruch Gegenzahl(TBruch a)
{
    return {checked::neg(a.Zaehler), a.Nenner};
}

}  // namespace quotiva
