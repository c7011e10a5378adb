#include "core/ueben/aufgabe.h"

#include <iterator>
#include <utility>

namespace quotiva {
namespace {

struct TArtName {
    TAufgabenArt Art;
    std::string_view Name;
    std::string_view Titel;
};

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

}  // namespace

std::string_view AufgabenArtName(TAufgabenArt art)
{
    for (const TArtName& a : ArtNamen) {
        if (a.Art == art) {
            return a.Name;
        }
    }
    return {};
}

std::string_view AufgabenArtTitel(TAufgabenArt art)
{
    for (const TArtName& a : ArtNamen) {
        if (a.Art == art) {
            return a.Titel;
        }
    }
    return {};
}

std::optional<TAufgabenArt> AufgabenArtAusName(std::string_view name)
{
    for (const TArtName& a : ArtNamen) {
        if (a.Name == name) {
            return a.Art;
        }
    }
    return std::nullopt;
}

std::string Entwicklungsartenliste(std::string_view anfang, std::string_view ende)
{
    std::string liste;
    const std::size_t anzahl = std::size(Entwicklungsarten);
    for (std::size_t i = 0; i < anzahl; ++i) {
        liste += std::string(i == 0 ? "" : i + 1 == anzahl ? " oder " : ", ") + std::string(anfang) +
                 std::string(Entwicklungsarten[i]) + std::string(ende);
    }
    return liste;
}

std::string_view Entwicklungsart(std::int64_t vorperiode, std::uint64_t periode)
{
    return Entwicklungsarten[periode == 0 ? 0 : vorperiode == 0 ? 1 : 2];
}

std::string_view AntwortFehlerName(TAntwortFehler fehler)
{
    for (const auto& [f, name] : FehlerNamen) {
        if (f == fehler) {
            return name;
        }
    }
    return {};
}

}  // namespace quotiva
