// DeziZuBruch on arbitrary bytes: only the core's typed errors; a result is
// reduced with a positive denominator and survives the way back.

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>

#include "core/quotiva.h"
#include "referenz.h"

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
    quotiva::TDeziErgebnis e;
    try {
        e = quotiva::BruchZuDeziErgebnis(b);
    } catch (const quotiva::Exception&) {
        return 0;
    }
    if (b == quotiva::TBruch{Min, 1}) {
        return 0;  // its full decimal text is refused on purpose
    }
    if (!e.Periode || !referenz::GruppenPassen(referenz::Zerlege(e.Notation))) {
        return 0;
    }
    const std::string& notation = e.Notation;
    if (!(quotiva::DeziZuBruch(notation) == b)) {
        std::abort();
    }
    return 0;
}
