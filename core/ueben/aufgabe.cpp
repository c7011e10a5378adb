#include "core/ueben/aufgabe.h"

#include <utility>

namespace quotiva {
namespace {

constexpr std::pair<TAufgabenArt, std::string_view> ArtNamen[] = {
    {TAufgabenArt::BruchZuDezimal, "bruchZuDezimal"},
    {TAufgabenArt::DezimalZuBruch, "dezimalZuBruch"},
    {TAufgabenArt::EndlichOderPeriodisch, "endlichOderPeriodisch"},
    {TAufgabenArt::Laengen, "laengen"},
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
    for (const auto& [a, name] : ArtNamen) {
        if (a == art) {
            return name;
        }
    }
    return {};
}

std::optional<TAufgabenArt> AufgabenArtAusName(std::string_view name)
{
    for (const auto& [a, n] : ArtNamen) {
        if (n == name) {
            return a;
        }
    }
    return std::nullopt;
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
