#pragma once

#include <cstdint>

// Products modulo an odd m < 2^63 without dividing: numbers are kept as
// a * 2^64 mod m ("Montgomery form"), and a product of two such numbers is
// brought back into that form by one multiplication and a shift (REDC).
// Only where the compiler has 128-bit integers.
#if defined(__SIZEOF_INT128__) && !defined(QUOTIVA_PORTABLE_ARITHMETIC)
#define QUOTIVA_MONTGOMERY 1

namespace quotiva::ordnung {

class TMontgomery {
public:
    __extension__ using U128 = unsigned __int128;

    explicit TMontgomery(std::uint64_t m) : m_(m)
    {
        // m^-1 mod 2^64 by Newton's iteration: each step doubles the
        // correct low bits, from 3 bits (m * m = 1 mod 8 for odd m) to 96.
        std::uint64_t inverse = m;
        for (int i = 0; i < 5; ++i) {
            inverse *= 2 - m * inverse;
        }
        minusInverse_ = 0 - inverse;
        const auto r = static_cast<std::uint64_t>((U128{1} << 64U) % m);
        r2_ = static_cast<std::uint64_t>(static_cast<U128>(r) * r % m);
    }

    std::uint64_t Modul() const { return m_; }

    // a * 2^64 mod m for a < m, and back.
    std::uint64_t Hinein(std::uint64_t a) const { return Reduziere(static_cast<U128>(a) * r2_); }
    std::uint64_t Heraus(std::uint64_t a) const { return Reduziere(a); }

    // The product of two numbers in Montgomery form, in Montgomery form.
    std::uint64_t Mal(std::uint64_t a, std::uint64_t b) const { return Reduziere(static_cast<U128>(a) * b); }

private:
    // t * 2^-64 mod m for t < m * 2^64: adding the multiple of m that
    // clears the low 64 bits keeps the sum below 2^128 since m < 2^63.
    std::uint64_t Reduziere(U128 t) const
    {
        const std::uint64_t faktor = static_cast<std::uint64_t>(t) * minusInverse_;
        const auto r = static_cast<std::uint64_t>((t + static_cast<U128>(faktor) * m_) >> 64U);
        return r >= m_ ? r - m_ : r;
    }

    std::uint64_t m_;
    std::uint64_t minusInverse_;
    std::uint64_t r2_;  // 2^128 mod m
};

}  // namespace quotiva::ordnung

#endif
