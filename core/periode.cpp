#include "core/periode.h"

#include <string>

#include "core/checked.h"
#include "core/exception.h"
#include "core/ordnung.h"

namespace quotiva {

std::int64_t VorperiodenLaenge = 0;
std::int64_t PeriodenLaenge = 0;
bool PeriodenLaengeBekannt = false;

std::int64_t BestimmeVorperiode(TBruch b, std::int64_t& m)
{
    if (b.Nenner == 0) {
        checked::raiseDivByZero();  // 0 holds every factor 2: the loop would not end
    }
    std::int64_t rest = b.Nenner;
    std::int64_t c2 = 0;
    std::int64_t c5 = 0;
    while (rest % 2 == 0 || rest % 5 == 0) {
        if (rest % 2 == 0) {
            rest /= 2;
            c2 = checked::add(c2, 1);
        } else {
            rest /= 5;
            c5 = checked::add(c5, 1);
        }
    }
    const std::int64_t laenge = c2 > c5 ? c2 : c5;
    VorperiodenLaenge = laenge;
    m = rest;
    return laenge;
}

std::int64_t PeriodeSchrittweise(std::int64_t m)
{
    std::int64_t r = 1;
    std::int64_t laenge = 0;
    if (m != 1) {
        do {
            laenge = checked::add(laenge, 1);
            if (laenge > MaxPeriode) {
                throw EGanzzahlUeberlaufException(std::string(MeldungGanzzahlUeberlauf));
            }
            if (r > RestGrenze) {
                throw EPeriodeZuLangException(std::string(MeldungPeriodeZuLang));
            }
            r = checked::mod(checked::mul(r, 10), m);
        } while (r != 1);
    }
    return laenge;
}

namespace {

// Below this every remainder is at most RestGrenze, so the step-by-step
// search can only end by finding the period or by passing MaxPeriode.
constexpr std::int64_t KleinsterRiskanterNenner = RestGrenze + 2;

// Short periods are found by a few steps sooner than by factorising.
constexpr std::int64_t Vorlauf = 64;

std::int64_t PeriodeUeberOrdnung(std::int64_t m)
{
    if (m <= 1 || m >= KleinsterRiskanterNenner) {
        return PeriodeSchrittweise(m);
    }
    std::int64_t r = 1;
    for (std::int64_t laenge = 1; laenge <= Vorlauf; ++laenge) {
        r = r * 10 % m;  // r < m <= RestGrenze + 1, so r * 10 fits
        if (r == 1) {
            return laenge;
        }
    }
    if (m % 2 == 0 || m % 5 == 0) {
        return PeriodeSchrittweise(m);  // no period: the order is not defined
    }
    const auto ordnung = ordnung::OrdnungVon10(static_cast<std::uint64_t>(m));
    if (ordnung > static_cast<std::uint64_t>(MaxPeriode)) {
        throw EGanzzahlUeberlaufException(std::string(MeldungGanzzahlUeberlauf));
    }
    return static_cast<std::int64_t>(ordnung);
}

}  // namespace

std::int64_t BestimmePeriode(std::int64_t m)
{
    std::int64_t laenge = 0;
    try {
        laenge = PeriodeUeberOrdnung(m);
    } catch (...) {
        PeriodenLaengeBekannt = false;
        throw;
    }
    PeriodenLaenge = laenge;
    PeriodenLaengeBekannt = true;
    return laenge;
}

}  // namespace quotiva
