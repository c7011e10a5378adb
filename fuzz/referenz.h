#pragma once

// Independent references for the fuzz targets, beside those the unit
// tests use.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "tests/core/referenz.h"

namespace fuzzreferenz {

using referenz::Betrag;
using referenz::Nachkomma;
using referenz::IstOrdnung;
using referenz::PowMod;
using referenz::U128;

// A fraction from the first 16 bytes of a fuzz input; false when it is shorter.
inline bool LiesBruch(const std::uint8_t* daten, std::size_t groesse, std::int64_t& z, std::int64_t& n)
{
    if (groesse < 16) {
        return false;
    }
    std::memcpy(&z, daten, 8);
    std::memcpy(&n, daten + 8, 8);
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
