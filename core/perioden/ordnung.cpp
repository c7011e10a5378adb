#include "core/perioden/ordnung.h"

#include "core/zahlen/bruch.h"
#include "core/zahlen/montgomery.h"
#include "core/zahlen/teilen.h"
#include "core/zahlen/u128.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

namespace quotiva::ordnung {

std::uint64_t MulMod(std::uint64_t a, std::uint64_t b, std::uint64_t m)
{
#ifdef QUOTIVA_INT128
    return static_cast<std::uint64_t>(static_cast<TU128>(a) * b % m);
#else
    // Double and add: with m < 2^63 no sum below reaches 2^64.
    std::uint64_t ergebnis = 0;
    a %= m;
    while (b != 0) {
        if ((b & 1U) != 0) {
            ergebnis += a;
            if (ergebnis >= m) {
                ergebnis -= m;
            }
        }
        a += a;
        if (a >= m) {
            a -= m;
        }
        b >>= 1U;
    }
    return ergebnis;
#endif
}

namespace {

// Arithmetic modulo m in the plain form, with the interface of TMontgomery;
// numbers put in are below m.
class TEinfach {
public:
    explicit TEinfach(std::uint64_t m) : m_(m) {}
    std::uint64_t Modul() const { return m_; }
    std::uint64_t Hinein(std::uint64_t a) const { return a; }
    std::uint64_t Heraus(std::uint64_t a) const { return a; }
    std::uint64_t Mal(std::uint64_t a, std::uint64_t b) const { return MulMod(a, b, m_); }

private:
    std::uint64_t m_;
};

// The plain form for m < 2^32, where a product of two remainders stays
// below 2^64 and its quotient below 2^32: divided without a division.
class TKlein : public TEinfach {
public:
    explicit TKlein(std::uint64_t m) : TEinfach(m), kehrwert_(1.0 / static_cast<double>(m)) {}
    std::uint64_t Mal(std::uint64_t a, std::uint64_t b) const
    {
        std::uint64_t rest = 0;
        teilen::TeileKlein(a * b, Modul(), kehrwert_, rest);
        return rest;
    }

private:
    double kehrwert_;
};

// What the factorisation and the order compute with; their moduli are odd.
#ifdef QUOTIVA_INT128
using TRechner = TMontgomery;
#else
using TRechner = TEinfach;
#endif

// Calls `rechnung` with the calculator for the odd modulus m. In
// WebAssembly a 128-bit product or remainder is a library call of many
// instructions, while a 64-bit remainder is one: there a modulus below 2^32
// is served by one multiplication and one remainder instead of Montgomery's
// 128-bit products, which also saves its two 128-bit remainders to set up.
template <class F>
decltype(auto) MitRechner(std::uint64_t m, F&& rechnung)
{
#ifdef QUOTIVA_KLEIN_IN_64_BIT
    if (m <= UINT32_MAX) {
        return rechnung(TKlein(m));
    }
#endif
    return rechnung(TRechner(m));
}

// b^e in the form of `r`, for b already in that form.
template <class Rechner>
std::uint64_t Potenz(const Rechner& r, std::uint64_t b, std::uint64_t e)
{
    std::uint64_t ergebnis = r.Hinein(1 % r.Modul());
    while (e != 0) {
        if ((e & 1U) != 0) {
            ergebnis = r.Mal(ergebnis, b);
        }
        b = r.Mal(b, b);
        e >>= 1U;
    }
    return ergebnis;
}

}  // namespace

std::uint64_t PowMod(std::uint64_t b, std::uint64_t e, std::uint64_t m)
{
    if (m % 2 == 1) {
        return MitRechner(m, [&](const auto& r) { return r.Heraus(Potenz(r, r.Hinein(b % m), e)); });
    }
    std::uint64_t ergebnis = 1 % m;
    b %= m;
    while (e != 0) {
        if ((e & 1U) != 0) {
            ergebnis = MulMod(ergebnis, b, m);
        }
        b = MulMod(b, b, m);
        e >>= 1U;
    }
    return ergebnis;
}

bool IstPrim(std::uint64_t n)
{
    if (n < 2) {
        return false;
    }
    constexpr std::uint64_t kleine[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    // The loop answers from its middle; a search algorithm would hide that.
    for (const std::uint64_t p : kleine) {
        // cppcheck-suppress useStlAlgorithm
        if (n % p == 0) {
            return n == p;
        }
    }
    // Bases that decide primality for every n below 2^64 (Jim Sinclair's
    // set, checked against all strong pseudoprimes to base 2), and below
    // 4759123141 the first three alone suffice (Jaeschke).
    constexpr std::uint64_t alleBasen[] = {2, 325, 9375, 28178, 450775, 9780504, 1795265022};
    constexpr std::uint64_t kleineBasen[] = {2, 7, 61};
    const std::span<const std::uint64_t> basen =
        n < 4759123141ULL ? std::span<const std::uint64_t>(kleineBasen) : std::span<const std::uint64_t>(alleBasen);
    std::uint64_t d = n - 1;
    int s = 0;
    while ((d & 1U) == 0) {
        d >>= 1U;
        ++s;
    }
    // n is odd here; 1 and n - 1 are compared in the calculator's form.
    return MitRechner(n, [&](const auto& r) {
        const std::uint64_t eins = r.Hinein(1);
        const std::uint64_t minusEins = r.Hinein(n - 1);
        for (const std::uint64_t basis : basen) {
            const std::uint64_t a = basis % n;
            if (a == 0) {
                continue;  // a multiple of n says nothing about n
            }
            std::uint64_t x = Potenz(r, r.Hinein(a), d);
            if (x == eins || x == minusEins) {
                continue;
            }
            bool zeuge = true;
            for (int i = 1; i < s && zeuge; ++i) {
                x = r.Mal(x, x);
                zeuge = x != minusEins;
            }
            if (zeuge) {
                return false;
            }
        }
        return true;
    });
}

namespace {

// A non-trivial factor of the odd composite n by Pollard–Brent rho. The walk
// x -> x^2 + c runs in the calculator's form: that is another pseudo-random
// map, and its differences differ from the plain ones by a unit, so the
// common divisors with n are the same.
template <class Rechner>
std::uint64_t RhoFaktor(const Rechner& rechner, std::uint64_t n)
{
    for (std::uint64_t c = 1;; ++c) {
        const auto f = [&](std::uint64_t x) {
            const std::uint64_t quadrat = rechner.Mal(x, x);
            return quadrat >= n - c ? quadrat - (n - c) : quadrat + c;  // (x^2 + c) mod n without overflow
        };
        std::uint64_t y = 2;
        std::uint64_t x = y;
        std::uint64_t ys = y;
        std::uint64_t g = 1;
        std::uint64_t q = 1;
        constexpr std::uint64_t stapel = 128;  // differences multiplied before each gcd
        for (std::uint64_t r = 1; g == 1; r <<= 1U) {
            x = y;
            for (std::uint64_t i = 0; i < r; ++i) {
                y = f(y);
            }
            for (std::uint64_t k = 0; k < r && g == 1; k += stapel) {
                ys = y;
                for (std::uint64_t i = 0; i < std::min(stapel, r - k); ++i) {
                    y = f(y);
                    q = rechner.Mal(q, x > y ? x - y : y - x);
                }
                g = GgtDerBetraege(q, n);
            }
        }
        if (g == n) {
            // The batch overshot: retrace it one step at a time.
            do {
                ys = f(ys);
                g = GgtDerBetraege(x > ys ? x - ys : ys - x, n);
            } while (g == 1);
        }
        if (g != n) {
            return g;
        }
    }
}

std::uint64_t RhoFaktor(std::uint64_t n)
{
    return MitRechner(n, [n](const auto& rechner) { return RhoFaktor(rechner, n); });
}

// floor(sqrt(n)), exact for every 64-bit n.
std::uint64_t Wurzel(std::uint64_t n)
{
    auto w = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(n)));
    // The double may be off by one either way near 2^64.
    while (w > 0 && (w > UINT32_MAX || w * w > n)) {
        --w;
    }
    while (w + 1 <= UINT32_MAX && (w + 1) * (w + 1) <= n) {
        ++w;
    }
    return w;
}

// Multiplies the primes of n, which has no prime factor below 1000, into
// `faktoren`.
void Zerlege(std::uint64_t n, Faktoren& faktoren)
{
    if (n == 1) {
        return;
    }
    // Without a factor below 1000, anything below 1000^2 is prime.
    if (n < std::uint64_t{1000} * 1000 || IstPrim(n)) {
        faktoren.Mal(n, 1);
        return;
    }
    // Rho needs about sqrt(p) steps for the smallest prime p of n; a square
    // of a large prime is its slowest case and is split at once.
    const std::uint64_t wurzel = Wurzel(n);
    if (wurzel * wurzel == n) {
        Zerlege(wurzel, faktoren);
        Zerlege(wurzel, faktoren);
        return;
    }
    const std::uint64_t teiler = RhoFaktor(n);
    Zerlege(teiler, faktoren);
    Zerlege(n / teiler, faktoren);
}

}  // namespace

