#include "core/schreiben/entwicklung.h"

#include <algorithm>
#include <string>

#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/intzutext.h"
#include "core/perioden/periodenanalyse.h"
#include "core/schreiben/ziffernfolge.h"

namespace quotiva {
namespace {

// Digits handed to the sink at once: large enough to keep the calls rare,
// small enough for a responsive progress display.
constexpr std::uint64_t Stueckgroesse = std::uint64_t{1} << 16;

}  // namespace

bool SchreibeEntwicklung(TBruch b, const TSenke& senke, const TFortschritt& fortschritt, std::uint64_t maxPeriode)
{
    return SchreibeEntwicklung(AnalysiereBruch(b), senke, fortschritt, maxPeriode);
}

bool SchreibeEntwicklung(const TPeriodenAnalyse& a, const TSenke& senke, const TFortschritt& fortschritt,
                         std::uint64_t maxPeriode)
{
    maxPeriode = std::min(maxPeriode, MaxGanzePeriode);
    if (a.Periode > maxPeriode) {
        PeriodeUeberGrenze(maxPeriode);
    }
    std::string stueck = TZiffernfolge::Anfang(a.Gekuerzt);
    const auto vorperiode = static_cast<std::uint64_t>(a.Vorperiode);
    const std::uint64_t gesamt = vorperiode + a.Periode;
    if (gesamt == 0) {
        senke(stueck);
        return !fortschritt || fortschritt(0, 0);
    }
    TZiffernfolge folge = TZiffernfolge::Von(a.Gekuerzt);
    stueck += ',';
    folge.Anhaengen(stueck, vorperiode);
    if (a.Periode > 0) {
        stueck += 'p';
    }
    senke(stueck);
    // One buffer for all pieces of digits, filled in place.
    std::string puffer(static_cast<std::size_t>(std::min(Stueckgroesse, gesamt)), '\0');
    std::uint64_t geschrieben = vorperiode;
    while (true) {
        const std::uint64_t anzahl = std::min(Stueckgroesse, gesamt - geschrieben);
        folge.Schreibe(puffer.data(), anzahl);
        geschrieben += anzahl;
        senke(std::string_view(puffer.data(), static_cast<std::size_t>(anzahl)));
        if (fortschritt && !fortschritt(geschrieben, gesamt)) {
            return false;
        }
        if (geschrieben == gesamt) {
            return true;
        }
    }
}

}  // namespace quotiva
