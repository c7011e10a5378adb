#pragma once

// Independent references for the fuzz targets, beside those the unit
// tests use.

#include <cstdint>
#include <string>
#include <string_view>

#include "tests/core/referenz.h"

namespace fuzzreferenz {

using referenz::Betrag;
using referenz::Nachkomma;
using referenz::U128;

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

// The integer text conversion written out once more, from its rules:
// blanks, one sign, a base prefix, digits; 1-based fault positions.
struct Gelesen {
    bool ok;
    std::int64_t wert;
    std::int32_t position;
};

inline Gelesen Lies(std::string_view t)
{
    const std::size_t n = t.size();
    if (n > 255) {
        return {false, 1, 256};
    }
    if (t == "-9223372036854775808") {
        return {false, 1, 20};
    }
    std::size_t i = 0;  // 0-based here
    while (i < n && (t[i] == ' ' || t[i] == '\t')) {
        ++i;
    }
    bool minus = false;
    if (i < n && (t[i] == '+' || t[i] == '-')) {
        minus = t[i] == '-';
        ++i;
    }
    unsigned basis = 10;
    if (i < n) {
        if (t[i] == '$' || t[i] == 'x' || t[i] == 'X') {
            basis = 16;
            ++i;
        } else if (t[i] == '%') {
            basis = 2;
            ++i;
        } else if (t[i] == '&') {
            basis = 8;
            ++i;
        } else if (t[i] == '0' && i + 1 < n && (t[i + 1] == 'x' || t[i + 1] == 'X')) {
            basis = 16;
            i += 2;
        }
    }
    while (i + 1 < n && t[i] == '0') {
        ++i;
    }
    if (i >= n) {
        return {false, 1, static_cast<std::int32_t>(i + 1)};
    }
    const U128 grenze = basis != 10 ? ~std::uint64_t{0} : minus ? (U128{1} << 63) : (U128{1} << 63) - 1;
    U128 wert = 0;
    for (; i < n; ++i) {
        const char c = t[i];
        unsigned d = 99;
        if (c >= '0' && c <= '9') {
            d = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            d = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            d = static_cast<unsigned>(c - 'A' + 10);
        }
        if (d >= basis) {
            return {false, 1, static_cast<std::int32_t>(i + 1)};
        }
        wert = wert * basis + d;
        if (wert > grenze) {
            return {false, 1, static_cast<std::int32_t>(i + 1)};
        }
    }
    std::uint64_t muster = static_cast<std::uint64_t>(wert);
    if (minus) {
        muster = 0 - muster;
    }
    return {true, static_cast<std::int64_t>(muster), 0};
}

}  // namespace fuzzreferenz
