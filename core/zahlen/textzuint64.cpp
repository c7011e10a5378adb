#include "core/zahlen/textzuint64.h"

#include <cstddef>
#include <limits>

namespace quotiva {
namespace {

// A base prefix: its base and its length, 0 where the text has none.
struct TPraefix {
    unsigned Basis = 10;
    std::size_t Laenge = 0;
};

// The prefix `text` begins with: "$", "x", "X", "0x", "0X" hexadecimal, "%"
// binary, "&" octal.
TPraefix Praefix(std::string_view text)
{
    if (text.empty()) {
        return {};
    }
    const char c = text[0];
    if (c == '$' || c == 'x' || c == 'X') {
        return {16, 1};
    }
    if (c == '%') {
        return {2, 1};
    }
    if (c == '&') {
        return {8, 1};
    }
    if (c == '0' && text.size() > 1 && (text[1] == 'x' || text[1] == 'X')) {
        return {16, 2};
    }
    return {};
}

struct Umwandlung {
    std::int64_t zahl = 0;
    std::int32_t fehlerPosition = 0;  // 0: no fault
};

Umwandlung Wandle(std::string_view text)
{
    const std::size_t n = text.size();
    if (n > MaxTextLaenge) {
        return {0, static_cast<std::int32_t>(MaxTextLaenge + 1)};
    }
    // 1-based position, as reported.
    std::size_t p = 1;
    const auto at = [&](std::size_t pos) { return text[pos - 1]; };
    const auto fehler = [](std::size_t pos) { return Umwandlung{0, static_cast<std::int32_t>(pos)}; };

    while (p <= n && (at(p) == ' ' || at(p) == '\t')) {
        ++p;
    }

    bool negativ = false;
    if (p <= n && at(p) == '+') {
        ++p;
    } else if (p <= n && at(p) == '-') {
        negativ = true;
        ++p;
    }

    const TPraefix praefix = Praefix(text.substr(p - 1));
    const unsigned basis = praefix.Basis;
    p += praefix.Laenge;

    // The last byte is never skipped, so "0" alone stays a digit.
    while (p < n && at(p) == '0') {
        ++p;
    }
    if (p > n) {
        return fehler(p);
    }

    constexpr std::uint64_t unsignedMax = std::numeric_limits<std::uint64_t>::max();
    constexpr std::uint64_t signedMax = std::numeric_limits<std::int64_t>::max();
    const std::uint64_t grenze = basis != 10 ? unsignedMax : negativ ? signedMax + 1 : signedMax;

    std::uint64_t betrag = 0;
    for (; p <= n; ++p) {
        const int ziffer = HexZiffernwert(at(p));
        if (ziffer < 0 || static_cast<unsigned>(ziffer) >= basis) {
            return fehler(p);
        }
        if (betrag > (grenze - static_cast<std::uint64_t>(ziffer)) / basis) {
            return fehler(p);
        }
        betrag = betrag * basis + static_cast<std::uint64_t>(ziffer);
    }
    if (negativ) {
        betrag = 0 - betrag;
    }
    // Read the pattern as two's complement (modular conversion since C++20).
    return {static_cast<std::int64_t>(betrag), 0};
}

}  // namespace

bool BeginntZahl(std::string_view text)
{
    const TPraefix praefix = Praefix(text);
    if (text.size() <= praefix.Laenge) {
        return false;
    }
    const int ziffer = HexZiffernwert(text[praefix.Laenge]);
    return ziffer >= 0 && static_cast<unsigned>(ziffer) < praefix.Basis;
}

int HexZiffernwert(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

bool TextZuInt64(std::string_view text, std::int64_t& wert, std::int32_t& position)
{
    if (text.empty()) {
        return false;
    }
    position = 0;
    if (text == "-9223372036854775808") {
        position = 20;
        wert = 1;
        return false;
    }
    const Umwandlung u = Wandle(text);
    if (u.fehlerPosition > 0) {
        position = u.fehlerPosition;
        wert = 1;
        return false;
    }
    wert = u.zahl;
    return true;
}

}  // namespace quotiva
