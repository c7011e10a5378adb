#include "cli/hauptprogramm.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ausgabe.h"
#include "cli/optionen.h"
#include "cli/schreiber.h"
#include "cli/wandlung.h"
#include "core/erklaerungen/restekreis.h"
#include "core/erklaerungen/restekreissvg.h"
#include "core/ueben/blatt.h"
#include "core/zahlen/exception.h"
#include "core/zahlen/sichtbar.h"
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

// Reports what one input gave; `roh` is the input as typed, `wo` names it
// in messages (an input quoted there is Sichtbar). True when it converted.
bool Berichte(std::string_view roh, const TErgebnis& e, const std::string& wo, const TOptionen& o, TSchreiber& aus,
              std::FILE* fehler)
{
    if (e.Meldung) {
        Melde(fehler, wo + ": " + *e.Meldung);
    }
    const TSenke senke = [&](std::string_view stueck) { aus(stueck); };
    if (o.Json) {
        SchreibeJson(roh, e, o, senke);
    } else {
        SchreibeText(e, o, senke);
    }
    return e.Umgewandelt();
}

bool Verarbeite(std::string_view roh, const std::string& wo, const TOptionen& o, TSchreiber& aus, std::FILE* fehler)
{
    return Berichte(roh, Wandle(OhneRand(roh), o), wo, o, aus, fehler);
}

// The bytes of a line that does not end in the block read, grown with
// realloc: a large block grows in place or by remapping its pages, so that
// the line is never held twice, not even while it grows.
class TZeilenpuffer {
public:
    TZeilenpuffer() = default;
    TZeilenpuffer(const TZeilenpuffer&) = delete;
    TZeilenpuffer& operator=(const TZeilenpuffer&) = delete;
    ~TZeilenpuffer() { std::free(daten_); }

    void Anhaengen(std::string_view stueck)
    {
        if (stueck.size() > kapazitaet_ - groesse_) {
            const std::size_t neu = std::max(groesse_ + stueck.size(), 2 * kapazitaet_);
            void* daten = std::realloc(daten_, neu);
            if (daten == nullptr) {
                throw std::bad_alloc();
            }
            daten_ = static_cast<char*>(daten);
            kapazitaet_ = neu;
        }
        std::memcpy(daten_ + groesse_, stueck.data(), stueck.size());
        groesse_ += stueck.size();
    }

    // Keeps the first `laenge` bytes.
    void Kuerze(std::size_t laenge) { groesse_ = std::min(groesse_, laenge); }

    // Empty for the next line; a large block goes back to the system.
    void Leere()
    {
        groesse_ = 0;
        if (kapazitaet_ > GrosserBlock) {
            std::free(daten_);
            daten_ = nullptr;
            kapazitaet_ = 0;
        }
    }

    bool Leer() const { return groesse_ == 0; }
    std::size_t Groesse() const { return groesse_; }
    std::string_view Text() const { return {daten_, groesse_}; }

private:
    static constexpr std::size_t GrosserBlock = std::size_t{1} << 20U;
    char* daten_ = nullptr;
    std::size_t groesse_ = 0;
    std::size_t kapazitaet_ = 0;
};

// Every line of `ein`, blank ones skipped, read a block at a time (lines
// of any length). A long line is looked at whenever it has doubled since
// (from 64 KiB on, so that the looks add up to twice its length): once
// its result cannot change any more, the rest of it is only searched for
// a "/" and its end, not kept. TLesefehler when reading fails.
bool VerarbeiteZeilen(std::FILE* ein, const TOptionen& o, TSchreiber& aus, std::FILE* fehler)
{
    constexpr std::size_t ErsterBlick = std::size_t{1} << 16U;
    bool alle = true;
    std::uint64_t nummer = 0;
    TZeilenpuffer zeile;
    TVorentscheidung vorab;
    bool strich = false;
    bool verworfen = false;
    std::size_t naechsterBlick = ErsterBlick;

    const auto ganzeZeile = [&](std::string_view text) {
        ++nummer;
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);  // a line ended the Windows way
        }
        if (!OhneRand(text).empty()) {
            alle = Verarbeite(text, "Zeile " + std::to_string(nummer), o, aus, fehler) && alle;
        }
    };
    const auto teilZeile = [&](std::string_view stueck) {
        strich = strich || stueck.find('/') != std::string_view::npos;
        if (verworfen) {
            return;
        }
        zeile.Anhaengen(stueck);
        if (zeile.Groesse() >= naechsterBlick) {
            Vorentscheide(zeile.Text(), o, vorab);
            naechsterBlick = 2 * zeile.Groesse();
            if (vorab.Ergebnis(strich) != nullptr) {
                verworfen = true;
                zeile.Kuerze(MaxJsonEingabe + 1);  // enough to show it is cut
            }
        }
    };
    const auto zeilenEnde = [&] {
        if (verworfen) {
            ++nummer;
            alle = Berichte(zeile.Text(), *vorab.Ergebnis(strich), "Zeile " + std::to_string(nummer), o, aus,
                            fehler) &&
                   alle;
        } else {
            ganzeZeile(zeile.Text());
        }
        zeile.Leere();
        vorab = {};
        strich = false;
        verworfen = false;
        naechsterBlick = ErsterBlick;
    };

    std::vector<char> puffer(ErsterBlick);
    bool offen = false;  // a line has begun and not ended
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
            if (!offen) {
                ganzeZeile(block.substr(0, ende));  // in the block itself, not copied
            } else {
                teilZeile(block.substr(0, ende));
                zeilenEnde();
                offen = false;
            }
        }
        if (!block.empty()) {
            teilZeile(block);
            offen = true;
        }
    }
    if (offen) {
        zeilenEnde();
    }
    return alle;
}

