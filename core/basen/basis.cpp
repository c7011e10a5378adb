/*
 * Reads digits of a fraction from any position by jumping to the long-division remainder in front
 * of it. Both entry points check the base, reduce the fraction and get that remainder from one
 * helper. A single digit then takes one division step, while a range divides on from there in
 * blocks passed to a callback.
 */
#include "core/basen/basis.h"

#include <algorithm>
#include <vector>

#include "core/schreiben/basisziffern.h"
#include "core/perioden/ordnung.h"
#include "core/zahlen/checked.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/pruefebasis.h"
#include "core/zahlen/u128.h"

namespace quotiva {

namespace {

// |b| basis^(stelle - 1) mod Nenner of b in lowest terms: the remainder
// before the digit at `stelle`.
std::uint64_t RestVor(TBruch gekuerzt, std::uint64_t stelle, std::uint64_t basis)
{
    // stelle - 1 below would wrap for 0; both callers rely on this check.
    if (stelle == 0) {
        Aufruffehler(TAufruffehler::StelleNull);
    }
    const auto nenner = static_cast<std::uint64_t>(gekuerzt.Nenner);
    return ordnung::MulMod(checked::magnitude(gekuerzt.Zaehler) % nenner, ordnung::PowMod(basis, stelle - 1, nenner),
                           nenner);
}

}  // namespace

int ZifferAn(TBruch b, std::uint64_t stelle, int basis)
{
    PruefeBasis(basis);
    const TBruch g = Kuerzen(b);
    const auto nenner = static_cast<std::uint64_t>(g.Nenner);
    const auto basisU = static_cast<std::uint64_t>(basis);
    const std::uint64_t rest = RestVor(g, stelle, basisU);
    // 1/7 at position 2 in base 10: the remainder is 3, and 3 * 10 / 7 gives 4. The product can
    // exceed 64 bits.
    return static_cast<int>(static_cast<std::uint64_t>(TU128(rest) * TU128(basisU) / TU128(nenner)));
}

void SchreibeZiffern(TBruch b, std::uint64_t von, std::uint64_t bis, int basis,
                     const std::function<void(std::string_view)>& senke)
{
    PruefeBasis(basis);
    // von = 0 can pass here; RestVor refuses it before the count is computed.
    if (bis < von) {
        Aufruffehler(TAufruffehler::StellenVertauscht);
    }
    const TBruch g = Kuerzen(b);
    // The digits from `von` on are those of rest / Nenner.
    TBasisZiffern ziffern(RestVor(g, von, static_cast<std::uint64_t>(basis)), static_cast<std::uint64_t>(g.Nenner),
                          basis);
    constexpr std::uint64_t Block = 1 << 16;
    // Each block overwrites the last, so senke must use or copy its view before returning.
    std::vector<char> puffer(static_cast<std::size_t>(std::min<std::uint64_t>(bis - von + 1, Block)));
    for (std::uint64_t rest = bis - von + 1; rest > 0;) {  // bis - von + 1 does not wrap: von >= 1
        const std::uint64_t anzahl = std::min<std::uint64_t>(rest, Block);
        ziffern.Schreibe(puffer.data(), anzahl);
        senke(std::string_view(puffer.data(), static_cast<std::size_t>(anzahl)));
        rest -= anzahl;
    }
}

}  // namespace quotiva