void Faktoren::Mal(std::uint64_t p, int e)
{
    value_type* stelle = f_.data();
    while (stelle != f_.data() + anzahl_ && stelle->first < p) {
        ++stelle;
    }
    if (stelle != f_.data() + anzahl_ && stelle->first == p) {
        stelle->second += e;
        return;
    }
    emplace_back(0, 0);  // room at the end, or std::out_of_range
    std::move_backward(stelle, f_.data() + anzahl_ - 1, f_.data() + anzahl_);
    *stelle = {p, e};
}

namespace {

// An odd prime below 1000 for trial division by multiplication: n is a
// multiple of p exactly when n * p^-1 mod 2^64 is at most (2^64 - 1) / p,
// and then that product is n / p.
struct TKleinePrimzahl {
    std::uint64_t p;
    std::uint64_t inverse;
    std::uint64_t grenze;
};

constexpr auto KleinePrimzahlen = [] {
    std::array<TKleinePrimzahl, 167> tabelle{};
    std::size_t anzahl = 0;
    for (std::uint64_t p = 3; p < 1000; p += 2) {
        bool prim = true;
        for (std::uint64_t t = 3; t * t <= p; t += 2) {
            prim = prim && p % t != 0;
        }
        if (prim) {
            tabelle[anzahl++] = {p, InversModulo2Hoch64(p), ~std::uint64_t{0} / p};
        }
    }
    return tabelle;
}();

}  // namespace

