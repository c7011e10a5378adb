#include "cli/hauptprogramm.h"

#include <string>
#include <string_view>

#include "cli/ausgabe.h"
#include "cli/optionen.h"
#include "cli/wandlung.h"

namespace quotiva::cli {
namespace {

constexpr std::string_view Name = "quotiva-cli";

void Schreibe(std::FILE* datei, std::string_view text)
{
    if (!text.empty()) {
        static_cast<void>(std::fwrite(text.data(), 1, text.size(), datei));
        static_cast<void>(std::fflush(datei));
    }
}

bool IstLeer(std::string_view zeile)
{
    return zeile.find_first_not_of(" \t") == std::string_view::npos;
}

// Converts one input and reports it; `wo` names it in messages. True when
// it converted.
bool Verarbeite(std::string_view eingabe, const std::string& wo, const TOptionen& o, std::FILE* aus,
                std::FILE* fehler)
{
    const TErgebnis e = Wandle(eingabe, o);
    if (e.Meldung) {
        Schreibe(fehler, std::string(Name) + ": " + wo + ": " + *e.Meldung + "\n");
    }
    Schreibe(aus, o.Json ? AlsJson(eingabe, e, o) : AlsText(e, o));
    return e.Umgewandelt;
}

}  // namespace

int Hauptprogramm(int argc, const char* const* argv, std::istream& ein, std::FILE* aus, std::FILE* fehler)
{
    const auto befehl = LiesBefehlszeile(argc, argv);
    if (const auto* fehlertext = std::get_if<std::string>(&befehl)) {
        Schreibe(fehler, std::string(Name) + ": " + *fehlertext + "\nMehr mit: quotiva-cli --help\n");
        return 2;
    }
    const TOptionen& o = std::get<TOptionen>(befehl);
    if (o.Hilfe) {
        Schreibe(aus, Hilfetext());
        return 0;
    }
    if (o.Version) {
        Schreibe(aus, Versionstext());
        return 0;
    }
    bool alle = true;
    if (!o.Eingaben.empty()) {
        for (const std::string& eingabe : o.Eingaben) {
            alle = Verarbeite(eingabe, eingabe, o, aus, fehler) && alle;
        }
        return alle ? 0 : 1;
    }
    std::string zeile;
    for (std::uint64_t nummer = 1; std::getline(ein, zeile); ++nummer) {
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.pop_back();  // a line ended the Windows way
        }
        if (!IstLeer(zeile)) {
            alle = Verarbeite(zeile, "Zeile " + std::to_string(nummer), o, aus, fehler) && alle;
        }
    }
    return alle ? 0 : 1;
}

}  // namespace quotiva::cli
