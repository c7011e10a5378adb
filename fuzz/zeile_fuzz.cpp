// One input line of the command-line program, with options from the first
// byte: never throws; a failure carries only its message, a success its
// fraction, and the JSON line is valid UTF-8 ending in one newline.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/ausgabe.h"
#include "cli/wandlung.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    if (groesse == 0) {
        return 0;
    }
    quotiva::cli::TOptionen o;
    o.Laengen = (daten[0] & 1U) != 0;
    o.Approx = (daten[0] & 2U) != 0;
    o.Erklaerung = (daten[0] & 4U) != 0;
    o.Punkt = (daten[0] & 8U) != 0;
    if ((daten[0] & 16U) != 0) {
        o.Schreibweise = static_cast<quotiva::TSchreibweise>((daten[0] >> 5U) % 4);
    }
    const std::string_view zeile(reinterpret_cast<const char*>(daten + 1), groesse - 1);
    const quotiva::cli::TErgebnis e = quotiva::cli::Wandle(zeile, o);
    if (e.Umgewandelt ? !e.Bruch : (!e.Meldung || e.Notation || e.Approximation)) {
        std::abort();
    }
    const std::string text = quotiva::cli::AlsText(e, o);
    if (e.Umgewandelt == text.empty()) {
        std::abort();
    }
    const std::string json = quotiva::cli::AlsJson(zeile, e, o);
    if (json.empty() || json.back() != '\n' || json.find('\n') != json.size() - 1) {
        std::abort();
    }
    return 0;
}
