#include "core/perioden/periode.h"

#include "core/zahlen/checked.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/perioden/ordnung.h"

namespace quotiva {

std::int64_t VorperiodenLaenge = 0;
std::int64_t PeriodenLaenge = 0;
bool PeriodenLaengeBekannt = false;

TVorperiode ZerlegeNenner(TBruch b)
{
    if (b.Nenner == 0) {
        checked::raiseDivByZero();  // 0 holds every factor 2: the loop would not end
    }
    // With n = 2^a 5^b m, 10^k / n is an integer multiple of 1/m exactly when
    // k >= max(a, b): that many digits pass before the part over m repeats.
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
    return TVorperiode{c2 > c5 ? c2 : c5, rest, c2, c5};
}

std::int64_t BestimmeVorperiode(TBruch b, std::int64_t& m)
{
    const TVorperiode v = ZerlegeNenner(b);
    VorperiodenLaenge = v.Laenge;
    m = v.Rest;
    return v.Laenge;
}

namespace {

// The step-by-step search, its two failures as a value.
TPeriodenSuche SucheSchrittweise(std::int64_t m)
{
    std::int64_t r = 1;
    std::int64_t laenge = 0;
    if (m != 1) {
        do {
            laenge = checked::add(laenge, 1);
            if (laenge > MaxPeriode) {
                return {0, TPeriodenFehler::UeberMaxPeriode};
            }
            if (r > RestGrenze) {
                return {0, TPeriodenFehler::NichtBerechenbar};
            }
            r = checked::mod(checked::mul(r, 10), m);
        } while (r != 1);
    }
    return {laenge, TPeriodenFehler::Keiner};
}

std::int64_t LaengeOderFehler(TPeriodenSuche suche)
{
    switch (suche.Fehler) {
    case TPeriodenFehler::UeberMaxPeriode: PeriodeUeberMaxPeriode();
    case TPeriodenFehler::NichtBerechenbar: PeriodeNichtBerechenbar();
    case TPeriodenFehler::Keiner: break;
    }
    return suche.Laenge;
}

}  // namespace

std::int64_t PeriodeSchrittweise(std::int64_t m)
{
    return LaengeOderFehler(SucheSchrittweise(m));
}

namespace {

// Below this every remainder is at most RestGrenze, so the step-by-step
// search can only end by finding the period or by passing MaxPeriode.
constexpr std::int64_t KleinsterRiskanterNenner = RestGrenze + 2;

// Short periods are found by a few steps sooner than by factorising.
constexpr std::int64_t Vorlauf = 64;

}  // namespace

// The step-by-step search computes r_k = 10^k mod m and stops at the first
// k > 0 with r_k = 1: by definition the order of 10 in the units modulo m,
// which exists because gcd(10, m) = 1. So wherever the loop can only end by
// finding that k or by passing MaxPeriode, the order from the factorisation
// gives the same answer, compared with MaxPeriode afterwards. The loop itself
// is still needed where it can end otherwise: for m >= RestGrenze + 2, where
// a remainder above RestGrenze may come first and "Periode zu lang" is the
// answer whatever the order, and for the inputs outside its precondition
// (m <= 1, or m with a factor 2 or 5, where no power of 10 is 1 and the loop
// runs into MaxPeriode).
TPeriodenSuche SuchePeriode(std::int64_t m)
{
    if (m <= 1 || m >= KleinsterRiskanterNenner) {
        return SucheSchrittweise(m);
    }
    std::int64_t r = 1;
    for (std::int64_t laenge = 1; laenge <= Vorlauf; ++laenge) {
        r = r * 10 % m;  // r < m <= RestGrenze + 1, so r * 10 fits
        if (r == 1) {
            return {laenge, TPeriodenFehler::Keiner};
        }
    }
    if (m % 2 == 0 || m % 5 == 0) {
        return SucheSchrittweise(m);
    }
    const auto ordnung = ordnung::OrdnungVon(10, static_cast<std::uint64_t>(m));
    if (ordnung > static_cast<std::uint64_t>(MaxPeriode)) {
        return {0, TPeriodenFehler::UeberMaxPeriode};
    }
    return {static_cast<std::int64_t>(ordnung), TPeriodenFehler::Keiner};
}

std::int64_t PeriodeDesRests(std::int64_t m)
{
    return LaengeOderFehler(SuchePeriode(m));
}

std::int64_t BestimmePeriode(std::int64_t m)
{
    std::int64_t laenge = 0;
    try {
        laenge = PeriodeDesRests(m);
    } catch (...) {
        PeriodenLaengeBekannt = false;
        throw;
    }
    PeriodenLaenge = laenge;
    PeriodenLaengeBekannt = true;
    return laenge;
}

}  // namespace quotiva
