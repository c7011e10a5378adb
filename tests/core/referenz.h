#pragma once

// Independent references for the conversions: exact long division in 128-bit
// arithmetic and a period found by watching the remainders repeat.

#include <cstdint>
#include <numeric>
#include <string>
#include <unordered_map>

namespace referenz {

__extension__ using U128 = unsigned __int128;

inline std::uint64_t Betrag(std::int64_t x)
{
    return x < 0 ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
}

inline std::string Dezimal(U128 x)
{
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(x % 10)));
        x /= 10;
    } while (x != 0);
    return s;
}

// The first `anzahl` fractional digits of z/n (|z|, |n| as magnitudes).
inline std::string Nachkomma(std::uint64_t z, std::uint64_t n, std::size_t anzahl)
{
    std::string s;
    U128 r = z % n;
    for (std::size_t i = 0; i < anzahl; ++i) {
        r *= 10;
        s += static_cast<char>('0' + static_cast<int>(r / n));
        r %= n;
    }
    return s;
}

struct Perioden {
    std::int64_t vorperiode = 0;
    std::int64_t periode = 0;
};

// Pre-period and period of z/n by long division until a remainder repeats
// (or reaches 0). Walks up to n steps, so keep n modest.
inline Perioden Brutal(std::uint64_t z, std::uint64_t n)
{
    std::unordered_map<std::uint64_t, std::int64_t> gesehen;
    U128 r = z % n;
    for (std::int64_t i = 0;; ++i) {
        if (r == 0) {
            return {i, 0};
        }
        const auto [stelle, neu] = gesehen.emplace(static_cast<std::uint64_t>(r), i);
        if (!neu) {
            return {stelle->second, i - stelle->second};
        }
        r = r * 10 % n;
    }
}

}  // namespace referenz
