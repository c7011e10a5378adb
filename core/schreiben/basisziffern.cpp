#include "core/schreiben/basisziffern.h"

#include <array>
#include <bit>
#include <cstring>

#include "core/zahlen/u128.h"

namespace quotiva {
namespace {

#ifdef QUOTIVA_INT128
// The eight binary digits of each byte value as eight chars in a word whose
// bytes, least significant first, read left to right.
constexpr std::array<std::uint64_t, 256> AchtBinaerziffern = [] {
    std::array<std::uint64_t, 256> tabelle{};
    for (std::uint64_t wert = 0; wert < 256; ++wert) {
        for (unsigned k = 0; k < 8; ++k) {
            tabelle[static_cast<std::size_t>(wert)] |= static_cast<std::uint64_t>('0' + ((wert >> (7 - k)) & 1U)) << (8 * k);
        }
    }
    return tabelle;
}();

// The 63 binary digits of a block, the first seven one by one, the rest a
// byte at a time.
void SchreibeBinaer(std::uint64_t block, char* ziel)
{
    for (unsigned i = 0; i < 7; ++i) {
        ziel[i] = static_cast<char>('0' + ((block >> (62 - i)) & 1U));
    }
    for (std::size_t byte = 0; byte < 7; ++byte) {
        const std::uint64_t acht = AchtBinaerziffern[(block >> (8 * (6 - byte))) & 0xFFU];
        std::memcpy(ziel + 7 + 8 * byte, &acht, 8);
    }
}
#endif

}  // namespace

TBasisZiffern::TBasisZiffern(std::uint64_t rest, std::uint64_t nenner, int basis)
    : TZiffernSchreiber(TZiffernQuelle(rest, nenner, static_cast<std::uint64_t>(basis))), basis_(static_cast<std::uint64_t>(basis))
{
#ifdef QUOTIVA_INT128
    // As many digits as keep basis^k below 2^64, so that rest * basis^k
    // stays below nenner * 2^64 and its quotient below 2^64.
    blockPotenz_ = 1;
    while (blockPotenz_ <= UINT64_MAX / basis_) {
        blockPotenz_ *= basis_;
        ++blockZiffern_;
    }
    if (std::has_single_bit(basis_)) {
        bitsJeZiffer_ = static_cast<unsigned>(std::countr_zero(basis_));
    }
#endif
}

void TBasisZiffern::Schreibe(char* ziel, std::uint64_t anzahl)
{
#ifdef QUOTIVA_INT128
    for (; anzahl >= blockZiffern_; anzahl -= blockZiffern_, ziel += blockZiffern_) {
        std::uint64_t block = quelle_.Block(blockPotenz_);
        if (bitsJeZiffer_ == 1 && std::endian::native == std::endian::little) {
            SchreibeBinaer(block, ziel);
        } else if (bitsJeZiffer_ != 0) {
            const std::uint64_t maske = basis_ - 1;
            for (unsigned i = blockZiffern_; i-- > 0; block >>= bitsJeZiffer_) {
                ziel[i] = ZiffernZeichen(block & maske);
            }
        } else {
            for (unsigned i = blockZiffern_; i-- > 0; block /= basis_) {
                ziel[i] = ZiffernZeichen(block % basis_);
            }
        }
    }
#endif
    quelle_.SchreibeEinzeln(ziel, anzahl);
}

}  // namespace quotiva
