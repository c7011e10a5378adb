#pragma once

namespace quotiva {

// The bases the core reads and writes: digits 0-9, then A-Z.
inline constexpr int MinBasis = 2;
inline constexpr int MaxBasis = 36;

// std::invalid_argument for a base outside MinBasis to MaxBasis.
void PruefeBasis(int basis);

}  // namespace quotiva
