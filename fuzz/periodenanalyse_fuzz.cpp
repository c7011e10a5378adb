// AnalysiereBruch on arbitrary 64-bit fractions: only the reduction's errors;
// the factors multiply back to Rest and are prime, 10^Periode = 1 modulo
// Rest, and Periode divides Carmichael.

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/quotiva.h"
#include "referenz.h"

namespace {

void Pruefe(std::int64_t z, std::int64_t n)
{
    quotiva::TPeriodenAnalyse a;
    try {
        a = quotiva::AnalysiereBruch(quotiva::TBruch{z, n});
    } catch (const quotiva::EDivByZero&) {
        if (n != 0) {
            std::abort();
        }
        return;
    } catch (const quotiva::EIntOverflow&) {
        // A sign that cannot be moved: -2^63 below, or above a negative denominator.
        if (n != Min && !(z == Min && n < 0)) {
            std::abort();
        }
        return;
    }
    referenz::U128 produkt = 1;
    for (const quotiva::TPrimpotenz& f : a.Faktoren) {
        if (f.Exponent < 1 || !referenz::IstPrim(static_cast<std::uint64_t>(f.Primzahl))) {
            std::abort();
        }
        for (std::int32_t e = 0; e < f.Exponent; ++e) {
            produkt *= static_cast<std::uint64_t>(f.Primzahl);
        }
    }
    if (produkt != static_cast<referenz::U128>(a.Rest) || a.Rest % 2 == 0 || a.Rest % 5 == 0) {
        std::abort();
    }
    const auto m = static_cast<std::uint64_t>(a.Rest);
    if (m == 1) {
        if (a.Periode != 0 || a.Carmichael != 1) {
            std::abort();
        }
        return;
    }
    if (a.Periode == 0 || referenz::PowMod(10, a.Periode, m) != 1 || a.Carmichael % a.Periode != 0) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    return fuzzreferenz::MitBruch(daten, groesse, Pruefe);
}