// --bild: the remainder cycle of the fraction as typed, or of the one a
// decimal reads as, as one SVG document.
bool ZeichneBild(const std::string& eingabe, const TOptionen& o, TSchreiber& aus, std::FILE* fehler)
{
    const TErgebnis e = Wandle(OhneRand(eingabe), o);
    if (e.Meldung) {
        Melde(fehler, eingabe + ": " + *e.Meldung);
        return false;
    }
    try {
        aus(RestekreisSvg(Restekreis(e.Eingabe ? *e.Eingabe : e.Analyse->Gekuerzt)));
    } catch (const Exception& f) {
        Melde(fehler, eingabe + ": " + f.what());
        return false;
    }
    return true;
}

bool VerarbeiteAlle(const TOptionen& o, std::FILE* ein, TSchreiber& aus, std::FILE* fehler)
{
    if (o.Eingaben.empty()) {
        return VerarbeiteZeilen(ein, o, aus, fehler);
    }
    bool alle = true;
    for (const std::string& eingabe : o.Eingaben) {
        alle = (eingabe == "-" ? VerarbeiteZeilen(ein, o, aus, fehler)
                               : Verarbeite(eingabe, Sichtbar(eingabe), o, aus, fehler)) &&
               alle;
    }
    return alle;
}

}  // namespace

int Hauptprogramm(int argc, const char* const* argv, std::FILE* ein, std::FILE* aus, std::FILE* fehler)
{
    const auto befehl = LiesBefehlszeile(argc, argv);
    const auto* fehlertext = std::get_if<std::string>(&befehl);
    const std::optional<std::string> eingabenfehler =
        fehlertext == nullptr ? Eingabenfehler(std::get<TOptionen>(befehl)) : std::nullopt;
    if (fehlertext != nullptr || eingabenfehler) {
        const std::string& text = fehlertext != nullptr ? *fehlertext : *eingabenfehler;
        Melde(fehler, text + "\nMehr mit: quotiva-cli --help");
        if (Vorab(argc, argv).Json) {
            try {
                TSchreiber schreiber(aus);
                SchreibeJsonAufruffehler(text, [&](std::string_view stueck) { schreiber(stueck); });
                schreiber.Leere();
            } catch (const TSchreibfehler& f) {
                Melde(fehler, "Schreibfehler auf der Standardausgabe: " + Systemfehler(f.Nummer));
            }
        }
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
        } else if (o.Bild) {
            alle = ZeichneBild(o.Eingaben.front(), o, schreiber, fehler);
        } else if (o.Blatt) {
            schreiber(BlattAlsLatex(*o.Blatt));
        } else {
            alle = VerarbeiteAlle(o, ein, schreiber, fehler);
        }
        schreiber.Leere();
        return alle ? 0 : 1;
    } catch (const TSchreibfehler& f) {
        Melde(fehler, "Schreibfehler auf der Standardausgabe: " + Systemfehler(f.Nummer));
    } catch (const TLesefehler& f) {
        Melde(fehler, "Lesefehler auf der Standardeingabe: " + Systemfehler(f.Nummer));
    } catch (const std::bad_alloc&) {
        Melde(fehler, "nicht genug Speicher");
    }
    return 1;
}

}  // namespace quotiva::cli
