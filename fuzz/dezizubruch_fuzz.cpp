// DeziZuBruch on arbitrary bytes: only the core's typed errors; a result is
// reduced with a positive denominator and survives the way back.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/quotiva.h"
#include "referenz.h"

namespace {

// The way back from the decimal text of `b`.
void Zurueck(quotiva::TBruch b)
{
    quotiva::TDeziErgebnis e;
    try {
        e = quotiva::BruchZuDeziErgebnis(b);
    } catch (const quotiva::Exception&) {
        return;
    }
    if (b == quotiva::TBruch{Min, 1}) {
        return;  // its full decimal text is refused on purpose
    }
    if (!e.Periode || !referenz::GruppenPassen(referenz::Zerlege(e.Notation))) {
        return;
    }
    if (!(quotiva::DeziZuBruch(e.Notation) == b)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    // Every refusal is one of the core's typed errors.
    return fuzzreferenz::PruefeLeser<quotiva::Exception>(
        fuzzreferenz::AlsText(daten, groesse), [](std::string_view t) { return quotiva::DeziZuBruch(t); }, Zurueck);
}
