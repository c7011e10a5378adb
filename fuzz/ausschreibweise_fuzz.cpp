// AusSchreibweise on arbitrary bytes: never crashes; what it returns is the
// program's own notation, reads as itself again, and either converts with
// DeziZuBruch or fails with one of the core's typed errors.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/quotiva.h"
#include "referenz.h"

namespace {

// "-"? digits ("," digits ("p" digits)?)?
bool IstEigeneSchreibweise(const std::string& t)
{
    std::size_t i = t.rfind('-', 0) == 0 ? 1 : 0;
    const auto ziffern = [&] {
        const std::size_t anfang = i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            ++i;
        }
        return i - anfang;
    };
    if (ziffern() == 0) {
        return false;
    }
    if (i == t.size()) {
        return true;
    }
    if (t[i++] != ',') {
        return false;
    }
    const std::size_t vor = ziffern();
    if (i == t.size()) {
        return vor > 0;
    }
    if (t[i++] != 'p') {
        return false;
    }
    return ziffern() > 0 && i == t.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view text = fuzzreferenz::AlsText(daten, groesse);
    const std::optional<std::string> notation = quotiva::AusSchreibweise(text);
    if (!notation) {
        return 0;
    }
    if (!IstEigeneSchreibweise(*notation) || quotiva::AusSchreibweise(*notation) != notation) {
        std::abort();
    }
    try {
        const quotiva::TBruch b = quotiva::DeziZuBruch(*notation);
        if (b.Nenner <= 0) {
            std::abort();
        }
    } catch (const quotiva::Exception&) {
        // one of the design's messages
    }
    return 0;
}
