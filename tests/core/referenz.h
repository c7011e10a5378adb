#pragma once

// Independent references for the conversions, shared by the unit tests and
// the fuzz targets: exact long division in 128-bit arithmetic, a period found
// by watching the remainders repeat, and a notation taken apart.

#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <unordered_map>

// The ends of the signed 64-bit range, as every test names them.
inline constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();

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

// The approximation of z / n by long division on the operands as passed, and
// whether a step of the 64-bit algorithm (the remainder times 10, also once
// after the last digit) leaves the signed range.
struct Naeherung {
    std::string text;
    bool ueberlauf = false;
};

inline Naeherung Approx(std::int64_t z, std::int64_t n, std::int32_t stellen)
{
    const std::uint64_t bz = Betrag(z);
    const std::uint64_t bn = Betrag(n);
    // A negative dividend's remainders are negative and may reach -2^63.
    const U128 grenze = static_cast<U128>(Max) + (z < 0 ? 1 : 0);
    Naeherung e;
    e.ueberlauf = z == Min && n == -1;
    e.text = ((z < 0) != (n < 0)) ? "-" : "";
    e.text += Dezimal(bz / bn);
    U128 rest = bz % bn;
    for (std::int32_t k = 0; rest != 0 && k < stellen; ++k) {
        rest *= 10;
        e.ueberlauf = e.ueberlauf || rest > grenze;
        e.text += (k == 0 ? "," : "") + std::string(1, static_cast<char>('0' + static_cast<int>(rest / bn)));
        rest %= bn;
    }
    e.ueberlauf = e.ueberlauf || rest * 10 > grenze;
    return e;
}

// A notation taken apart at its sign, comma and period mark.
struct Zerlegt {
    bool negativ = false;
    std::string ganz;
    std::string vorperiode;  // all fractional digits when there is no mark
    std::string periode;
    bool periodeMarkiert = false;
};

inline Zerlegt Zerlege(const std::string& text)
{
    Zerlegt z;
    std::string rest = text;
    if (!rest.empty() && rest[0] == '-') {
        z.negativ = true;
        rest.erase(0, 1);
    }
    const std::size_t komma = rest.find(',');
    z.ganz = rest.substr(0, komma);
    if (komma == std::string::npos) {
        return z;
    }
    const std::string nachkomma = rest.substr(komma + 1);
    const std::size_t p = nachkomma.find('p');
    z.periodeMarkiert = p != std::string::npos;
    z.vorperiode = nachkomma.substr(0, p);
    if (z.periodeMarkiert) {
        z.periode = nachkomma.substr(p + 1);
    }
    return z;
}

// Whether a run of decimal digits is at most 2^63 - 1.
inline bool PasstIn64Bit(const std::string& ziffern)
{
    if (ziffern.size() > 19) {
        return false;
    }
    U128 wert = 0;
    for (const char c : ziffern) {
        wert = wert * 10 + static_cast<unsigned>(c - '0');
    }
    return wert <= static_cast<U128>(Max);
}

// Whether every digit group of a notation fits in 64 bits, with the powers of
// ten and the nines that reading it back builds from it.
inline bool GruppenPassen(const Zerlegt& t)
{
    if (!t.periodeMarkiert) {
        return t.vorperiode.empty() ||
               (PasstIn64Bit(t.vorperiode) && PasstIn64Bit("1" + std::string(t.vorperiode.size(), '0')));
    }
    return PasstIn64Bit(t.vorperiode + t.periode) &&
           PasstIn64Bit(std::string(t.periode.size(), '9') + std::string(t.vorperiode.size(), '0'));
}

}  // namespace referenz
