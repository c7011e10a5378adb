// BruchAusText on arbitrary bytes: only the core's typed errors, a syntax
// error at a position in or just past the text, and a success in lowest
// terms that reads back from its own text and from its mixed form.

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>
#include <string_view>

#include "core/quotiva.h"

namespace {

std::uint64_t Betrag(std::int64_t x)
{
    return x < 0 ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    quotiva::TBruch b;
    try {
        b = quotiva::BruchAusText(text);
    } catch (const quotiva::ESyntaxException& e) {
        if (e.Position() < 1 || e.Position() > text.size() + 1) {
            std::abort();
        }
        return 0;
    } catch (const quotiva::ENennerNullException&) {
        return 0;
    } catch (const quotiva::EIntOverflow&) {
        return 0;
    }
    if (b.Nenner <= 0 || std::gcd(Betrag(b.Zaehler), static_cast<std::uint64_t>(b.Nenner)) != 1) {
        std::abort();
    }
    const std::string bruch = quotiva::IntZuText(b.Zaehler) + "/" + quotiva::IntZuText(b.Nenner);
    if (!(quotiva::BruchAusText(bruch) == b)) {
        std::abort();
    }
    // The mixed form "g z/n" with the magnitudes, the sign before g.
    const std::uint64_t betrag = Betrag(b.Zaehler);
    const auto nenner = static_cast<std::uint64_t>(b.Nenner);
    const std::string gemischt = std::string(b.Zaehler < 0 ? "-" : "") + std::to_string(betrag / nenner) + " " +
                                 std::to_string(betrag % nenner) + "/" + std::to_string(nenner);
    if (!(quotiva::BruchAusText(gemischt) == b)) {
        std::abort();
    }
    return 0;
}
