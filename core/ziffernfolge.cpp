#include "core/ziffernfolge.h"

#if defined(__SIZEOF_INT128__) && !defined(QUOTIVA_PORTABLE_ARITHMETIC)
#define QUOTIVA_ZIFFERN_128 1
#endif

namespace quotiva {
namespace {

#ifdef QUOTIVA_ZIFFERN_128
__extension__ using U128 = unsigned __int128;

constexpr std::uint64_t Zehn18 = 1000000000000000000;

// (hoch * 2^64 + tief) / teiler and the remainder, for hoch < teiler: the
// quotient fits in 64 bits, which x86-64's divide instruction needs.
inline std::uint64_t Teile(std::uint64_t hoch, std::uint64_t tief, std::uint64_t teiler, std::uint64_t& rest)
{
#if defined(__x86_64__)
    std::uint64_t quotient = 0;
    __asm__("divq %[teiler]" : "=a"(quotient), "=d"(rest) : [teiler] "r"(teiler), "a"(tief), "d"(hoch) : "cc");
    return quotient;
#else
    const U128 dividend = (static_cast<U128>(hoch) << 64U) | tief;
    rest = static_cast<std::uint64_t>(dividend % teiler);
    return static_cast<std::uint64_t>(dividend / teiler);
#endif
}

// The nine decimal digits of w < 10^9, with leading zeros, at `ziel`.
inline void Neun(std::uint32_t w, char* ziel)
{
    for (int i = 8; i >= 0; --i) {
        ziel[i] = static_cast<char>('0' + w % 10);
        w /= 10;
    }
}
#endif

}  // namespace

TZiffernfolge::TZiffernfolge(std::uint64_t rest, std::uint64_t nenner) : rest_(rest), nenner_(nenner) {}

void TZiffernfolge::EineZiffer(std::string& ziel)
{
    // rest * 10 by ten additions modulo nenner: each sum stays below
    // 2 * nenner < 2^64, and every wrap past nenner is one unit of the digit.
    std::uint64_t summe = 0;
    char ziffer = '0';
    for (int i = 0; i < 10; ++i) {
        summe += rest_;
        if (summe >= nenner_) {
            summe -= nenner_;
            ++ziffer;
        }
    }
    rest_ = summe;
    ziel += ziffer;
}

void TZiffernfolge::AchtzehnZiffern(std::string& ziel)
{
#ifdef QUOTIVA_ZIFFERN_128
    const U128 produkt = static_cast<U128>(rest_) * Zehn18;
    const std::uint64_t block = Teile(static_cast<std::uint64_t>(produkt >> 64U),
                                      static_cast<std::uint64_t>(produkt), nenner_, rest_);
    const std::size_t ende = ziel.size();
    ziel.resize(ende + 18);
    Neun(static_cast<std::uint32_t>(block / 1000000000), &ziel[ende]);
    Neun(static_cast<std::uint32_t>(block % 1000000000), &ziel[ende + 9]);
#else
    for (int i = 0; i < 18; ++i) {
        EineZiffer(ziel);
    }
#endif
}

void TZiffernfolge::Anhaengen(std::string& ziel, std::uint64_t anzahl)
{
    for (; anzahl >= 18; anzahl -= 18) {
        AchtzehnZiffern(ziel);
    }
    for (; anzahl > 0; --anzahl) {
        EineZiffer(ziel);
    }
}

}  // namespace quotiva
