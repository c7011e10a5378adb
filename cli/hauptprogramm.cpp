#include "cli/hauptprogramm.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <new>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ausgabe.h"
#include "cli/liesverfuegbar.h"
#include "cli/optionen.h"
#include "cli/schreiber.h"
#include "cli/wandlung.h"
#include "core/erklaerungen/restekreis.h"
#include "core/erklaerungen/restekreissvg.h"
#include "core/lesen/bruchaustext.h"
#include "core/ueben/blatt.h"
#include "core/zahlen/exception.h"
#include "core/zahlen/minuszeichen.h"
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

    // Only the first `groesse` bytes kept.
    void Kuerze(std::size_t groesse) { groesse_ = std::min(groesse_, groesse); }

    bool Leer() const { return groesse_ == 0; }
    std::size_t Groesse() const { return groesse_; }
    std::string_view Text() const { return {daten_, groesse_}; }

private:
    static constexpr std::size_t GrosserBlock = std::size_t{1} << 20U;
    char* daten_ = nullptr;
    std::size_t groesse_ = 0;
    std::size_t kapazitaet_ = 0;
};

// A long line's beginning up to its first character that is no blank:
// the blanks there count nowhere (messages count positions without them),
// so that after a byte-order mark one stands for them all, and megabytes
// of them take no memory. Takes what it handles from the front of
// `stueck`; `zeile` holds the line so far.
void RandOhneLeerraum(TZeilenpuffer& zeile, std::string_view& stueck)
{
    constexpr std::string_view Bom = "\xEF\xBB\xBF";
    constexpr std::string_view BomLeer = "\xEF\xBB\xBF ";
    while (!stueck.empty() && zeile.Groesse() <= BomLeer.size()) {
        const std::string_view bisher = zeile.Text();
        const char c = stueck.front();
        if (bisher.size() < Bom.size() && Bom.substr(0, bisher.size()) == bisher && c == Bom[bisher.size()]) {
            zeile.Anhaengen(stueck.substr(0, 1));
            stueck.remove_prefix(1);
        } else if ((c == ' ' || c == '\t') && (bisher.empty() || bisher == Bom || bisher == " " || bisher == BomLeer)) {
            if (bisher.empty() || bisher == Bom) {
                zeile.Anhaengen(" ");
            }
            stueck.remove_prefix(std::min(stueck.find_first_not_of(" \t"), stueck.size()));
        } else {
            return;
        }
    }
}

// What a long line's reading left out without keeping it: its leading
// zeros, and the digits of an integer part too long for 64 bits beyond
// the first ones.
struct TWeggelassen {
    std::size_t Nullen = 0;
    std::size_t Ziffern = 0;
    std::size_t ZiffernNach = 0;  // where they were left out: after this position
    bool ZiffernLaufen = false;   // the piece read next may begin with more of them
    bool ZiffernGeprueft = false;  // the line is known not to begin so
};

// The signs a number may begin with: "+", "-" and the minus sign "−" as
// a school book prints it.
constexpr std::string_view Vorzeichen[] = {"+", "-", MinusZeichen};

// The length in bytes of the sign `text` begins with, 0 for none.
std::size_t VorzeichenLaenge(std::string_view text)
{
    const auto* v = std::find_if(std::begin(Vorzeichen), std::end(Vorzeichen),
                                 [&](std::string_view zeichen) { return text.substr(0, zeichen.size()) == zeichen; });
    return v == std::end(Vorzeichen) ? 0 : v->size();
}

// Whether `text` followed by `c` is a sign or the first bytes of one.
bool BeginntVorzeichen(std::string_view text, char c)
{
    return std::any_of(std::begin(Vorzeichen), std::end(Vorzeichen), [&](std::string_view v) {
        return text.size() < v.size() && v.substr(0, text.size()) == text && v[text.size()] == c;
    });
}

