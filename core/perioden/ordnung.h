#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

// Number theory for the period length: the period of 1/m is the
// multiplicative order of 10 modulo m, found from the factorisation of m.
namespace quotiva::ordnung {

// The primes of a number with their exponents, smallest first. A 64-bit
// number has at most 15 distinct primes (the product of the first 16 passes
// 2^64), so they are held in place: a factorisation allocates nothing.
class Faktoren {
public:
    using value_type = std::pair<std::uint64_t, int>;

    const value_type* begin() const { return f_.data(); }
    const value_type* end() const { return f_.data() + anzahl_; }
    std::size_t size() const { return anzahl_; }
    bool empty() const { return anzahl_ == 0; }
    const value_type& operator[](std::size_t i) const { return f_.at(i); }

    // Appends p^e; p above every prime held so far. std::out_of_range past
    // 15 primes, which no 64-bit number has.
    void emplace_back(std::uint64_t p, int e)
    {
        f_.at(anzahl_) = {p, e};
        ++anzahl_;
    }

    // Multiplies in p^e, p prime, at its place in the order.
    void Mal(std::uint64_t p, int e);

private:
    std::array<value_type, 15> f_{};
    std::size_t anzahl_ = 0;
};

// a * b mod m for a, b < m < 2^63.
std::uint64_t MulMod(std::uint64_t a, std::uint64_t b, std::uint64_t m);

// b^e mod m for m < 2^63.
std::uint64_t PowMod(std::uint64_t b, std::uint64_t e, std::uint64_t m);

// Deterministic Miller–Rabin for every n < 2^63.
bool IstPrim(std::uint64_t n);

// The prime factors of n >= 1 with their exponents, smallest first.
Faktoren Faktorisiere(std::uint64_t n);

// Carmichael's lambda(m) from the factorisation of m: the least common
// multiple of p^(e-1) (p - 1) over the prime powers p^e of m (m odd), the
// exponent of the group of units modulo m. 1 for m = 1.
std::uint64_t Carmichael(const Faktoren& faktorenVonM);

// The multiplicative order of `basis` modulo m, for 1 < m < 2^63 coprime
// to the basis, m odd or even; the period of 1/m in that base.
std::uint64_t OrdnungVon(std::uint64_t basis, std::uint64_t m, const Faktoren& faktorenVonM);
std::uint64_t OrdnungVon(std::uint64_t basis, std::uint64_t m);

// The order of `basis` (2 to 36) modulo m when it is at most `hoechstens`,
// by stepping through the powers; 0 when it is longer, and for m >= 2^32,
// where no steps are taken. For 1 < m coprime to the basis. A short order is
// found this way in fewer operations than factorising m takes.
std::uint64_t KurzeOrdnung(std::uint64_t basis, std::uint64_t m, std::uint64_t hoechstens);

}  // namespace quotiva::ordnung
