#include "core/basen/basis.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/basen/basisziffern.h"
#include "core/zahlen/checked.h"
#include "core/lesen/einfachsterimintervall.h"
#include "core/zahlen/exception.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/lesen/kandidat.h"
#include "core/lesen/notation.h"
#include "core/perioden/ordnung.h"
#include "core/schreiben/schreibweise.h"
#include "core/zahlen/u256.h"

namespace quotiva {
namespace {

void PruefeBasis(int basis)
{
    if (basis < 2 || basis > 36) {
        throw std::invalid_argument("base must be 2 to 36");
    }
}

std::string GanzInBasis(std::uint64_t wert, std::uint64_t basis)
{
    std::string ziffern;
    do {
        ziffern.insert(ziffern.begin(), ZiffernZeichen(wert % basis));
        wert /= basis;
    } while (wert != 0);
    return ziffern;
}

// The digit a character stands for, or -1: 0-9, A-Z and a-z but "p".
int Ziffernwert(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'Z') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'z' && c != 'p') {
        return c - 'a' + 10;
    }
    return -1;
}

[[noreturn]] void KeineZahl(int basis, std::string_view text, std::size_t stelle)
{
    std::string meldung = "keine Zahl zur Basis " + std::to_string(basis) + ": ";
    if (stelle >= text.size()) {
        meldung += "Ziffer fehlt an Position " + std::to_string(stelle + 1);
    } else {
        // The whole UTF-8 sequence the byte starts, so that the message shows the character.
        std::size_t laenge = 1;
        if ((static_cast<unsigned char>(text[stelle]) & 0x80U) != 0) {
            while (stelle + laenge < text.size() && (static_cast<unsigned char>(text[stelle + laenge]) & 0xC0U) == 0x80U) {
                ++laenge;
            }
        }
        const std::string_view zeichen = text.substr(stelle, laenge);
        const bool ziffer = Ziffernwert(text[stelle]) >= 0;
        meldung += "„" + std::string(zeichen) + "“ an Position " + std::to_string(stelle + 1) +
                   (ziffer ? " ist keine Ziffer dieser Basis" : " gehört nicht dazu");
    }
    throw ESyntaxException(meldung, stelle + 1);
}

// A notation in the base taken apart, its digits upper-case.
struct TBasisNotation {
    bool Negativ = false;
    std::string Ganzteil;
    std::string Vorperiode;
    std::string Periode;
};

TBasisNotation Zerlege(std::string_view text, int basis)
{
    TBasisNotation n;
    std::size_t i = 0;
    const auto ziffern = [&](std::string& ziel) {
        for (; i < text.size(); ++i) {
            const int wert = Ziffernwert(text[i]);
            if (wert < 0) {
                return;
            }
            if (wert >= basis) {
                KeineZahl(basis, text, i);
            }
            ziel += ZiffernZeichen(static_cast<std::uint64_t>(wert));
        }
    };
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        n.Negativ = text[i] == '-';
        ++i;
    }
    ziffern(n.Ganzteil);
    if (i == text.size()) {
        if (n.Ganzteil.empty()) {
            KeineZahl(basis, text, i);
        }
        return n;
    }
    if (text[i] != ',' && text[i] != '.') {
        KeineZahl(basis, text, i);
    }
    ++i;
    ziffern(n.Vorperiode);
    if (i < text.size() && text[i] == 'p') {
        ++i;
        ziffern(n.Periode);
        if (n.Periode.empty()) {
            KeineZahl(basis, text, i);
        }
    } else if (n.Vorperiode.empty() && (n.Ganzteil.empty() || i < text.size())) {
        KeineZahl(basis, text, i);  // as LiesNotation: "A." is A, "." nothing
    }
    if (i < text.size()) {
        KeineZahl(basis, text, i);
    }
    return n;
}

}  // namespace

TBasisLaengen LaengenInBasis(TBruch b, int basis)
{
    PruefeBasis(basis);
    const auto nenner = static_cast<std::uint64_t>(Kuerzen(b).Nenner);
    const auto basisU = static_cast<std::uint64_t>(basis);
    const ordnung::Faktoren basisFaktoren = ordnung::Faktorisiere(basisU);
    TBasisLaengen l;
    std::uint64_t rest = nenner;
    ordnung::Faktoren restFaktoren;
    for (const auto& [p, e] : ordnung::Faktorisiere(nenner)) {
        const auto inBasis = std::find_if(basisFaktoren.begin(), basisFaktoren.end(),
                                          [p = p](const auto& f) { return f.first == p; });
        if (inBasis == basisFaktoren.end()) {
            restFaktoren.emplace_back(p, e);
            continue;
        }
        // p^e divides basis^k from k = ceil(e / f) on, f the exponent of p in the basis.
        const auto f = static_cast<std::uint64_t>(inBasis->second);
        l.Vorperiode = std::max(l.Vorperiode, (static_cast<std::uint64_t>(e) + f - 1) / f);
        for (int i = 0; i < e; ++i) {
            rest /= p;
        }
    }
    l.Periode = rest == 1 ? 0 : ordnung::OrdnungVon(basisU, rest, restFaktoren);
    return l;
}

