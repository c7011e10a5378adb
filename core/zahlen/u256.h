/*
 * Keeps a number as four words, least significant first, and builds sums, differences and products
 * from 64-bit steps that pass a carry or borrow upwards; results past 2^256 wrap. Division and
 * remainder run the same private long division, which itself relies on the comparison and the
 * subtraction, so a caller that needs both pays for it twice. No operator checks for overflow or
 * for a zero divisor.
 */
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <utility>

// Unsigned 256-bit integers, four 64-bit words, for the searches among
// fractions whose windows need more than 128 bits (digits of bases whose
// powers step over 2^126 to 2^128). Only what those searches use: +, -, *,
// / and % modulo 2^256, comparison.
namespace quotiva {

class TU256 {
public:
    // Implicit, as the compiler's integer types widen.
    // cppcheck-suppress noExplicitConstructor
    constexpr TU256(std::uint64_t wert = 0) : w_{wert, 0, 0, 0} {}  // NOLINT(google-explicit-constructor)

    // From its four 64-bit words, least significant first, and back.
    constexpr explicit TU256(const std::array<std::uint64_t, 4>& woerter) : w_(woerter) {}
    constexpr const std::array<std::uint64_t, 4>& Woerter() const { return w_; }

    // Keeps only the lowest word; Passt64 tells whether that loses anything.
    constexpr explicit operator std::uint64_t() const { return w_[0]; }

    constexpr bool Passt64() const { return w_[1] == 0 && w_[2] == 0 && w_[3] == 0; }

    friend constexpr bool operator==(const TU256& a, const TU256& b) { return a.w_ == b.w_; }
    friend constexpr std::strong_ordering operator<=>(const TU256& a, const TU256& b)
    {
        for (int i = 3; i >= 0; --i) {
            const auto k = static_cast<std::size_t>(i);
            if (a.w_[k] != b.w_[k]) {
                return a.w_[k] <=> b.w_[k];
            }
        }
        return std::strong_ordering::equal;
    }

    friend constexpr TU256 operator+(const TU256& a, const TU256& b)
    {
        TU256 r;
        std::uint64_t uebertrag = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::uint64_t s = a.w_[i] + b.w_[i];
            const std::uint64_t t = s + uebertrag;
            // At most one of the two tests holds: a sum that wrapped is at most 2^64 - 2, so
            // adding a carry of 1 cannot wrap it again.
            uebertrag = (s < a.w_[i] ? 1U : 0U) + (t < s ? 1U : 0U);
            r.w_[i] = t;
        }
        return r;
    }

    friend constexpr TU256 operator-(const TU256& a, const TU256& b)
    {
        TU256 r;
        std::uint64_t borgen = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const std::uint64_t d = a.w_[i] - b.w_[i];
            const std::uint64_t t = d - borgen;
            // Taking 1 from d underflows only when d is 0, that is when the two words are equal;
            // the first test is then false, so the borrow stays 0 or 1.
            borgen = (a.w_[i] < b.w_[i] ? 1U : 0U) + (d < borgen ? 1U : 0U);
            r.w_[i] = t;
        }
        return r;
    }

    // Schoolbook, in 32-bit halves so that no partial product leaves 64 bits.
    friend constexpr TU256 operator*(const TU256& a, const TU256& b)
    {
        std::array<std::uint64_t, 8> x{};
        std::array<std::uint64_t, 8> y{};
        for (std::size_t i = 0; i < 4; ++i) {
            x[2 * i] = a.w_[i] & 0xFFFFFFFFU;
            x[2 * i + 1] = a.w_[i] >> 32U;
            y[2 * i] = b.w_[i] & 0xFFFFFFFFU;
            y[2 * i + 1] = b.w_[i] >> 32U;
        }
        std::array<std::uint64_t, 8> z{};
        for (std::size_t i = 0; i < 8; ++i) {
            std::uint64_t uebertrag = 0;
            // Stops at the eighth half, since higher ones would be multiples of 2^256.
            for (std::size_t j = 0; i + j < 8; ++j) {
                // At most (2^32 - 1)^2 + 2 * (2^32 - 1) = 2^64 - 1, so the sum just fits.
                const std::uint64_t t = x[i] * y[j] + z[i + j] + uebertrag;
                z[i + j] = t & 0xFFFFFFFFU;
                uebertrag = t >> 32U;
            }
        }
        TU256 r;
        for (std::size_t i = 0; i < 4; ++i) {
            r.w_[i] = z[2 * i] | (z[2 * i + 1] << 32U);
        }
        return r;
    }

    friend constexpr TU256 operator/(const TU256& a, const TU256& b) { return Teile(a, b).first; }
    friend constexpr TU256 operator%(const TU256& a, const TU256& b) { return Teile(a, b).second; }

private:
    // Quotient and remainder bit by bit; the divisor must not be 0.
    static constexpr std::pair<TU256, TU256> Teile(const TU256& a, const TU256& b)
    {
        if (a.Passt64() && b.Passt64()) {
            return {TU256(a.w_[0] / b.w_[0]), TU256(a.w_[0] % b.w_[0])};
        }
        TU256 quotient;
        TU256 r;
        for (int bit = 255; bit >= 0; --bit) {
            const bool oben = (r.w_[3] >> 63U) != 0;
            // From the top down, so that each word takes its neighbour's top bit before that
            // neighbour is shifted.
            for (std::size_t i = 3; i > 0; --i) {
                r.w_[i] = (r.w_[i] << 1U) | (r.w_[i - 1] >> 63U);
            }
            // Bit 200 of the dividend is bit 8 of word 3.
            const auto wort = static_cast<std::size_t>(bit / 64);
            const auto stelle = static_cast<unsigned>(bit % 64);
            r.w_[0] = (r.w_[0] << 1U) | ((a.w_[wort] >> stelle) & 1U);
            // With a bit pushed out by the shift the remainder is really 2^256 + r, above any b;
            // the subtraction modulo 2^256 still gives the right value below b.
            if (oben || !(r < b)) {
                r = r - b;
                quotient.w_[wort] |= std::uint64_t{1} << stelle;
            }
        }
        return {quotient, r};
    }

    std::array<std::uint64_t, 4> w_;
};

}  // namespace quotiva
