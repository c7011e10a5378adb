/*
 * Takes the one-line description of a worksheet apart and checks each part as it goes. Teil cuts
 * kind, level and count off the front in that order, and what is then left is the seed:
 * "laengen,2,10,a,b" gives level 2, count 10 and the seed "a,b".
 */
#include "core/ueben/blattangabe.h"

#include <charconv>
#include <optional>

#include "core/zahlen/fehlerfaelle.h"

namespace quotiva {
namespace {

// The part up to the next comma, removed from `rest` with the comma.
std::optional<std::string_view> Teil(std::string_view& rest)
{
    const std::size_t komma = rest.find(',');
    if (komma == std::string_view::npos) {
        // Without a comma `rest` stays as it was.
        return std::nullopt;
    }
    const std::string_view teil = rest.substr(0, komma);
    rest.remove_prefix(komma + 1);
    return teil;
}

// A number of digits alone from `von` to `bis`, else UebungUngueltig(fehler).
int Zahl(std::string_view text, int von, int bis, TUebungsFehler fehler)
{
    int wert = 0;
    const auto [ende, f] = std::from_chars(text.data(), text.data() + text.size(), wert);
    // The test for empty text has to come before front(). The end pointer must reach the end of
    // the text, so "3x" fails, while leading zeros pass: "03" is 3.
    if (text.empty() || text.front() == '-' || f != std::errc() || ende != text.data() + text.size() || wert < von ||
        wert > bis) {
        UebungUngueltig(fehler, von, bis);
    }
    return wert;
}

}  // namespace

TBlattAngabe LiesBlattAngabe(std::string_view text)
{
    std::string_view rest = text;
    const std::optional<std::string_view> art = Teil(rest);
    // Each cut depends on the one before, so a missing comma leaves this and the later parts empty
    // and one test of `anzahl` covers all three.
    const std::optional<std::string_view> stufe = art ? Teil(rest) : std::nullopt;
    const std::optional<std::string_view> anzahl = stufe ? Teil(rest) : std::nullopt;
    if (!anzahl) {
        UebungUngueltig(TUebungsFehler::AngabeUnvollstaendig);
    }
    TBlattAngabe a;
    const std::optional<TAufgabenArt> gefunden = AufgabenArtAusName(*art);
    if (!gefunden) {
        // The dereference below relies on this call not returning.
        UebungUngueltig(TUebungsFehler::ArtUnbekannt);
    }
    a.Art = *gefunden;
    a.Stufe = Zahl(*stufe, MinStufe, MaxStufe, TUebungsFehler::StufeUngueltig);
    a.Anzahl = Zahl(*anzahl, MinAnzahl, MaxAnzahl, TUebungsFehler::AnzahlUngueltig);
    a.Saat = std::string(rest);
    return a;
}

}  // namespace quotiva
