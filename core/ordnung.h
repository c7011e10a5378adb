#pragma once

#include <cstdint>
#include <utility>
#include <vector>

// Number theory for the period length: the period of 1/m is the
// multiplicative order of 10 modulo m, found from the factorisation of m.
namespace quotiva::ordnung {

// a * b mod m for a, b < m < 2^63.
std::uint64_t MulMod(std::uint64_t a, std::uint64_t b, std::uint64_t m);

// b^e mod m for m < 2^63.
std::uint64_t PowMod(std::uint64_t b, std::uint64_t e, std::uint64_t m);

// Deterministic Miller–Rabin for every n < 2^63.
bool IstPrim(std::uint64_t n);

// The prime factors of n >= 1 with their exponents, smallest first.
std::vector<std::pair<std::uint64_t, int>> Faktorisiere(std::uint64_t n);

// The multiplicative order of 10 modulo m, for 1 < m < 2^63 coprime to 10.
std::uint64_t OrdnungVon10(std::uint64_t m);

}  // namespace quotiva::ordnung
