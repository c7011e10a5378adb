#pragma once

#include <compare>
#include <cstdint>
#include <utility>

// Unsigned 128-bit integers: the compiler's own where it has them, else a
// pair of 64-bit words with the few operations the searches among fractions
// use (+, -, *, / and % modulo 2^128, comparison). The one place that decides
// whether 128-bit integers are there: QUOTIVA_INT128 is defined exactly when
// TU128 is the compiler's type, and the fast paths that need a 128-bit
// product (reciprocal division, Montgomery's products) test it.
// QUOTIVA_PORTABLE_ARITHMETIC turns them all off, so that the portable path
// can be built and tested on any compiler.
//
// The platform's other decisions stand here too, each as a macro that is
// defined exactly when it holds:
//   QUOTIVA_UEBERLAUF_BUILTINS  the compiler's __builtin_*_overflow, which
//                               the checked arithmetic uses;
//   QUOTIVA_KLEIN_IN_64_BIT     a 128-bit product or remainder is a library
//                               call of many instructions while a 64-bit
//                               remainder is one (WebAssembly): there a
//                               divisor or modulus below 2^32 is served in
//                               64 bits instead.
#if defined(__SIZEOF_INT128__) && !defined(QUOTIVA_PORTABLE_ARITHMETIC)
#define QUOTIVA_INT128 1
#endif

#if (defined(__GNUC__) || defined(__clang__)) && !defined(QUOTIVA_PORTABLE_ARITHMETIC)
#define QUOTIVA_UEBERLAUF_BUILTINS 1
#endif

#if defined(QUOTIVA_INT128) && defined(__wasm__)
#define QUOTIVA_KLEIN_IN_64_BIT 1
#endif

namespace quotiva {

// The pair of words; always defined, so that tests can hold it against the
// compiler's type.
class TU128Paar {
public:
    // Implicit, as the compiler's 128-bit type converts from 64 bits.
    // cppcheck-suppress noExplicitConstructor
    constexpr TU128Paar(std::uint64_t wert = 0) : tief_(wert) {}  // NOLINT(google-explicit-constructor)

    std::uint64_t Hoch() const { return hoch_; }

    constexpr explicit operator std::uint64_t() const { return tief_; }

    friend constexpr bool operator==(TU128Paar a, TU128Paar b) { return a.hoch_ == b.hoch_ && a.tief_ == b.tief_; }
    friend constexpr std::strong_ordering operator<=>(TU128Paar a, TU128Paar b)
    {
        return a.hoch_ != b.hoch_ ? a.hoch_ <=> b.hoch_ : a.tief_ <=> b.tief_;
    }

    friend constexpr TU128Paar operator+(TU128Paar a, TU128Paar b)
    {
        TU128Paar r;
        r.tief_ = a.tief_ + b.tief_;
        r.hoch_ = a.hoch_ + b.hoch_ + (r.tief_ < a.tief_ ? 1U : 0U);
        return r;
    }

    friend constexpr TU128Paar operator-(TU128Paar a, TU128Paar b)
    {
        TU128Paar r;
        r.tief_ = a.tief_ - b.tief_;
        r.hoch_ = a.hoch_ - b.hoch_ - (a.tief_ < b.tief_ ? 1U : 0U);
        return r;
    }

    friend constexpr TU128Paar operator*(TU128Paar a, TU128Paar b)
    {
        TU128Paar r = Produkt(a.tief_, b.tief_);
        r.hoch_ += a.hoch_ * b.tief_ + a.tief_ * b.hoch_;
        return r;
    }

    friend constexpr TU128Paar operator/(TU128Paar a, TU128Paar b) { return Teile(a, b).first; }
    friend constexpr TU128Paar operator%(TU128Paar a, TU128Paar b) { return Teile(a, b).second; }

private:
    // The whole product of two 64-bit words, from their 32-bit halves.
    static constexpr TU128Paar Produkt(std::uint64_t a, std::uint64_t b)
    {
        constexpr std::uint64_t Maske = 0xFFFFFFFFU;
        const std::uint64_t aa = a & Maske;
        const std::uint64_t ah = a >> 32U;
        const std::uint64_t ba = b & Maske;
        const std::uint64_t bh = b >> 32U;
        const std::uint64_t tt = aa * ba;
        const std::uint64_t ht = ah * ba;
        const std::uint64_t th = aa * bh;
        const std::uint64_t hh = ah * bh;
        const std::uint64_t mitte = (tt >> 32U) + (ht & Maske) + (th & Maske);
        TU128Paar r;
        r.tief_ = (mitte << 32U) | (tt & Maske);
        r.hoch_ = hh + (ht >> 32U) + (th >> 32U) + (mitte >> 32U);
        return r;
    }

    // Quotient and remainder bit by bit; the divisor must not be 0.
    static constexpr std::pair<TU128Paar, TU128Paar> Teile(TU128Paar a, TU128Paar b)
    {
        if (a.hoch_ == 0 && b.hoch_ == 0) {
            return {TU128Paar(a.tief_ / b.tief_), TU128Paar(a.tief_ % b.tief_)};
        }
        TU128Paar quotient;
        TU128Paar r;
        for (int bit = 127; bit >= 0; --bit) {
            const bool oben = (r.hoch_ >> 63U) != 0;
            r.hoch_ = (r.hoch_ << 1U) | (r.tief_ >> 63U);
            r.tief_ = (r.tief_ << 1U) | (((bit >= 64 ? a.hoch_ >> (bit - 64) : a.tief_ >> bit)) & 1U);
            if (oben || !(r < b)) {
                r = r - b;
                if (bit >= 64) {
                    quotient.hoch_ |= std::uint64_t{1} << (bit - 64);
                } else {
                    quotient.tief_ |= std::uint64_t{1} << bit;
                }
            }
        }
        return {quotient, r};
    }

    std::uint64_t hoch_ = 0;
    std::uint64_t tief_ = 0;
};

#ifdef QUOTIVA_INT128
__extension__ using TU128 = unsigned __int128;
#else
using TU128 = TU128Paar;
#endif

// The inverse of an odd a modulo 2^64, by Newton's iteration: each step
// doubles the correct low bits, from 3 (a * a = 1 mod 8 for odd a) to 96.
constexpr std::uint64_t InversModulo2Hoch64(std::uint64_t a)
{
    std::uint64_t inverse = a;
    for (int i = 0; i < 5; ++i) {
        inverse *= 2 - a * inverse;
    }
    return inverse;
}

// 10^n for n <= 38.
constexpr TU128 ZehnHoch(int n)
{
    TU128 r = 1;
    for (int i = 0; i < n; ++i) {
        r = r * 10;
    }
    return r;
}

}  // namespace quotiva
