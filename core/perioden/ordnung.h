#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// Number theory for the period length: the period of 1/m is the
// multiplicative order of 10 modulo m, found from the factorisation of m.
namespace quotiva::ordnung {

using Faktoren = std::vector<std::pair<std::uint64_t, int>>;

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
// to the basis, m odd or even.
std::uint64_t OrdnungVon(std::uint64_t basis, std::uint64_t m, const Faktoren& faktorenVonM);

// The multiplicative order of 10 modulo m, for 1 < m < 2^63 coprime to 10.
std::uint64_t OrdnungVon10(std::uint64_t m);
std::uint64_t OrdnungVon10(std::uint64_t m, const Faktoren& faktorenVonM);

}  // namespace quotiva::ordnung