// A long line's leading zeros, those of its integer part right after the
// border and an optional sign: two of them stand for any number (two, so
// that "0x" never appears where it was not typed), the rest only counted
// in `weg`. Takes what it handles from the front of `stueck`.
void FuehrendeNullen(TZeilenpuffer& zeile, std::string_view& stueck, std::size_t& weg)
{
    constexpr std::size_t Kopf = 3 + 1 + MinusZeichen.size() + 2;  // byte-order mark, a blank, a sign, two zeros
    while (!stueck.empty() && zeile.Groesse() <= Kopf) {
        std::string_view kern = OhneRand(zeile.Text());
        const std::size_t vorzeichen = VorzeichenLaenge(kern);
        kern.remove_prefix(vorzeichen);
        const char c = stueck.front();
        if (c == '0' && kern == "00") {
            const std::size_t nullen = std::min(stueck.find_first_not_of('0'), stueck.size());
            weg += nullen;
            stueck.remove_prefix(nullen);
        } else if ((c == '0' && (kern.empty() || kern == "0")) || (vorzeichen == 0 && BeginntVorzeichen(kern, c))) {
            zeile.Anhaengen(stueck.substr(0, 1));
            stueck.remove_prefix(1);
        } else {
            return;
        }
    }
}

// In base 10 an integer part of this many digits (after leading zeros)
// exceeds 64 bits, as a decimal read in any way and as a numerator (whose
// reader stops at its 20th digit): what follows such a run decides the
// verdict, its length only the positions. Its first digits are kept, the
// rest counted; the line must be all such a run so far (`zeile` holds it
// with the piece just added).
constexpr std::size_t BehalteneZiffern = 25;

void UeberzaehligeZiffern(TZeilenpuffer& zeile, TWeggelassen& w)
{
    const std::string_view text = OhneRand(zeile.Text());
    std::size_t i = std::min(text.find_first_not_of('0', VorzeichenLaenge(text)), text.size());
    const std::size_t anfang = i;
    i = std::min(text.find_first_not_of("0123456789", i), text.size());
    if (i < text.size() || i - anfang >= BehalteneZiffern) {
        w.ZiffernGeprueft = true;
    }
    if (i == text.size() && i - anfang >= BehalteneZiffern) {
        w.Ziffern = i - anfang - BehalteneZiffern;
        w.ZiffernNach = anfang + BehalteneZiffern;
        w.ZiffernLaufen = true;
        zeile.Kuerze(zeile.Groesse() - w.Ziffern);
    }
}

// The result of a line read without what `w` left out, as if it had been
// read whole: the position its message names counts what was left out before it.
TErgebnis MitWeggelassenem(TErgebnis e, const TWeggelassen& w)
{
    if (!e.FehlerPosition) {
        return e;
    }
    const std::size_t weg = w.Nullen + (*e.FehlerPosition > w.ZiffernNach ? w.Ziffern : 0);
    if (weg == 0) {
        return e;
    }
    const std::string alt = "an Position " + std::to_string(*e.FehlerPosition);
    *e.FehlerPosition += weg;
    if (e.Meldung) {
        for (std::size_t i = e.Meldung->find(alt); i != std::string::npos; i = e.Meldung->find(alt, i + 1)) {
            const std::size_t ende = i + alt.size();
            if (ende == e.Meldung->size() || !std::isdigit(static_cast<unsigned char>((*e.Meldung)[ende]))) {
                e.Meldung->replace(i, alt.size(), "an Position " + std::to_string(*e.FehlerPosition));
                break;
            }
        }
    }
    return e;
}

// The text of a line whose `weg` leading zeros were not kept, with them.
std::string MitNullenText(std::string_view zeile, std::size_t weg)
{
    const std::size_t nullen = zeile.find("00");
    std::string ganz;
    ganz.reserve(zeile.size() + weg);
    ganz.append(zeile.substr(0, nullen)).append(weg, '0').append(zeile.substr(nullen));
    return ganz;
}

