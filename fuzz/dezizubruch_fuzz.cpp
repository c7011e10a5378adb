// DeziZuBruch on arbitrary bytes: only the core's typed errors; a result is
// reduced with a positive denominator and survives the way back.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/quotiva.h"
#include "referenz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    // Every refusal is one of the core's typed errors.
    const std::optional<quotiva::TBruch> gelesen = fuzzreferenz::Lies<quotiva::Exception>(
        fuzzreferenz::AlsText(daten, groesse), [](std::string_view t) { return quotiva::DeziZuBruch(t); });
    if (!gelesen) {
        return 0;
    }
    const quotiva::TBruch b = *gelesen;
    if (!fuzzreferenz::IstGekuerzt(b)) {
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
