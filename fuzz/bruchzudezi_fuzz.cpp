// BruchZuDezi and DeziApprox on arbitrary 64-bit numerators and denominators:
// only the core's typed errors, digits as exact long division, lengths as an
// independent computation.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>

#include "core/perioden/periode.h"
#include "core/quotiva.h"
#include "referenz.h"

namespace {

using fuzzreferenz::Betrag;

// Runs `umwandlung`; false when it raised one of the errors it may raise:
// EIntOverflow (-2^63 in the denominator, or a step of the long division
// beyond 64 bits) and EDivByZero for a zero denominator only.
template <class Umwandlung>
bool Gelingt(Umwandlung&& umwandlung, std::int64_t n)
{
    try {
        umwandlung();
    } catch (const quotiva::EIntOverflow&) {
        return false;
    } catch (const quotiva::EDivByZero&) {
        if (n != 0) {
            std::abort();
        }
        return false;
    }
    if (n == 0) {
        std::abort();
    }
    return true;
}

void PruefeNotation(std::int64_t z, std::int64_t n)
{
    quotiva::TDeziErgebnis e;
    if (!Gelingt([&] { e = quotiva::BruchZuDeziErgebnis(quotiva::TBruch{z, n}); }, n)) {
        return;
    }
    const std::string& text = e.Notation;
    // The reduced fraction, independently.
    const std::uint64_t g = std::gcd(Betrag(z), Betrag(n));
    const std::uint64_t bz = Betrag(z) / g;
    const std::uint64_t bn = Betrag(n) / g;
    const bool negativ = z != 0 && ((z < 0) != (n < 0));

    std::size_t i = 0;
    if (negativ != (text[0] == '-')) {
        std::abort();
    }
    i += negativ ? 1 : 0;
    const std::size_t komma = text.find(',');
    if (text.substr(i, komma - i) != std::to_string(bz / bn)) {
        std::abort();
    }
    std::string ziffern;
    std::size_t markierung = std::string::npos;
    if (komma != std::string::npos) {
        for (std::size_t k = komma + 1; k < text.size(); ++k) {
            if (text[k] == 'p') {
                markierung = ziffern.size();
            } else {
                ziffern += text[k];
            }
        }
    }
    if (ziffern != fuzzreferenz::Nachkomma(bz, bn, ziffern.size())) {
        std::abort();
    }

    // Pre-period: the larger exponent of 2 and 5 in the reduced denominator.
    std::uint64_t m = bn;
    std::int64_t c2 = 0;
    std::int64_t c5 = 0;
    for (; m % 2 == 0; m /= 2) {
        ++c2;
    }
    for (; m % 5 == 0; m /= 5) {
        ++c5;
    }
    if (e.Vorperiode != std::max(c2, c5) || e.Periode.has_value() == e.Meldung.has_value()) {
        std::abort();
    }
    if (e.Periode) {
        const auto p = static_cast<std::uint64_t>(*e.Periode);
        if (m == 1 ? p != 0 : !fuzzreferenz::IstOrdnung(p, m)) {
            std::abort();
        }
        const std::size_t erwartet = static_cast<std::size_t>(std::min<std::uint64_t>(
            static_cast<std::uint64_t>(e.Vorperiode) + p, 2000));
        if (ziffern.size() != erwartet || (p > 0) != (markierung != std::string::npos)) {
            std::abort();
        }
    } else if (m < (1U << 21)) {
        // A reported failure: the step-by-step search must fail too.
        try {
            quotiva::PeriodeSchrittweise(static_cast<std::int64_t>(m));
            std::abort();
        } catch (const quotiva::EGanzzahlUeberlaufException&) {
        }
    }
}

void PruefeApprox(std::int64_t z, std::int64_t n, std::int32_t stellen)
{
    std::string text;
    if (!Gelingt([&] { text = quotiva::DeziApprox(z, n, stellen); }, n)) {
        return;
    }
    if (text != referenz::Approx(z, n, stellen).text) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::int32_t stellen = groesse > 16 ? daten[16] % 64 : 50;
    return fuzzreferenz::MitBruch(daten, groesse, [&](std::int64_t z, std::int64_t n) {
        PruefeNotation(z, n);
        PruefeApprox(z, n, stellen);
    });
}
