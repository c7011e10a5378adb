// AusBasis on arbitrary bytes in the base the first byte picks: only the
// core's typed errors; a result is reduced, writes back in the base and
// reads back to itself; in base 10 it is DeziZuBruchGenau's value.

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>

#include "core/quotiva.h"
#include "referenz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0) {
        return 0;
    }
    const int basis = 2 + daten[0] % 35;
    const std::string_view text(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    quotiva::TBruch b;
    try {
        b = quotiva::AusBasis(text, basis);
    } catch (const quotiva::Exception&) {
        return 0;
    }
    if (!fuzzreferenz::IstGekuerzt(b)) {
        std::abort();
    }
    if (basis == 10 && !(quotiva::DeziZuBruchGenau(text) == b)) {
        std::abort();
    }
    if (quotiva::LaengenInBasis(b, basis).Periode <= 100000 &&
        !(quotiva::AusBasis(quotiva::InBasis(b, basis), basis) == b)) {
        std::abort();
    }
    return 0;
}
