#include "core/zahlen/bruch.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "core/zahlen/checked.h"
#include "core/zahlen/exception.h"
#include "core/zahlen/fehlerfaelle.h"

namespace quotiva {

TBruch InitBruch(std::int64_t zaehler, std::int64_t nenner)
{
    if (nenner == 0) {
        NennerNull();
    }
    return TBruch{zaehler, nenner};
}

TBruch EinsBruch()
{
    return InitBruch(1, 1);
}

std::int64_t GanzzahlAnteil(TBruch b)
{
    return checked::div(b.Zaehler, b.Nenner);
}

std::int64_t RestAnteil(TBruch b)
{
    return checked::mod(b.Zaehler, b.Nenner);
}

std::int64_t Ggt(std::int64_t a, std::int64_t b)
{
    while (b != 0) {
        const std::int64_t r = checked::mod(a, b);
        a = b;
        b = r;
    }
    // Two's-complement negation, done unsigned so that -2^63 stays -2^63
    // without undefined behaviour.
    return a < 0 ? static_cast<std::int64_t>(0 - static_cast<std::uint64_t>(a)) : a;
}

std::uint64_t GgtDerBetraege(std::uint64_t a, std::uint64_t b)
{
    // Stein's algorithm: shifts and subtractions where Euclid divides, and a
    // division is among the slowest instructions (in WebAssembly still more).
    // The common factors 2 are set aside; then both stay odd, and the
    // difference of two odd numbers is even, its factors 2 none of the gcd's.
    if (a == 0 || b == 0) {
        return a | b;
    }
    const int zweier = std::countr_zero(a | b);
    a >>= static_cast<unsigned>(std::countr_zero(a));
    do {
        b >>= static_cast<unsigned>(std::countr_zero(b));
        if (a > b) {
            std::swap(a, b);
        }
        b -= a;
    } while (b != 0);
    return a << static_cast<unsigned>(zweier);
}

TBruch BruchGekuerzt(std::int64_t zaehler, std::int64_t nenner)
{
    if (nenner == 0) {
        NennerNull();
    }
    std::uint64_t z = checked::magnitude(zaehler);
    std::uint64_t n = checked::magnitude(nenner);
    const std::uint64_t g = GgtDerBetraege(z, n);
    z /= g;
    n /= g;
    // Magnitudes up to 2^63 - 1 fit either sign, 2^63 only a negative numerator.
    constexpr std::uint64_t Grenze = std::uint64_t{1} << 63U;
    const bool negativ = (zaehler < 0) != (nenner < 0) && z != 0;
    if (n >= Grenze || z > Grenze || (z == Grenze && !negativ)) {
        checked::raiseOverflow();
    }
    return TBruch{static_cast<std::int64_t>(negativ ? 0 - z : z), static_cast<std::int64_t>(n)};
}

TBruch Kuerzen(TBruch b)
{
    // The divisor is taken before the sign is moved, so the value that
    // cannot be negated still fails in the negation below.
    const std::uint64_t g = GgtDerBetraege(checked::magnitude(b.Zaehler), checked::magnitude(b.Nenner));
    if (b.Nenner < 0) {
        b.Nenner = checked::neg(b.Nenner);
        b.Zaehler = checked::neg(b.Zaehler);
    }
    // g is 0 only for 0/0; any other zero denominator is just as undefined.
    if (b.Nenner == 0) {
        checked::raiseDivByZero();
    }
    // g divides the denominator, now 0 < Nenner < 2^63: it fits.
    const auto teiler = static_cast<std::int64_t>(g);
    return TBruch{checked::div(b.Zaehler, teiler), checked::div(b.Nenner, teiler)};
}

TBruch Addiere(TBruch a, TBruch b)
{
    std::int64_t zaehler = 0;
    try {
        zaehler = checked::add(checked::mul(a.Zaehler, b.Nenner), checked::mul(b.Zaehler, a.Nenner));
    } catch (const EIntOverflow&) {
        UeberlaufImGesamtZaehler();
    }
    std::int64_t nenner = 0;
    try {
        nenner = checked::mul(a.Nenner, b.Nenner);
    } catch (const EIntOverflow&) {
        UeberlaufImGesamtNenner();
    }
    return Kuerzen(TBruch{zaehler, nenner});
}

}  // namespace quotiva