Faktoren Faktorisiere(std::uint64_t n)
{
    Faktoren faktoren;
    // Small primes by trial division, in ascending order; rho is for what remains.
    if (n != 0) {
        const int zweier = std::countr_zero(n);
        if (zweier > 0) {
            faktoren.emplace_back(2, zweier);
            n >>= static_cast<unsigned>(zweier);
        }
    }
    for (const TKleinePrimzahl& k : KleinePrimzahlen) {
        if (k.p * k.p > n) {
            break;
        }
        int e = 0;
        while (n * k.inverse <= k.grenze) {
            ++e;
            n *= k.inverse;
        }
        if (e > 0) {
            faktoren.emplace_back(k.p, e);
        }
    }
    Zerlege(n, faktoren);
    return faktoren;
}

std::uint64_t Carmichael(const Faktoren& faktorenVonM)
{
    // Every factor p^(e-1) (p - 1) is at most p^e, and their lcm at most m.
    std::uint64_t lambda = 1;
    for (const auto& [p, e] : faktorenVonM) {
        std::uint64_t lp = p - 1;
        for (int i = 1; i < e; ++i) {
            lp *= p;
        }
        lambda = lambda / GgtDerBetraege(lambda, lp) * lp;
    }
    return lambda;
}

namespace {

// The primes of Carmichael(faktorenVonM), each with its highest exponent in
// one p^(e-1) (p - 1): found from the numbers p - 1, each smaller than the
// lcm, so no factorisation of a number as large as m is needed twice.
Faktoren CarmichaelFaktoren(const Faktoren& faktorenVonM)
{
    Faktoren lambda;
    const auto hoechstens = [&lambda](std::uint64_t q, int e) {
        const auto da = std::find_if(lambda.begin(), lambda.end(), [q](const auto& f) { return f.first == q; });
        if (da == lambda.end()) {
            lambda.Mal(q, e);
        } else if (da->second < e) {
            lambda.Mal(q, e - da->second);
        }
    };
    for (const auto& [p, e] : faktorenVonM) {
        Faktoren teil = Faktorisiere(p - 1);
        if (e > 1) {
            teil.Mal(p, e - 1);
        }
        for (const auto& [q, f] : teil) {
            hoechstens(q, f);
        }
    }
    return lambda;
}

// The order n of b (in the form of `r`) modulo r.Modul(), a divisor of
// lambda: for each prime power q^e of lambda, y = b^(lambda / q^e) has the
// order n / gcd(n, lambda / q^e) = q^k, k the exponent of q in n, counted by
// raising y to q until it is 1. One full power per prime instead of one per
// exponent. A b that is no unit never reaches 1 and gets lambda, as the
// loops stop at e.
template <class Rechner>
std::uint64_t Ordnung(const Rechner& r, std::uint64_t b, std::uint64_t lambda, const Faktoren& lambdaFaktoren)
{
    const std::uint64_t eins = r.Hinein(1);
    std::uint64_t ordnung = 1;
    for (const auto& [q, e] : lambdaFaktoren) {
        std::uint64_t qe = 1;
        for (int i = 0; i < e; ++i) {
            qe *= q;  // a divisor of lambda: no overflow
        }
        std::uint64_t y = Potenz(r, b, lambda / qe);
        for (int k = 0; k < e && y != eins; ++k) {
            y = Potenz(r, y, q);
            ordnung *= q;
        }
    }
    return ordnung;
}

}  // namespace

std::uint64_t OrdnungVon(std::uint64_t basis, std::uint64_t m, const Faktoren& faktorenVonM)
{
    // For a power of 2 in m the factor counted in lambda is phi, a multiple
    // of lambda, which does as well.
    const std::uint64_t lambda = Carmichael(faktorenVonM);
    const Faktoren lambdaFaktoren = CarmichaelFaktoren(faktorenVonM);
    if (m % 2 == 0) {
        return Ordnung(TEinfach(m), basis % m, lambda, lambdaFaktoren);
    }
    return MitRechner(m, [&](const auto& r) { return Ordnung(r, r.Hinein(basis % m), lambda, lambdaFaktoren); });
}

std::uint64_t OrdnungVon(std::uint64_t basis, std::uint64_t m)
{
    return OrdnungVon(basis, m, Faktorisiere(m));
}

std::uint64_t KurzeOrdnung(std::uint64_t basis, std::uint64_t m, std::uint64_t hoechstens)
{
    if (m > UINT32_MAX) {
        return 0;
    }
    const TKlein rechner(m);
    const std::uint64_t b = basis % m;
    std::uint64_t x = b;
    for (std::uint64_t k = 1; k <= hoechstens; ++k) {
        if (x == 1) {
            return k;
        }
        x = rechner.Mal(x, b);
    }
    return 0;
}

}  // namespace quotiva::ordnung
