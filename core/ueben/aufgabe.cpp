/*
 * Maps the exercise kinds and answer errors to fixed names and back, and builds German lists of
 * the accepted words. Two constant tables hold the names, and lookups search them linearly, so a
 * new enum value needs its row here to be found. The name lists are generated from the same data,
 * which keeps them in step with the lookups.
 */
#include "core/ueben/aufgabe.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace quotiva {
namespace {

struct TArtName {
    TAufgabenArt Art;
    std::string_view Name;
    std::string_view Titel;
};

// The row order is also the order in which AufgabenArtenliste names the kinds.
constexpr TArtName ArtNamen[] = {
    {TAufgabenArt::BruchZuDezimal, "bruchZuDezimal", "Brüche als Dezimalzahlen"},
    {TAufgabenArt::DezimalZuBruch, "dezimalZuBruch", "Dezimalzahlen als Brüche"},
    {TAufgabenArt::EndlichOderPeriodisch, "endlichOderPeriodisch", "Endlich oder periodisch?"},
    {TAufgabenArt::Laengen, "laengen", "Vorperiode und Periode"},
};

constexpr std::pair<TAntwortFehler, std::string_view> FehlerNamen[] = {
    {TAntwortFehler::Richtig, "richtig"},
    {TAntwortFehler::PeriodeNichtKuerzest, "periodeNichtKuerzest"},
    {TAntwortFehler::FalscheZiffer, "falscheZiffer"},
    {TAntwortFehler::FalschesVorzeichen, "falschesVorzeichen"},
    {TAntwortFehler::NichtGekuerzt, "nichtGekuerzt"},
    {TAntwortFehler::FalscheLaenge, "falscheLaenge"},
    {TAntwortFehler::Unlesbar, "unlesbar"},
    {TAntwortFehler::Falsch, "falsch"},
};

// The texts as a German list, each between `anfang` and `ende`.
template <typename T, typename F>
std::string Aufzaehlung(const T& liste, F text, std::string_view anfang, std::string_view ende)
{
    std::string aus;
    const std::size_t anzahl = std::size(liste);
    std::size_t i = 0;
    for (const auto& eintrag : liste) {
        // The first entry is tested before the last, so a list of one gets no separator. Four
        // entries a to d become "a, b, c oder d", two become "a oder b".
        aus += std::string(i == 0 ? "" : i + 1 == anzahl ? " oder " : ", ") + std::string(anfang) +
               std::string(text(eintrag)) + std::string(ende);
        ++i;
    }
    return aus;
}

}  // namespace

std::string AufgabenArtenliste()
{
    return Aufzaehlung(ArtNamen, [](const TArtName& a) { return a.Name; }, {}, {});
}

namespace {

// The row of the table for `art`; every kind has one.
const TArtName* ZeileVon(TAufgabenArt art)
{
    const auto* zeile =
        std::find_if(std::begin(ArtNamen), std::end(ArtNamen), [&](const TArtName& a) { return a.Art == art; });
    return zeile == std::end(ArtNamen) ? nullptr : zeile;
}

}  // namespace

std::string_view AufgabenArtName(TAufgabenArt art)
{
    // A value without a row yields an empty view; otherwise the view points at a string literal
    // and stays valid for the whole run.
    const TArtName* zeile = ZeileVon(art);
    return zeile != nullptr ? zeile->Name : std::string_view();
}

std::string_view AufgabenArtTitel(TAufgabenArt art)
{
    const TArtName* zeile = ZeileVon(art);
    return zeile != nullptr ? zeile->Titel : std::string_view();
}

std::optional<TAufgabenArt> AufgabenArtAusName(std::string_view name)
{
    // The match is exact, including case: "laengen" is found, while "Laengen" gives nullopt.
    const auto* zeile =
        std::find_if(std::begin(ArtNamen), std::end(ArtNamen), [&](const TArtName& a) { return a.Name == name; });
    return zeile == std::end(ArtNamen) ? std::nullopt : std::optional(zeile->Art);
}

std::string Entwicklungsartenliste(std::string_view anfang, std::string_view ende)
{
    return Aufzaehlung(Entwicklungsarten, [](std::string_view w) { return w; }, anfang, ende);
}

std::string_view Entwicklungsart(std::int64_t vorperiode, std::uint64_t periode)
{
    // The period is tested first, so an expansion that ends takes index 0 whatever its pre-period.
    // 1/4 gives 0, 1/3 gives 1, and 1/6 with one pre-period digit gives 2; Entwicklungsarten must
    // keep its entries in that order.
    return Entwicklungsarten[periode == 0 ? 0 : vorperiode == 0 ? 1 : 2];
}

std::string_view AntwortFehlerName(TAntwortFehler fehler)
{
    for (const auto& [f, name] : FehlerNamen) {
        if (f == fehler) {
            return name;
        }
    }
    // Reached only for a value that has no row in FehlerNamen.
    return {};
}

}  // namespace quotiva
