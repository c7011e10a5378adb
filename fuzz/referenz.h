#pragma once

// Independent references for the fuzz targets, beside those the unit
// tests use.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <numeric>
#include <string>
#include <string_view>

#include "core/zahlen/bruch.h"
#include "core/zahlen/exception.h"
#include "tests/core/referenz.h"

namespace fuzzreferenz {

using referenz::Betrag;
using referenz::Nachkomma;
using referenz::IstOrdnung;
using referenz::PowMod;
using referenz::U128;

// Runs `pruefe` on the fraction in the first 16 bytes of a fuzz input (two
// 64-bit integers as the machine stores them); nothing where it is shorter.
template <class F>
int MitBruch(const std::uint8_t* daten, std::size_t groesse, F&& pruefe)
{
    if (groesse >= 16) {
        std::int64_t z = 0;
        std::int64_t n = 0;
        std::memcpy(&z, daten, 8);
        std::memcpy(&n, daten + 8, 8);
        pruefe(z, n);
    }
    return 0;
}

// A fuzz input as text.
inline std::string_view AlsText(const std::uint8_t* daten, std::size_t groesse)
{
    return {reinterpret_cast<const char*>(daten), groesse};
}

// Whether a reader's result is in lowest terms with a positive denominator.
inline bool IstGekuerzt(quotiva::TBruch b)
{
    return b.Nenner > 0 && std::gcd(Betrag(b.Zaehler), static_cast<std::uint64_t>(b.Nenner)) == 1;
}

// Runs `weiter` on what `leser` reads from `text`, which must be in lowest
// terms with a positive denominator; nothing where it refuses with one of
// the errors `Erlaubt`, and a syntax error must name a position in or just
// past the text. Any other error is passed on, and ends the run.
template <class... Erlaubt, class Leser, class Weiter>
int PruefeLeser(std::string_view text, Leser&& leser, Weiter&& weiter)
{
    quotiva::TBruch b;
    try {
        b = leser(text);
    } catch (const std::exception& e) {
        if (!((dynamic_cast<const Erlaubt*>(&e) != nullptr) || ...)) {
            throw;
        }
        const auto* syntax = dynamic_cast<const quotiva::ESyntaxException*>(&e);
        if (syntax != nullptr && (syntax->Position() < 1 || syntax->Position() > text.size() + 1)) {
            std::abort();
        }
        return 0;
    }
    if (!IstGekuerzt(b)) {
        std::abort();
    }
    weiter(b);
    return 0;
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
