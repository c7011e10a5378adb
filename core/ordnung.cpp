#include "core/ordnung.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <numeric>

namespace quotiva::ordnung {

std::uint64_t MulMod(std::uint64_t a, std::uint64_t b, std::uint64_t m)
{
#if defined(__SIZEOF_INT128__) && !defined(QUOTIVA_PORTABLE_ARITHMETIC)
    __extension__ using U128 = unsigned __int128;
    return static_cast<std::uint64_t>(static_cast<U128>(a) * b % m);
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

std::uint64_t PowMod(std::uint64_t b, std::uint64_t e, std::uint64_t m)
{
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
    constexpr std::uint64_t basen[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    // The loop answers from its middle; a search algorithm would hide that.
    for (const std::uint64_t p : basen) {
        // cppcheck-suppress useStlAlgorithm
        if (n % p == 0) {
            return n == p;
        }
    }
    std::uint64_t d = n - 1;
    int s = 0;
    while ((d & 1U) == 0) {
        d >>= 1U;
        ++s;
    }
    // These twelve bases decide primality for every n below 3.3 * 10^24.
    for (const std::uint64_t a : basen) {
        std::uint64_t x = PowMod(a, d, n);
        if (x == 1 || x == n - 1) {
            continue;
        }
        bool zeuge = true;
        for (int i = 1; i < s && zeuge; ++i) {
            x = MulMod(x, x, n);
            zeuge = x != n - 1;
        }
        if (zeuge) {
            return false;
        }
    }
    return true;
}

namespace {

// A non-trivial factor of the odd composite n by Pollard–Brent rho.
std::uint64_t RhoFaktor(std::uint64_t n)
{
    for (std::uint64_t c = 1;; ++c) {
        const auto f = [&](std::uint64_t x) { return (MulMod(x, x, n) + c) % n; };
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
                    q = MulMod(q, x > y ? x - y : y - x, n);
                }
                g = std::gcd(q, n);
            }
        }
        if (g == n) {
            // The batch overshot: retrace it one step at a time.
            do {
                ys = f(ys);
                g = std::gcd(x > ys ? x - ys : ys - x, n);
            } while (g == 1);
        }
        if (g != n) {
            return g;
        }
    }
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

void Zerlege(std::uint64_t n, std::map<std::uint64_t, int>& faktoren)
{
    if (n == 1) {
        return;
    }
    if (IstPrim(n)) {
        ++faktoren[n];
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

Faktoren Faktorisiere(std::uint64_t n)
{
    std::map<std::uint64_t, int> faktoren;
    // Small primes by trial division; rho is for what remains.
    for (std::uint64_t p = 2; p < 1000 && p * p <= n; p += (p == 2 ? 1 : 2)) {
        while (n % p == 0) {
            ++faktoren[p];
            n /= p;
        }
    }
    Zerlege(n, faktoren);
    return {faktoren.begin(), faktoren.end()};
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
        lambda = std::lcm(lambda, lp);
    }
    return lambda;
}

std::uint64_t OrdnungVon10(std::uint64_t m)
{
    return OrdnungVon10(m, Faktorisiere(m));
}

std::uint64_t OrdnungVon10(std::uint64_t m, const Faktoren& faktorenVonM)
{
    // The order divides lambda(m): divide out each prime of lambda while 10
    // to the reduced power stays 1.
    const std::uint64_t lambda = Carmichael(faktorenVonM);
    std::uint64_t ordnung = lambda;
    for (const auto& [q, e] : Faktorisiere(lambda)) {
        for (int i = 0; i < e && PowMod(10, ordnung / q, m) == 1; ++i) {
            ordnung /= q;
        }
    }
    return ordnung;
}

}  // namespace quotiva::ordnung
