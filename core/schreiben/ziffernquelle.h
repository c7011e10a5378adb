#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/zahlen/checked.h"
#include "core/zahlen/teilen.h"
#include "core/zahlen/u128.h"

namespace quotiva {

// The digit character of 0 <= wert < 36: 0-9, then A-Z. Looked up rather
// than chosen by a comparison, which digits of a base above 10 would
// mispredict at random.
inline char ZiffernZeichen(std::uint64_t wert)
{
    return "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[wert];
}

// The long division of rest / nenner in base `basis` (2 to 36), for
// 0 <= rest < nenner < 2^63: what every digit writer of the program draws
// its digits from. Where the compiler has 128-bit integers, remainder and
// denominator are kept shifted left until the denominator's top bit is set
// (the quotients stay the same, the remainder comes out shifted), and a
// quotient is found by multiplying with the denominator's precomputed
// reciprocal; without them one digit at a time in 64 bits.
class TZiffernQuelle {
public:
    // `klein`: the denominator is below 2^32 and the caller divides in 64
    // bits (only where QUOTIVA_KLEIN_IN_64_BIT is defined).
    TZiffernQuelle(std::uint64_t rest, std::uint64_t nenner, std::uint64_t basis, bool klein = false)
        : rest_(rest), nenner_(nenner), basis_(basis), klein_(klein)
    {
#ifdef QUOTIVA_KLEIN_IN_64_BIT
        if (klein_) {
            kehrwertKlein_ = 1.0 / static_cast<double>(nenner);
        }
#endif
#ifdef QUOTIVA_INT128
        if (!klein_) {
            verschiebung_ = static_cast<unsigned>(std::countl_zero(nenner));
            rest_ <<= verschiebung_;
            nenner_ <<= verschiebung_;
            kehrwert_ = teilen::Kehrwert(nenner_);
        }
#endif
    }

    // The next digit's value.
    std::uint64_t Ziffer()
    {
#ifdef QUOTIVA_INT128
        return Block(basis_);
#else
        // rest * basis by additions modulo nenner: each sum stays below
        // 2 * nenner < 2^64, and every wrap past nenner is one unit of the digit.
        std::uint64_t summe = 0;
        std::uint64_t ziffer = 0;
        for (std::uint64_t i = 0; i < basis_; ++i) {
            summe += rest_;
            if (summe >= nenner_) {
                summe -= nenner_;
                ++ziffer;
            }
        }
        rest_ = summe;
        return ziffer;
#endif
    }

#ifdef QUOTIVA_INT128
    // The next k digits as one number, for potenz = basis^k < 2^64: the
    // quotient of rest * potenz by nenner, below potenz. In the small mode
    // potenz is at most 2^32, so rest * potenz stays below 2^64.
    std::uint64_t Block(std::uint64_t potenz)
    {
#ifdef QUOTIVA_KLEIN_IN_64_BIT
        if (klein_) {
            return teilen::TeileKlein(rest_ * potenz, nenner_, kehrwertKlein_, rest_);
        }
#endif
        const TU128 produkt = static_cast<TU128>(rest_) * potenz;
        return teilen::Teile(static_cast<std::uint64_t>(produkt >> 64U), static_cast<std::uint64_t>(produkt), nenner_,
                             kehrwert_, rest_);
    }
#endif

    // Writes the next `anzahl` digits one at a time: the tail after the
    // writers' blocks, and every digit where there are no blocks.
    void SchreibeEinzeln(char* ziel, std::uint64_t anzahl)
    {
        for (; anzahl > 0; --anzahl) {
            *ziel++ = ZiffernZeichen(Ziffer());
        }
    }

    // The remainder after the digits taken so far.
    std::uint64_t Rest() const { return rest_ >> verschiebung_; }

    bool Klein() const { return klein_; }

private:
    std::uint64_t rest_;
    std::uint64_t nenner_;
    std::uint64_t basis_;
    bool klein_;
    unsigned verschiebung_ = 0;
    [[maybe_unused]] std::uint64_t kehrwert_ = 0;  // reciprocal of the shifted nenner; only with 128-bit integers
    [[maybe_unused]] double kehrwertKlein_ = 0;    // 1 / nenner; only in the small mode
};

// What every digit writer `TSchreiber` (with its own Schreibe(char*, n)
// for blocks on top of the source) offers beyond writing.
template <class TSchreiber>
class TZiffernSchreiber {
public:
    // Appends the next `anzahl` digits to `ziel`.
    void Anhaengen(std::string& ziel, std::uint64_t anzahl)
    {
        const std::size_t ende = ziel.size();
        ziel.resize(checked::groesse(ende + anzahl));
        Schreiber().Schreibe(ziel.data() + ende, anzahl);
    }

    // Whether the next digits are `ziffern` (letters upper-case), compared a
    // buffer at a time; they are used up either way, so the remainder
    // afterwards is the one after them.
    bool Vergleiche(std::string_view ziffern)
    {
        char puffer[4096];
        bool gleich = true;
        while (!ziffern.empty()) {
            const std::size_t anzahl = std::min(ziffern.size(), sizeof puffer);
            Schreiber().Schreibe(puffer, anzahl);
            gleich = gleich && std::memcmp(puffer, ziffern.data(), anzahl) == 0;
            ziffern.remove_prefix(anzahl);
        }
        return gleich;
    }

    // The remainder after the digits written so far.
    std::uint64_t Rest() const { return quelle_.Rest(); }

protected:
    explicit TZiffernSchreiber(TZiffernQuelle quelle) : quelle_(quelle) {}

    TZiffernQuelle quelle_;

private:
    TSchreiber& Schreiber() { return static_cast<TSchreiber&>(*this); }
};

}  // namespace quotiva
