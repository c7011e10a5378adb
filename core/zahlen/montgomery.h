#pragma once

#include <cstdint>

#include "core/zahlen/u128.h"

// Products modulo an odd m < 2^63 without dividing: numbers are kept as
// a * 2^64 mod m ("Montgomery form"), and a product of two such numbers is
// brought back into that form by one multiplication and a shift (REDC).
// Only where the compiler has 128-bit integers.
#ifdef QUOTIVA_INT128

namespace quotiva::ordnung {

class TMontgomery {
public:
    explicit TMontgomery(std::uint64_t m) : m_(m), minusInverse_(0 - InversModulo2Hoch64(m))
    {
        const auto r = static_cast<std::uint64_t>((TU128{1} << 64U) % m);
        r2_ = static_cast<std::uint64_t>(static_cast<TU128>(r) * r % m);
    }

    std::uint64_t Modul() const { return m_; }

    // a * 2^64 mod m for a < m, and back.
    std::uint64_t Hinein(std::uint64_t a) const { return Reduziere(static_cast<TU128>(a) * r2_); }
    std::uint64_t Heraus(std::uint64_t a) const { return Reduziere(a); }

    // The product of two numbers in Montgomery form, in Montgomery form.
    std::uint64_t Mal(std::uint64_t a, std::uint64_t b) const { return Reduziere(static_cast<TU128>(a) * b); }

private:
    // t * 2^-64 mod m for t < m * 2^64: adding the multiple of m that
    // clears the low 64 bits keeps the sum below 2^128 since m < 2^63.
    std::uint64_t Reduziere(TU128 t) const
    {
        const std::uint64_t faktor = static_cast<std::uint64_t>(t) * minusInverse_;
        const auto r = static_cast<std::uint64_t>((t + static_cast<TU128>(faktor) * m_) >> 64U);
        return r >= m_ ? r - m_ : r;
    }

    std::uint64_t m_;
    std::uint64_t minusInverse_;
    std::uint64_t r2_;  // 2^128 mod m
};

}  // namespace quotiva::ordnung

#endif
