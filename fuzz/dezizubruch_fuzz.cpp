// DeziZuBruch on arbitrary bytes: only the core's typed errors; a result is
// reduced with a positive denominator and survives the way back.

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>

#include "core/quotiva.h"
#include "referenz.h"

namespace {

const bool stumm = [] {
    quotiva::SetzeMeldungsanzeige([](const std::string&) {});
    return true;
}();

// Whether every digit group of a written notation fits in 64 bits, with the
// powers of ten that DeziZuBruch builds from it.
bool GruppenPassen(const std::string& notation)
{
    const std::size_t komma = notation.find(',');
    if (komma == std::string::npos) {
        return true;
    }
    const std::string nachkomma = notation.substr(komma + 1);
    const std::size_t p = nachkomma.find('p');
    const auto passt = [](const std::string& ziffern) {
        if (ziffern.size() > 19) {
            return false;
        }
        fuzzreferenz::U128 wert = 0;
        for (const char c : ziffern) {
            wert = wert * 10 + static_cast<unsigned>(c - '0');
        }
        return wert <= static_cast<std::uint64_t>(INT64_MAX);
    };
    if (p == std::string::npos) {
        return passt(nachkomma) && passt("1" + std::string(nachkomma.size(), '0'));
    }
    const std::string vor = nachkomma.substr(0, p);
    const std::string periode = nachkomma.substr(p + 1);
    return passt(vor + periode) && passt(std::string(periode.size(), '9') + std::string(vor.size(), '0'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    quotiva::TBruch b;
    try {
        b = quotiva::DeziZuBruch(text);
    } catch (const quotiva::Exception&) {
        return 0;  // every refusal is one of the core's typed errors
    }
    if (b.Nenner <= 0 || std::gcd(fuzzreferenz::Betrag(b.Zaehler), static_cast<std::uint64_t>(b.Nenner)) != 1) {
        std::abort();
    }
    std::string notation;
    try {
        notation = quotiva::BruchZuDezi(b);
    } catch (const quotiva::Exception&) {
        return 0;
    }
    if (b.Zaehler == INT64_MIN && b.Nenner == 1) {
        return 0;  // its full decimal text is refused on purpose
    }
    if (!quotiva::PeriodenLaengeBekannt || !GruppenPassen(notation)) {
        return 0;
    }
    if (!(quotiva::DeziZuBruch(notation) == b)) {
        std::abort();
    }
    return 0;
}
