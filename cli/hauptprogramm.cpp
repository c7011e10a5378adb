#include "cli/hauptprogramm.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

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

// Every line of `ein`, blank ones skipped, read a block at a time (lines
// of any length). TLesefehler when reading fails.
bool VerarbeiteZeilen(std::FILE* ein, const TOptionen& o, TSchreiber& aus, std::FILE* fehler)
{
    bool alle = true;
    std::uint64_t nummer = 0;
    const auto zeile = [&](std::string_view text) {
        ++nummer;
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);  // a line ended the Windows way
        }
        if (!OhneRand(text).empty()) {
            alle = Verarbeite(text, "Zeile " + std::to_string(nummer), o, aus, fehler) && alle;
        }
    };
    std::string rest;
    std::vector<char> puffer(1 << 16);
    for (;;) {
        errno = 0;
        const std::size_t gelesen = std::fread(puffer.data(), 1, puffer.size(), ein);
        if (gelesen == 0) {
            if (std::ferror(ein) != 0) {
                throw TLesefehler{errno};
            }
            break;
        }
        std::string_view block(puffer.data(), gelesen);
        for (std::size_t ende; (ende = block.find('\n')) != std::string_view::npos; block.remove_prefix(ende + 1)) {
            if (rest.empty()) {
                zeile(block.substr(0, ende));
            } else {
                rest.append(block.substr(0, ende));
                zeile(rest);
                rest.clear();
            }
        }
        rest.append(block);
    }
    if (!rest.empty()) {
        zeile(rest);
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