namespace {

// Sign, integer part and the first `anzahl` fractional digits of b in the
// base, "p" before the period where it is reached.
std::string Anfang(TBruch b, int basis, const TBasisLaengen& l, std::uint64_t anzahl)
{
    const TBruch g = Kuerzen(b);
    const std::uint64_t betrag = checked::magnitude(g.Zaehler);
    const auto nenner = static_cast<std::uint64_t>(g.Nenner);
    std::string text = (g.Zaehler < 0 ? "-" : "") + GanzInBasis(betrag / nenner, static_cast<std::uint64_t>(basis));
    anzahl = std::min(anzahl, l.Vorperiode + l.Periode);
    if (anzahl == 0) {
        return text;
    }
    TBasisZiffern ziffern(betrag % nenner, nenner, basis);
    const std::uint64_t vor = std::min(anzahl, l.Vorperiode);
    const std::size_t anfang = text.size() + 1;
    text.resize(checked::groesse(anfang + anzahl + (l.Periode > 0 && anzahl > vor ? 1 : 0)));
    text[anfang - 1] = ',';
    ziffern.Schreibe(text.data() + anfang, vor);
    if (anzahl > vor) {
        text[anfang + static_cast<std::size_t>(vor)] = 'p';  // vor < anzahl, which fit above
        ziffern.Schreibe(text.data() + anfang + vor + 1, anzahl - vor);
    }
    return text;
}

}  // namespace

std::string AnfangInBasis(TBruch b, int basis)
{
    PruefeBasis(basis);
    const TBruch g = Kuerzen(b);
    return (g.Zaehler < 0 ? "-" : "") + GanzInBasis(checked::magnitude(g.Zaehler) / static_cast<std::uint64_t>(g.Nenner),
                                                    static_cast<std::uint64_t>(basis));
}

void SchreibeInBasis(TBruch b, int basis, const std::function<void(std::string_view)>& senke,
                     std::uint64_t maxPeriode)
{
    const TBasisLaengen l = LaengenInBasis(b, basis);
    if (l.Periode > maxPeriode) {
        PeriodeUeberGrenze(maxPeriode);
    }
    const TBruch g = Kuerzen(b);
    const auto nenner = static_cast<std::uint64_t>(g.Nenner);
    std::string stueck = Anfang(b, basis, l, l.Vorperiode);
    if (l.Periode == 0) {
        senke(stueck);
        return;
    }
    stueck += l.Vorperiode == 0 ? ",p" : "p";
    senke(stueck);
    // The period in pieces from where the pre-period ended.
    TBasisZiffern ziffern(checked::magnitude(g.Zaehler) % nenner, nenner, basis);
    std::string puffer(static_cast<std::size_t>(std::min<std::uint64_t>(l.Periode, 1U << 16U)), '\0');
    for (std::uint64_t i = 0; i < l.Vorperiode; ++i) {
        char verworfen = 0;
        ziffern.Schreibe(&verworfen, 1);
    }
    for (std::uint64_t rest = l.Periode; rest > 0;) {
        const std::uint64_t anzahl = std::min<std::uint64_t>(rest, puffer.size());
        ziffern.Schreibe(puffer.data(), anzahl);
        senke(std::string_view(puffer.data(), static_cast<std::size_t>(anzahl)));
        rest -= anzahl;
    }
}

std::string InBasisAnfang(TBruch b, int basis, std::uint64_t maxZiffern)
{
    const TBasisLaengen l = LaengenInBasis(b, basis);
    return Anfang(b, basis, l, maxZiffern) + (l.Vorperiode + l.Periode > maxZiffern ? "…" : "");
}

std::string InBasis(TBruch b, int basis)
{
    const TBasisLaengen l = LaengenInBasis(b, basis);
    if (l.Periode > MaxSchreibweisePeriode) {
        PeriodeUeberGrenze(MaxSchreibweisePeriode);
    }
    return Anfang(b, basis, l, l.Vorperiode + l.Periode);
}

