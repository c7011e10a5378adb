/*
 * Hashes a seed text to a 64-bit state, advances it once per draw and maps draws evenly onto a
 * range.
 */
#include "core/ueben/zufall.h"

namespace quotiva {

std::uint64_t Fnv1a64(std::string_view text)
{
    std::uint64_t h = 0xcbf29ce484222325U;
    for (const char c : text) {
        // Uncast, a negative char would sign-extend into the high bits.
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3U;
    }
    return h;
}

TZufall::TZufall(std::string_view saat) : zustand_(Fnv1a64(saat)) {}

std::uint64_t TZufall::Naechste()
{
    zustand_ += 0x9e3779b97f4a7c15U;
    std::uint64_t z = zustand_;
    z = (z ^ (z >> 30U)) * 0xbf58476d1ce4e5b9U;
    z = (z ^ (z >> 27U)) * 0x94d049bb133111ebU;
    return z ^ (z >> 31U);
}

std::uint64_t TZufall::ImBereich(std::uint64_t von, std::uint64_t bis)
{
    const std::uint64_t spanne = bis - von;  // the count of values, less one
    // All 2^64 values: spanne + 1 would wrap to 0, a zero divisor.
    if (spanne == ~std::uint64_t{0}) {
        return Naechste();
    }
    const std::uint64_t anzahl = spanne + 1;
    // 2^64 mod anzahl draws are left over after the last whole round.
    const std::uint64_t ueberzaehlig = (0 - anzahl) % anzahl;
    std::uint64_t x = Naechste();
    // For anzahl 3, ueberzaehlig is 1: only 0 is redrawn.
    while (x < ueberzaehlig) {
        x = Naechste();
    }
    return von + x % anzahl;
}

}  // namespace quotiva