// Every line of `ein`, blank ones skipped, read as it arrives, up to a
// block at a time (lines of any length), each line answered as soon as
// it is complete. A long line is looked at whenever it has doubled since
// (from 64 KiB on, so that the looks add up to twice its length): once
// its result cannot change any more, the rest of it is only searched for
// a fraction bar and its end, not kept. TLesefehler when reading fails.
bool VerarbeiteZeilen(std::FILE* ein, const TOptionen& o, TSchreiber& aus, std::FILE* fehler)
{
    constexpr std::size_t ErsterBlick = std::size_t{1} << 16U;
    bool alle = true;
    std::uint64_t nummer = 0;
    TZeilenpuffer zeile;
    std::string anfang;  // a long line's first bytes as typed, for JSON's eingabe
    TVorentscheidung vorab;
    bool strich = false;
    std::string naht;  // the end of the line's last piece
    bool verworfen = false;
    std::size_t naechsterBlick = ErsterBlick;
    TWeggelassen weg;

    const auto ohneCr = [](std::string_view text) {
        if (!text.empty() && text.back() == '\r') {
            text.remove_suffix(1);  // a line ended the Windows way
        }
        return text;
    };
    // `roh` as typed (for a long line its beginning), `inhalt` the line.
    const auto ganzeZeile = [&](std::string_view roh, std::string_view inhalt) {
        ++nummer;
        inhalt = OhneRand(ohneCr(inhalt));
        if (!inhalt.empty()) {
            alle = Berichte(roh, MitWeggelassenem(Wandle(inhalt, o), weg), "Zeile " + std::to_string(nummer), o, aus,
                            fehler) &&
                   alle;
        }
    };
    const auto teilZeile = [&](std::string_view stueck) {
        anfang.append(stueck.substr(0, MaxJsonEingabe + 2 - std::min(anfang.size(), MaxJsonEingabe + 2)));
        // A bar may be cut between two pieces: the seam is searched too, and
        // `naht` keeps the line's last bytes for the next one.
        constexpr std::size_t Rand = LaengsterBruchstrich - 1;
        strich = strich || HatBruchstrich(naht + std::string(stueck.substr(0, Rand))) || HatBruchstrich(stueck);
        naht += stueck.substr(stueck.size() - std::min(stueck.size(), Rand));
        naht.erase(0, naht.size() - std::min(naht.size(), Rand));
        if (verworfen) {
            return;
        }
        RandOhneLeerraum(zeile, stueck);
        FuehrendeNullen(zeile, stueck, weg.Nullen);
        if (weg.ZiffernLaufen) {
            const std::size_t ziffern = std::min(stueck.find_first_not_of("0123456789"), stueck.size());
            weg.Ziffern += ziffern;
            stueck.remove_prefix(ziffern);
            weg.ZiffernLaufen = stueck.empty();
        }
        zeile.Anhaengen(stueck);
        if (!weg.ZiffernGeprueft && o.Basis == 10) {
            UeberzaehligeZiffern(zeile, weg);
        }
        if (zeile.Groesse() >= naechsterBlick) {
            Vorentscheide(zeile.Text(), o, vorab);
            naechsterBlick = 2 * zeile.Groesse();
            if (vorab.Ergebnis(strich) != nullptr) {
                verworfen = true;
                zeile.Leere();
            }
        }
    };
    const auto zeilenEnde = [&] {
        // The beginning as typed: all of the line where it is that short.
        const std::string_view roh = anfang.size() <= MaxJsonEingabe + 1 ? ohneCr(anfang) : std::string_view(anfang);
        if (verworfen) {
            ++nummer;
            alle = Berichte(roh, MitWeggelassenem(*vorab.Ergebnis(strich), weg), "Zeile " + std::to_string(nummer), o,
                            aus, fehler) &&
                   alle;
        } else if (weg.Nullen > 0 && weg.Ziffern == 0 && !strich && SuchsatzGefragt(o)) {
            // The search's sentence quotes a decimal as typed, zeros and all.
            const std::string ganz = MitNullenText(zeile.Text(), weg.Nullen);
            zeile.Leere();
            weg = {};
            ganzeZeile(roh, ganz);
        } else {
            ganzeZeile(roh, zeile.Text());
        }
        zeile.Leere();
        anfang.clear();
        vorab = {};
        strich = false;
        naht.clear();
        verworfen = false;
        naechsterBlick = ErsterBlick;
        weg = {};
    };

    std::vector<char> puffer(ErsterBlick);
    bool offen = false;  // a line has begun and not ended
    for (;;) {
        // Every answer out before a read that may wait: a script that
        // writes a line and waits for its answer gets it.
        aus.Leere();
        const std::size_t gelesen = LiesVerfuegbar(ein, puffer.data(), puffer.size());
        if (gelesen == 0) {
            break;
        }
        std::string_view block(puffer.data(), gelesen);
        for (std::size_t ende; (ende = block.find('\n')) != std::string_view::npos; block.remove_prefix(ende + 1)) {
            if (!offen) {
                const std::string_view text = ohneCr(block.substr(0, ende));
                ganzeZeile(text, text);  // in the block itself, not copied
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
