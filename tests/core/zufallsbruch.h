#pragma once

// Fractions of every magnitude as the window's approximation meets them, drawn
// the same way by the tests that read the approximation back and by the
// benchmark that times it.

#include <cstdint>
#include <random>
#include <utility>

// Numerator and denominator, each a 64-bit draw shifted right by a random
// amount; the denominator by at least one place, so it is never negative, but
// it may be 0, which the caller passes over.
inline std::pair<std::int64_t, std::int64_t> ZufallsBruch(std::mt19937_64& zufall)
{
    const auto z = static_cast<std::int64_t>(zufall() >> (zufall() % 64));
    const auto n = static_cast<std::int64_t>(zufall() >> (1 + zufall() % 63));
    return {z, n};
}
