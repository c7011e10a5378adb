#include "cli/hauptprogramm.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cli/ausgabe.h"
#include "cli/optionen.h"
#include "cli/schreiber.h"
#include "cli/wandlung.h"
#include "core/zahlen/systemfehler.h"

namespace quotiva::cli {
namespace {

constexpr std::string_view Name = "quotiva-cli";

// A message on standard error; if even that fails, nothing more can be said.
void Melde(std::FILE* fehler, const std::string& text)
{
    const std::string zeile = std::string(Name) + ": " + text + "\n";
    static_cast<void>(std::fwrite(zeile.data(), 1, zeile.size(), fehler));
    static_cast<void>(std::fflush(fehler));
}

// Converts one input and reports it; `wo` names it in messages. True when
// it converted.
bool Verarbeite(std::string_view roh, const std::string& wo, const TOptionen& o, TSchreiber& aus, std::FILE* fehler)
{
    const std::string_view eingabe = OhneRand(roh);
    const TErgebnis e = Wandle(eingabe, o);
    if (e.Meldung) {
        Melde(fehler, wo + ": " + *e.Meldung);
    }
    const TSenke senke = [&](std::string_view stueck) { aus(stueck); };
    if (o.Json) {
        SchreibeJson(roh, e, o, senke);  // the input as typed
    } else {
        SchreibeText(e, o, senke);
    }
    return e.Umgewandelt();
}

// Every line of `ein`, blank ones skipped. TLesefehler when reading fails.
bool VerarbeiteZeilen(std::FILE* ein, const TOptionen& o, TSchreiber& aus, std::FILE* fehler)
{
    bool alle = true;
    char* puffer = nullptr;
    std::size_t groesse = 0;
    errno = 0;
    std::uint64_t nummer = 1;
    for (ssize_t laenge = 0; (laenge = ::getline(&puffer, &groesse, ein)) != -1; ++nummer) {
        std::string_view zeile(puffer, static_cast<std::size_t>(laenge));
        if (!zeile.empty() && zeile.back() == '\n') {
            zeile.remove_suffix(1);
        }
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.remove_suffix(1);  // a line ended the Windows way
        }
        if (!OhneRand(zeile).empty()) {
            try {
                alle = Verarbeite(zeile, "Zeile " + std::to_string(nummer), o, aus, fehler) && alle;
            } catch (...) {
                std::free(puffer);
                throw;
            }
        }
        errno = 0;
    }
    const int nummerDesFehlers = errno;
    const bool fehlgeschlagen = std::ferror(ein) != 0;
    std::free(puffer);
    if (fehlgeschlagen) {
        throw TLesefehler{nummerDesFehlers};
    }
    return alle;
}

bool VerarbeiteAlle(const TOptionen& o, std::FILE* ein, TSchreiber& aus, std::FILE* fehler)
{
    if (o.Eingaben.empty()) {
        return VerarbeiteZeilen(ein, o, aus, fehler);
    }
    bool alle = true;
    for (const std::string& eingabe : o.Eingaben) {
        alle = (eingabe == "-" ? VerarbeiteZeilen(ein, o, aus, fehler) : Verarbeite(eingabe, eingabe, o, aus, fehler)) &&
               alle;
    }
    return alle;
}

}  // namespace

int Hauptprogramm(int argc, const char* const* argv, std::FILE* ein, std::FILE* aus, std::FILE* fehler)
{
    const auto befehl = LiesBefehlszeile(argc, argv);
    if (const auto* fehlertext = std::get_if<std::string>(&befehl)) {
        Melde(fehler, *fehlertext + "\nMehr mit: quotiva-cli --help");
        return 2;
    }
    const TOptionen& o = std::get<TOptionen>(befehl);
    TSchreiber schreiber(aus);
    try {
        bool alle = true;
        if (o.Hilfe) {
            schreiber(Hilfetext());
        } else if (o.Version) {
            schreiber(Versionstext());
        } else {
            alle = VerarbeiteAlle(o, ein, schreiber, fehler);
        }
        schreiber.Leere();
        return alle ? 0 : 1;
    } catch (const TSchreibfehler& f) {
        Melde(fehler, "Schreibfehler auf der Standardausgabe: " + Systemfehler(f.Nummer));
    } catch (const TLesefehler& f) {
        Melde(fehler, "Lesefehler auf der Standardeingabe: " + Systemfehler(f.Nummer));
    }
    return 1;
}

}  // namespace quotiva::cli
