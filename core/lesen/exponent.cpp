#include "core/lesen/exponent.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>

#include "core/zahlen/checked.h"
#include "core/zahlen/fehlerfaelle.h"

namespace quotiva {
namespace {

// The exponent's magnitude where it is at most `grenze`, else nothing; its
// digits may be any number, and no power of ten is formed.
std::optional<std::uint64_t> Betrag(std::string_view ziffern, std::uint64_t grenze)
{
    const std::size_t erste = ziffern.find_first_not_of('0');
    if (erste == std::string_view::npos) {
        return 0;
    }
    ziffern.remove_prefix(erste);
    if (ziffern.size() > 19) {
        return std::nullopt;  // at least 10^19, past every bound below
    }
    // At most 19 digits: below 10^19, which fits.
    const std::uint64_t wert =
        std::accumulate(ziffern.begin(), ziffern.end(), std::uint64_t{0},
                        [](std::uint64_t w, char c) { return w * 10 + static_cast<std::uint64_t>(c - '0'); });
    return wert <= grenze ? std::optional(wert) : std::nullopt;
}

bool NurNullen(std::string_view ziffern)
{
    return ziffern.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace

std::optional<std::int64_t> ExponentStellen(std::string_view exponent, std::size_t ganz, std::size_t erste,
                                            std::size_t stellen)
{
    const bool nachLinks = exponent.front() == '-';
    if (exponent.front() == '-' || exponent.front() == '+') {
        exponent.remove_prefix(1);
    }
    if (nachLinks) {
        // With the L digits written the value's numerator is below 10^L, so
        // moved by k places its denominator exceeds 10^(k - L): past 2^63
        // from k = L + 19 on.
        const std::optional<std::uint64_t> k = Betrag(exponent, stellen + 18);
        if (!k) {
            return std::nullopt;
        }
        return -static_cast<std::int64_t>(*k);  // at most a string's length plus 18
    }
    // Moved by k places the integer part has ganz + k - erste digits after
    // its leading zeros: from 21 of them on the value is at least 10^20.
    if (ganz > erste + 20) {
        return std::nullopt;
    }
    const std::optional<std::uint64_t> k = Betrag(exponent, erste + 20 - ganz);
    if (!k) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(*k);  // at most 20
}

TNotation OhneExponent(const TNotation& n, std::string& speicher)
{
    if (!n.Exponent) {
        return n;
    }
    TNotation m = n;
    m.Exponent.reset();
    const std::string_view ganz = n.Ganzteil;
    const std::string_view vor = n.Nachkomma;
    const std::string_view periode = n.Periode.value_or(std::string_view());
    // The place of the first digit other than 0, counted from the integer part's first.
    std::size_t erste = 0;
    if (!NurNullen(ganz)) {
        erste = ganz.find_first_not_of('0');
    } else if (!NurNullen(vor)) {
        erste = ganz.size() + vor.find_first_not_of('0');
    } else if (!NurNullen(periode)) {
        erste = ganz.size() + vor.size() + periode.find_first_not_of('0');
    } else {
        return m;  // 0 times any power is 0
    }
    const std::optional<std::int64_t> moeglich =
        ExponentStellen(*n.Exponent, ganz.size(), erste, ganz.size() + vor.size() + periode.size());
    if (!moeglich) {
        if (n.Exponent->front() == '-') {
            checked::raiseOverflow();  // a denominator past 2^63
        }
        ZahlZuGross();
    }
    const std::int64_t stellen = *moeglich;

    if (stellen < 0) {
        const auto k = static_cast<std::size_t>(-stellen);
        // The last k integer digits, with zeros before them where there are fewer, go after the comma.
        const std::size_t bleibt = ganz.size() > k ? ganz.size() - k : 0;
        speicher.reserve(std::max<std::size_t>(k, ganz.size()) + vor.size());
        speicher.assign(ganz.substr(0, bleibt));
        speicher.append(k > ganz.size() ? k - ganz.size() : 0, '0');
        speicher.append(ganz.substr(bleibt));
        speicher.append(vor);
        m.Ganzteil = std::string_view(speicher).substr(0, bleibt);
        m.Nachkomma = std::string_view(speicher).substr(bleibt);
        return m;
    }

    const auto k = static_cast<std::uint64_t>(stellen);
    const auto ziffer = [&](std::uint64_t i) {
        if (i < vor.size()) {
            return vor[i];
        }
        return periode.empty() ? '0' : periode[(i - vor.size()) % periode.size()];
    };
    speicher.reserve(ganz.size() + k + vor.size() + periode.size());
    speicher.assign(ganz);
    for (std::uint64_t i = 0; i < k; ++i) {
        speicher += ziffer(i);
    }
    const std::size_t ganzEnde = speicher.size();
    if (k < vor.size()) {
        speicher.append(vor.substr(k));
    }
    const std::size_t vorEnde = speicher.size();
    if (n.Periode) {
        // The period continues where the moved digits left it.
        const std::size_t dreh = k > vor.size() ? (k - vor.size()) % periode.size() : 0;
        speicher.append(periode.substr(dreh));
        speicher.append(periode.substr(0, dreh));
    }
    const std::string_view alle = speicher;
    m.Ganzteil = alle.substr(0, ganzEnde);
    m.Nachkomma = alle.substr(ganzEnde, vorEnde - ganzEnde);
    if (n.Periode) {
        m.Periode = alle.substr(vorEnde);
    }
    return m;
}

}  // namespace quotiva
