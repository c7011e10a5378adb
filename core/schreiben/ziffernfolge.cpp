#include "core/schreiben/ziffernfolge.h"

#include <bit>
#include <cstring>

#include "core/schreiben/schreibenotation.h"
#include "core/zahlen/checked.h"
#include "core/zahlen/u128.h"

namespace quotiva {
namespace {

#ifdef QUOTIVA_INT128
// Digits per step: 10^16 keeps the quotient in two eight-digit halves.
constexpr std::uint64_t BlockZiffern = 16;
constexpr std::uint64_t Zehn16 = 10000000000000000;

// The eight decimal digits of w < 10^8 as ASCII in a 64-bit word whose
// bytes, least significant first, read left to right. The digits are split
// in the word's lanes at once: 4 + 4 across two 32-bit lanes, then 2 + 2 in
// 16-bit lanes and 1 + 1 in bytes, each split a multiplication by a scaled
// reciprocal (10486 / 2^20 for 1/100 below 10^4, 103 / 2^10 for 1/10 below
// 100, both exact in those ranges).
inline std::uint64_t AchtZiffern(std::uint32_t w)
{
    const std::uint64_t vier = w / 10000 | static_cast<std::uint64_t>(w % 10000) << 32U;
    const std::uint64_t hunderter = (vier * 10486 >> 20U) & 0x0000007F0000007FULL;
    const std::uint64_t zwei = hunderter | (vier - 100 * hunderter) << 16U;
    const std::uint64_t zehner = (zwei * 103 >> 10U) & 0x000F000F000F000FULL;
    const std::uint64_t eins = zehner | (zwei - 10 * zehner) << 8U;
    return eins + 0x3030303030303030ULL;
}

// The 16 decimal digits of w < 10^16, with leading zeros, at `ziel`.
inline void Sechzehn(std::uint64_t w, char* ziel)
{
    const std::uint64_t vorn = AchtZiffern(static_cast<std::uint32_t>(w / 100000000));
    const std::uint64_t hinten = AchtZiffern(static_cast<std::uint32_t>(w % 100000000));
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(ziel, &vorn, 8);
        std::memcpy(ziel + 8, &hinten, 8);
    } else {
        for (int i = 0; i < 8; ++i) {
            ziel[i] = static_cast<char>(vorn >> (8 * i));
            ziel[8 + i] = static_cast<char>(hinten >> (8 * i));
        }
    }
}
#endif

// Whether the denominator is divided in 64 bits.
bool KleinerNenner([[maybe_unused]] std::uint64_t nenner)
{
#ifdef QUOTIVA_KLEIN_IN_64_BIT
    return nenner <= UINT32_MAX;
#else
    return false;
#endif
}

}  // namespace

TZiffernfolge::TZiffernfolge(std::uint64_t rest, std::uint64_t nenner)
    : TZiffernSchreiber(TZiffernQuelle(rest, nenner, 10, KleinerNenner(nenner)))
{
}

TZiffernfolge TZiffernfolge::Von(TBruch gekuerzt)
{
    return TZiffernfolge(checked::magnitude(RestAnteil(gekuerzt)), static_cast<std::uint64_t>(gekuerzt.Nenner));
}

std::string TZiffernfolge::Anfang(TBruch gekuerzt)
{
    return Ganzteil(gekuerzt, 10);
}

void TZiffernfolge::Schreibe(char* ziel, std::uint64_t anzahl)
{
#ifdef QUOTIVA_KLEIN_IN_64_BIT
    // rest * 10^8 < 2^59 for a denominator below 2^32: eight digits from one 64-bit division.
    if (quelle_.Klein()) {
        for (; anzahl >= 8; anzahl -= 8, ziel += 8) {
            const std::uint64_t acht = AchtZiffern(static_cast<std::uint32_t>(quelle_.Block(100000000)));
            std::memcpy(ziel, &acht, 8);  // WebAssembly is little-endian
        }
        quelle_.SchreibeEinzeln(ziel, anzahl);
        return;
    }
#endif
#ifdef QUOTIVA_INT128
    for (; anzahl >= BlockZiffern; anzahl -= BlockZiffern, ziel += BlockZiffern) {
        Sechzehn(quelle_.Block(Zehn16), ziel);
    }
#endif
    quelle_.SchreibeEinzeln(ziel, anzahl);
}

}  // namespace quotiva
