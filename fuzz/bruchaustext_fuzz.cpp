// BruchAusText on arbitrary bytes: only the core's typed errors, a syntax
// error at a position in or just past the text, and a success in lowest
// terms that reads back from its own text and from its mixed form.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/quotiva.h"
#include "referenz.h"

namespace {

// `b` read back from its own text and from its mixed form.
void Zurueck(quotiva::TBruch b)
{
    const std::string bruch = quotiva::IntZuText(b.Zaehler) + "/" + quotiva::IntZuText(b.Nenner);
    if (!(quotiva::BruchAusText(bruch) == b)) {
        std::abort();
    }
    // The mixed form "g z/n" with the magnitudes, the sign before g.
    const std::uint64_t betrag = fuzzreferenz::Betrag(b.Zaehler);
    const auto nenner = static_cast<std::uint64_t>(b.Nenner);
    const std::string gemischt = std::string(b.Zaehler < 0 ? "-" : "") + std::to_string(betrag / nenner) + " " +
                                 std::to_string(betrag % nenner) + "/" + std::to_string(nenner);
    if (!(quotiva::BruchAusText(gemischt) == b)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    return fuzzreferenz::PruefeLeser<quotiva::ESyntaxException, quotiva::ENennerNullException, quotiva::EIntOverflow>(
        fuzzreferenz::AlsText(daten, groesse), [](std::string_view t) { return quotiva::BruchAusText(t); }, Zurueck);
}
