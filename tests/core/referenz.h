#pragma once

// Independent references for the conversions, shared by the unit tests and
// the fuzz targets: exact long division in 128-bit arithmetic, a period found
// by watching the remainders repeat, and a notation taken apart.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <unordered_map>

// The ends of the signed 64-bit range, as every test names them.
inline constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();

namespace referenz {

__extension__ using U128 = unsigned __int128;

__extension__ using I128 = __int128;

// The greatest common divisor of the magnitudes.
inline I128 Ggt(I128 a, I128 b)
{
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    while (b != 0) {
        const I128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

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

// Pre-period and period of z/n in the base by long division until a
// remainder repeats (or reaches 0). Walks up to n steps, so keep n modest.
inline Perioden Brutal(std::uint64_t z, std::uint64_t n, unsigned basis = 10)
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
        r = r * basis % n;
    }
}

inline std::uint64_t PowMod(std::uint64_t b, std::uint64_t e, std::uint64_t m)
{
    U128 ergebnis = 1 % m;
    U128 basis = b % m;
    for (; e != 0; e >>= 1U) {
        if ((e & 1U) != 0) {
            ergebnis = ergebnis * basis % m;
        }
        basis = basis * basis % m;
    }
    return static_cast<std::uint64_t>(ergebnis);
}

// Whether p is exactly the order of 10 modulo m: 10^p = 1, and 10^(p/q) != 1
// for every prime q dividing p (p is small, so trial division finds them).
inline bool IstOrdnung(std::uint64_t p, std::uint64_t m)
{
    if (p == 0 || PowMod(10, p, m) != 1 % m) {
        return false;
    }
    std::uint64_t rest = p;
    for (std::uint64_t q = 2; rest > 1; ++q) {
        if (q * q > rest) {
            q = rest;  // what remains is prime
        }
        if (rest % q == 0) {
            if (PowMod(10, p / q, m) == 1 % m) {
                return false;
            }
            while (rest % q == 0) {
                rest /= q;
            }
        }
    }
    return true;
}

// Primality by Miller–Rabin with the first twelve prime bases, exact for
// every n below 3.3 * 10^24, in 128-bit products.
inline bool IstPrim(std::uint64_t n)
{
    if (n < 2) {
        return false;
    }
    const std::uint64_t basen[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    for (const std::uint64_t b : basen) {
        if (n % b == 0) {
            return n == b;
        }
    }
    std::uint64_t d = n - 1;
    int s = 0;
    for (; d % 2 == 0; d /= 2) {
        ++s;
    }
    for (const std::uint64_t b : basen) {
        U128 x = PowMod(b, d, n);
        bool zusammengesetzt = x != 1 && x != n - 1;
        for (int i = 1; i < s && zusammengesetzt; ++i) {
            x = x * x % n;
            zusammengesetzt = x != n - 1;
        }
        if (zusammengesetzt) {
            return false;
        }
    }
    return true;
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
    if (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) {
        z.negativ = rest[0] == '-';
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

// A decimal in the comma form with an exponent ("-1,25e-3", "7E+2") written
// without it, the comma moved by hand: the reference for the readers'
// exponent. The text unchanged without "e" or "E"; nothing where it has a
// period or the exponent is not 1 to 3 digits.
inline std::optional<std::string> OhneExponent(const std::string& text)
{
    const std::size_t e = text.find_first_of("eE");
    if (e == std::string::npos) {
        return text;
    }
    const Zerlegt z = Zerlege(text.substr(0, e));
    std::string hoch = text.substr(e + 1);
    const bool minus = !hoch.empty() && hoch[0] == '-';
    if (!hoch.empty() && (hoch[0] == '-' || hoch[0] == '+')) {
        hoch.erase(0, 1);
    }
    if (z.periodeMarkiert || hoch.empty() || hoch.size() > 3 ||
        hoch.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const long k = std::stol(hoch);
    std::string ziffern = z.ganz + z.vorperiode;
    long nachkomma = static_cast<long>(z.vorperiode.size()) + (minus ? k : -k);
    if (nachkomma < 0) {
        ziffern.append(static_cast<std::size_t>(-nachkomma), '0');
        nachkomma = 0;
    }
    const auto stellen = static_cast<std::size_t>(nachkomma);
    if (ziffern.size() < stellen + 1) {
        ziffern.insert(0, stellen + 1 - ziffern.size(), '0');
    }
    const std::size_t komma = ziffern.size() - stellen;
    const std::size_t erste = std::min(ziffern.find_first_not_of('0'), komma - 1);  // one integer digit at least
    return (z.negativ ? "-" : "") + ziffern.substr(erste, komma - erste) +
           (stellen > 0 ? "," + ziffern.substr(komma) : "");
}

// A run of decimal digits plus `summand` (0 to 9), by long addition: one
// digit longer where the carry passes the first.
inline std::string PlusKlein(std::string zahl, int summand)
{
    for (std::size_t i = zahl.size(); i-- > 0 && summand > 0;) {
        const int d = zahl[i] - '0' + summand;
        zahl[i] = static_cast<char>('0' + d % 10);
        summand = d / 10;
    }
    return summand > 0 ? static_cast<char>('0' + summand) + zahl : zahl;
}

// A run of decimal digits minus `subtrahend` (0 to 9), by long subtraction;
// nothing where the result would be below 0.
inline std::optional<std::string> MinusKlein(std::string zahl, int subtrahend)
{
    for (std::size_t i = zahl.size(); i-- > 0 && subtrahend > 0;) {
        int d = zahl[i] - '0' - subtrahend;
        subtrahend = d < 0 ? 1 : 0;
        d += d < 0 ? 10 : 0;
        zahl[i] = static_cast<char>('0' + d);
    }
    return subtrahend > 0 ? std::nullopt : std::optional(zahl);
}

// Digits with k of them after the comma, as the program writes a decimal:
// a sign only on a value other than 0, the integer part without leading
// 0s ("0" where it has no other digit), every fractional digit.
inline std::string Dezimal(bool negativ, const std::string& ziffern, std::size_t k)
{
    const std::size_t komma = ziffern.size() - k;
    const std::size_t erste = std::min(ziffern.find_first_not_of('0'), komma);
    const bool null = ziffern.find_first_not_of('0') == std::string::npos;
    return (negativ && !null ? "-" : "") + (erste == komma ? std::string("0") : ziffern.substr(erste, komma - erste)) +
           (k > 0 ? "," + ziffern.substr(komma) : "");
}

// The interval that rounded (half a unit of the last digit either side) or
// cut (the digits up to one unit above) digits stand for, written out whole
// from the whole digits d with k fractional ones: 10 d - 5 and 10 d + 5
// over 10^(k+1), or d and d + 1 over 10^k; a "-" mirrors it. An exponent
// moves each end's comma as by hand (OhneExponent), except on an end of
// 0, which stays as written. Comma form only, no period.
struct Intervall {
    std::string von;
    std::string bis;
};
inline Intervall SuchintervallGanz(const std::string& text, bool gerundet)
{
    const std::size_t e = text.find_first_of("eE");
    const Zerlegt z = Zerlege(text.substr(0, e));
    const std::string d = z.ganz + z.vorperiode;
    std::string klein;
    std::string gross;
    std::size_t k = z.vorperiode.size();
    bool kleinUnterNull = false;
    if (gerundet) {
        const std::optional<std::string> darunter = MinusKlein(d + "0", 5);
        kleinUnterNull = !darunter;  // only d = 0: its magnitude is 5 then
        klein = darunter ? *darunter : std::string(d.size(), '0') + "5";
        gross = PlusKlein(d + "0", 5);
        ++k;
    } else {
        klein = d;
        gross = PlusKlein(d, 1);
    }
    const auto ende = [&](bool negativ, const std::string& ziffern) {
        const std::string geschrieben = Dezimal(negativ, ziffern, k);
        const bool null = ziffern.find_first_not_of('0') == std::string::npos;
        return e == std::string::npos || null ? geschrieben : *OhneExponent(geschrieben + text.substr(e));
    };
    const std::string unten = ende(z.negativ != kleinUnterNull, klein);
    const std::string oben = ende(z.negativ, gross);
    return z.negativ ? Intervall{oben, unten} : Intervall{unten, oben};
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

// A digit of bases up to 36: 0-9, then A-Z.
inline char ZiffernZeichen(unsigned w)
{
    return static_cast<char>(w < 10 ? '0' + static_cast<int>(w) : 'A' + static_cast<int>(w - 10));
}

// x in base `basis`, no sign.
inline std::string Ganz(U128 x, unsigned basis)
{
    std::string s;
    do {
        s.insert(s.begin(), ZiffernZeichen(static_cast<unsigned>(x % basis)));
        x /= basis;
    } while (x != 0);
    return s;
}

// z/n (magnitudes) in base `basis` by long division until a remainder
// repeats or is 0: the integer part, the pre-period and the period. Walks up
// to n steps, so keep n modest.
struct Entwicklung {
    std::string ganz;
    std::string vorperiode;
    std::string periode;
};

inline Entwicklung InBasis(std::uint64_t z, std::uint64_t n, unsigned basis)
{
    Entwicklung e{Ganz(z / n, basis), "", ""};
    std::unordered_map<std::uint64_t, std::size_t> gesehen;
    std::string ziffern;
    U128 r = z % n;
    while (r != 0) {
        const auto [stelle, neu] = gesehen.emplace(static_cast<std::uint64_t>(r), ziffern.size());
        if (!neu) {
            e.vorperiode = ziffern.substr(0, stelle->second);
            e.periode = ziffern.substr(stelle->second);
            return e;
        }
        r *= basis;
        ziffern += ZiffernZeichen(static_cast<unsigned>(r / n));
        r %= n;
    }
    e.vorperiode = ziffern;
    return e;
}

// The expansion in the program's p form: "-" for a negative value, the
// integer part, and unless it ends there the sign, pre-period, "p" and period.
inline std::string PForm(bool negativ, const Entwicklung& e, char dezimalzeichen = ',')
{
    std::string s = (negativ ? "-" : "") + e.ganz;
    if (!e.vorperiode.empty() || !e.periode.empty()) {
        s += dezimalzeichen + e.vorperiode + (e.periode.empty() ? "" : "p" + e.periode);
    }
    return s;
}

}  // namespace referenz
