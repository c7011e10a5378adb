// One input line of the command-line program, with options from the first
// byte: never throws; a failure carries its message, a success its fraction,
// what is printed for a fraction or an expression reads back into it, and the JSON is one
// line that a JSON parser reads, with the message and fraction the result
// has.

#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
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
    const std::string_view zeile = quotiva::cli::OhneRand(
        std::string_view(reinterpret_cast<const char*>(daten + 1), groesse - 1));
    const quotiva::cli::TErgebnis e = quotiva::cli::Wandle(zeile, o);
    if (e.Umgewandelt() && !e.Analyse) {
        std::abort();
    }
    // Long periods are printed whole: only short ones are worth the time here.
    if (e.Analyse && e.Analyse->Periode > 100000) {
        return 0;
    }
    const std::string text = quotiva::cli::AlsText(e, o);
    if (e.Umgewandelt() == text.empty()) {
        std::abort();
    }
    // What is printed for a fraction, or after an expression's fraction, reads back into it.
    if (e.Umgewandelt() && (e.AusBruch || e.AusAusdruck)) {
        const std::string nachBruch = e.AusBruch ? text : text.substr(text.find('\t') + 1);
        const std::string notation = nachBruch.substr(0, nachBruch.find_first_of("\t\n"));
        const quotiva::cli::TErgebnis zurueck = quotiva::cli::Wandle(notation, o);
        if (!zurueck.Umgewandelt() || !(zurueck.Analyse->Gekuerzt == e.Analyse->Gekuerzt)) {
            std::abort();
        }
    }
    const std::string json = quotiva::cli::AlsJson(zeile, e, o);
    if (json.empty() || json.back() != '\n' || json.find('\n') != json.size() - 1) {
        std::abort();
    }
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    constexpr std::size_t Schluessel = 19;
    if (j.is_discarded() || !j.is_object() || j.size() != Schluessel || j["version"] != 1 ||
        j["meldung"].is_null() != e.Umgewandelt() || (e.Meldung && j["meldung"] != *e.Meldung) ||
        j["bruch"].is_null() != !e.Analyse || !j["eingabe"].is_string()) {
        std::abort();
    }
    return 0;
}