// As for decimals: a window of base^-K <= 2^-126 holds at most one fraction
// with a 64-bit denominator (two differ by more than 1 / (2^63)^2), so the
// first K digits pick the only candidate, and long division of the
// candidate confirms every written digit. base^K reaches 2^126 in at most
// 127 digits and stays below 2^132: the search runs in 256 bits.
TBruch AusBasis(std::string_view text, int basis)
{
    PruefeBasis(basis);
    TBasisNotation n = Zerlege(text, basis);
    const auto basisU = static_cast<std::uint64_t>(basis);
    const char hoechste = ZiffernZeichen(basisU - 1);

    // The integer part: beyond 64 bits the value cannot fit.
    const std::size_t erste = std::min(n.Ganzteil.find_first_not_of('0'), n.Ganzteil.size());
    TU256 ganz256 = 0;
    for (std::size_t i = erste; i < n.Ganzteil.size(); ++i) {
        ganz256 = ganz256 * TU256(basisU) + TU256(static_cast<std::uint64_t>(Ziffernwert(n.Ganzteil[i])));
        if (!ganz256.Passt64()) {
            checked::raiseOverflow();
        }
    }
    auto ganz = static_cast<std::uint64_t>(ganz256);

    if (const std::optional<bool> uebertrag = PeriodeDerHoechstenZiffer(n.Vorperiode, n.Periode, hoechste)) {
        n.Periode.clear();
        if (*uebertrag) {
            if (ganz == UINT64_MAX) {
                checked::raiseOverflow();
            }
            ++ganz;
        }
    }

    TU256 fenster = 1;
    TU256 t = 0;
    const TU256 ziel = TU256(std::uint64_t{1} << 63U) * TU256(std::uint64_t{1} << 63U);  // 2^126
    for (std::size_t i = 0; fenster < ziel; ++i) {
        char ziffer = '0';
        if (i < n.Vorperiode.size()) {
            ziffer = n.Vorperiode[i];
        } else if (!n.Periode.empty()) {
            ziffer = n.Periode[(i - n.Vorperiode.size()) % n.Periode.size()];
        }
        t = t * TU256(basisU) + TU256(static_cast<std::uint64_t>(Ziffernwert(ziffer)));
        fenster = fenster * TU256(basisU);
    }
    const std::optional<TKleinerBruch> kandidat =
        EinfachsterImIntervall<TU256>({t, fenster, true}, {t + TU256(1), fenster, false}, MaxNenner);
    if (!kandidat) {
        checked::raiseOverflow();
    }
    TBasisZiffern ziffern(kandidat->Zaehler, kandidat->Nenner, basis);
    bool gleich = ziffern.Vergleiche(n.Vorperiode);
    const std::uint64_t restVorPeriode = ziffern.Rest();
    if (n.Periode.empty()) {
        gleich = gleich && restVorPeriode == 0;
    } else {
        gleich = gleich && ziffern.Vergleiche(n.Periode) && ziffern.Rest() == restVorPeriode;
    }
    if (!gleich) {
        checked::raiseOverflow();
    }
    return MitGanzteil(n.Negativ, ganz, *kandidat);
}

namespace {

// |b| basis^(stelle - 1) mod Nenner of b in lowest terms: the remainder
// before the digit at `stelle`.
std::uint64_t RestVor(TBruch gekuerzt, std::uint64_t stelle, std::uint64_t basis)
{
    if (stelle == 0) {
        throw std::invalid_argument("the first digit after the point is at position 1");
    }
    const auto nenner = static_cast<std::uint64_t>(gekuerzt.Nenner);
    return ordnung::MulMod(checked::magnitude(gekuerzt.Zaehler) % nenner, ordnung::PowMod(basis, stelle - 1, nenner),
                           nenner);
}

}  // namespace

int ZifferAn(TBruch b, std::uint64_t stelle, int basis)
{
    PruefeBasis(basis);
    const TBruch g = Kuerzen(b);
    const auto nenner = static_cast<std::uint64_t>(g.Nenner);
    const auto basisU = static_cast<std::uint64_t>(basis);
    const std::uint64_t rest = RestVor(g, stelle, basisU);
    return static_cast<int>(static_cast<std::uint64_t>(TU128(rest) * TU128(basisU) / TU128(nenner)));
}

void SchreibeZiffern(TBruch b, std::uint64_t von, std::uint64_t bis, int basis,
                     const std::function<void(std::string_view)>& senke)
{
    PruefeBasis(basis);
    if (bis < von) {
        throw std::invalid_argument("the last position must not lie before the first");
    }
    const TBruch g = Kuerzen(b);
    // The digits from `von` on are those of rest / Nenner.
    TBasisZiffern ziffern(RestVor(g, von, static_cast<std::uint64_t>(basis)), static_cast<std::uint64_t>(g.Nenner),
                          basis);
    constexpr std::uint64_t Block = 1 << 16;
    std::vector<char> puffer(static_cast<std::size_t>(std::min<std::uint64_t>(bis - von + 1, Block)));
    for (std::uint64_t rest = bis - von + 1; rest > 0;) {  // bis - von + 1 does not wrap: von >= 1
        const std::uint64_t anzahl = std::min<std::uint64_t>(rest, Block);
        ziffern.Schreibe(puffer.data(), anzahl);
        senke(std::string_view(puffer.data(), static_cast<std::size_t>(anzahl)));
        rest -= anzahl;
    }
}

}  // namespace quotiva
