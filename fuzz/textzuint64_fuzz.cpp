// TextZuInt64 on arbitrary bytes against its contract and a second reading,
// and BeginntZahl against it.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/quotiva.h"
#include "referenz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    const std::string_view text = fuzzreferenz::AlsText(daten, groesse);
    std::int64_t wert = 0x5A5A5A5A;
    std::int32_t position = 4711;
    const bool ok = quotiva::TextZuInt64(text, wert, position);

    if (text.empty()) {
        if (ok || wert != 0x5A5A5A5A || position != 4711) {
            std::abort();  // an empty text must leave both untouched
        }
        return 0;
    }
    const fuzzreferenz::Gelesen r = fuzzreferenz::Lies(text);
    if (ok != r.ok || wert != r.wert || position != r.position) {
        std::abort();
    }
    if (!ok && (wert != 1 || position < 1 || position > 256)) {
        std::abort();
    }
    if (ok && position != 0) {
        std::abort();
    }
    // Without blanks or a sign in front, a text that is read begins as a
    // number does (what makes "-x1F" an input on the command line).
    const bool vorne = text[0] == ' ' || text[0] == '\t' || text[0] == '+' || text[0] == '-';
    if (ok && !vorne && !quotiva::BeginntZahl(text)) {
        std::abort();
    }
    return 0;
}
