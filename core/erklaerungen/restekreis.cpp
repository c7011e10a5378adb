#include "core/erklaerungen/restekreis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/erklaerungen/schriftlichedivision.h"
#include "core/zahlen/checked.h"
#include "core/zahlen/minuszeichen.h"

namespace quotiva {
namespace {

constexpr double RestSchrift = 22;     // the remainders
constexpr double ZiffernSchrift = 20;  // the digits at the arrows
constexpr double KopfSchrift = 22;     // the heading's first line
constexpr double ZeilenSchrift = 18;   // its further lines
constexpr double MinRadius = 24;
// Between two circles along an arrow: room for its head and, beside it, its
// digit; on the circle the digits stand outside, so less.
constexpr double Zwischenraum = 64;
constexpr double KreisZwischenraum = 44;
constexpr double Luecke = 3;  // between a circle and an arrow's ends
constexpr double SpitzeLaenge = 15;
constexpr double SpitzeBreite = 12;
constexpr double StartLaenge = 46;  // the start mark's arrow
// From an arrow to the centre of its digit.
constexpr double BeschriftungsAbstand = ZiffernSchrift / 2 + 6;
constexpr double Rand = 16;
constexpr std::size_t ProReihe = 8;  // remainders in one row of a tail
constexpr double Pi = std::numbers::pi;

using TBezier = std::array<TBildPunkt, 4>;

TBildPunkt operator+(TBildPunkt a, TBildPunkt b) { return {a.X + b.X, a.Y + b.Y}; }
TBildPunkt operator-(TBildPunkt a, TBildPunkt b) { return {a.X - b.X, a.Y - b.Y}; }
TBildPunkt operator*(double f, TBildPunkt a) { return {f * a.X, f * a.Y}; }

double Laenge(TBildPunkt a)
{
    return std::hypot(a.X, a.Y);
}

TBildPunkt Einheit(TBildPunkt a)
{
    return (1 / Laenge(a)) * a;
}

// The direction at angle `winkel`, y downwards: growing angles turn clockwise on screen.
TBildPunkt Winkel(double winkel)
{
    return {std::cos(winkel), std::sin(winkel)};
}

TBildPunkt Zwischen(TBildPunkt a, TBildPunkt b, double t)
{
    return a + t * (b - a);
}

// The curve at t, by de Casteljau.
TBildPunkt Auf(const TBezier& b, double t)
{
    const TBildPunkt p = Zwischen(b[0], b[1], t);
    const TBildPunkt q = Zwischen(b[1], b[2], t);
    const TBildPunkt r = Zwischen(b[2], b[3], t);
    return Zwischen(Zwischen(p, q, t), Zwischen(q, r, t), t);
}

// The curve from t = 0 up to t, as a curve of its own.
TBezier Bis(const TBezier& b, double t)
{
    const TBildPunkt p = Zwischen(b[0], b[1], t);
    const TBildPunkt q = Zwischen(b[1], b[2], t);
    const TBildPunkt r = Zwischen(b[2], b[3], t);
    const TBildPunkt pq = Zwischen(p, q, t);
    return {b[0], p, pq, Zwischen(pq, Zwischen(q, r, t), t)};
}

TBezier Umgekehrt(const TBezier& b)
{
    return {b[3], b[2], b[1], b[0]};
}

// The curve from t0 to t1.
TBezier Teil(const TBezier& b, double t0, double t1)
{
    const TBezier vorn = Bis(b, t1);
    return Umgekehrt(Bis(Umgekehrt(vorn), 1 - t0 / t1));
}

// The t between `innen` (where the curve is nearer to `mitte` than
// `abstand`) and `aussen` (where it is farther) at which it crosses that distance.
double Schnitt(const TBezier& b, TBildPunkt mitte, double abstand, double innen, double aussen)
{
    for (int i = 0; i < 60; ++i) {
        const double t = (innen + aussen) / 2;
        (Laenge(Auf(b, t) - mitte) < abstand ? innen : aussen) = t;
    }
    return (innen + aussen) / 2;
}

// `kurve` from the centre of one circle to the centre of another (or back
// to its own) as an arrow between their edges.
void Pfeil(TRestPfeil& p, const TBezier& kurve, double radius)
{
    const TBildPunkt von = kurve[0];
    const TBildPunkt nach = kurve[3];
    const double anfang = Schnitt(kurve, von, radius + Luecke, 0, 0.5);
    const TBildPunkt spitze = Auf(kurve, Schnitt(kurve, nach, radius + Luecke, 1, 0.5));
    const TBildPunkt basis = Auf(kurve, Schnitt(kurve, nach, radius + Luecke + SpitzeLaenge, 1, 0.5));
    // The line ends inside the head, so that no gap shows.
    p.Linie = Teil(kurve, anfang, Schnitt(kurve, nach, radius + Luecke + SpitzeLaenge * 0.6, 1, 0.5));
    const TBildPunkt richtung = Einheit(spitze - basis);
    const TBildPunkt quer{-richtung.Y, richtung.X};
    const TBildPunkt fuss = spitze - SpitzeLaenge * richtung;
    p.Spitze = {spitze, fuss + (SpitzeBreite / 2) * quer, fuss - (SpitzeBreite / 2) * quer};
}

std::size_t Zeichen(const std::string& text)
{
    // UTF-8: every byte but the continuation bytes starts a character.
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

// A signed value as printed mathematics writes it, with U+2212.
std::string MitVorzeichen(std::int64_t wert)
{
    const std::string betrag = std::to_string(checked::magnitude(wert));
    return wert < 0 ? std::string(MinusZeichen) + betrag : betrag;
}

std::string Liste(const std::vector<std::int64_t>& werte, std::size_t von, std::size_t bis)
{
    std::string text;
    for (std::size_t i = von; i < bis; ++i) {
        text += (i == von ? "" : ", ") + std::to_string(werte[i]);
    }
    return text;
}

std::string Beschreibung(const TRestekreis& k, TBruch b)
{
    const bool negativ = b.Zaehler < 0 || b.Nenner < 0;
    std::string text = std::string(k.KreisAb ? "Restekreis" : "Restekette") + " von " + MitVorzeichen(b.Zaehler) +
                       "/" + MitVorzeichen(b.Nenner) + (negativ ? " (geteilt werden die Beträge)" : "") + ": " +
                       (k.Reste.size() == 1 ? "Rest " : "Reste ") + Liste(k.Reste, 0, k.Reste.size());
    if (k.KreisAb) {
        text += ", dann wieder " + std::to_string(k.Reste[*k.KreisAb]);
    }
    if (!k.Ziffern.empty()) {
        text += std::string(k.Ziffern.size() == 1 ? "; am Pfeil die Ziffer " : "; an den Pfeilen die Ziffern ") +
                Liste(k.Ziffern, 0, k.Ziffern.size());
    }
    if (!k.KreisAb) {
        text += "; beim Rest 0 geht die Division auf";
    }
    return text;
}

// Grows [min, max] to hold a box of the given half sizes around `mitte`.
struct TRahmen {
    TBildPunkt Min{1e300, 1e300};
    TBildPunkt Max{-1e300, -1e300};

    void Nimm(TBildPunkt mitte, double halbeBreite = 0, double halbeHoehe = 0)
    {
        Min = {std::min(Min.X, mitte.X - halbeBreite), std::min(Min.Y, mitte.Y - halbeHoehe)};
        Max = {std::max(Max.X, mitte.X + halbeBreite), std::max(Max.Y, mitte.Y + halbeHoehe)};
    }
    void Nimm(const TBildText& t) { Nimm(t.Mitte, TextBreite(Zeichen(t.Text), t.Groesse) / 2, t.Groesse * 0.6); }
};

// Places the remainders and arrows of `k` (Reste, Ziffern, KreisAb and
// Kopf set), then moves everything below the heading.
void Zeichne(TRestekreis& k)
{
    const std::size_t n = k.Reste.size();
    std::size_t stellen = 1;
    for (const std::int64_t rest : k.Reste) {
        stellen = std::max(stellen, std::to_string(rest).size());
    }
    const double r = std::max(MinRadius, TextBreite(stellen, RestSchrift) / 2 + 8);
    const double s = 2 * r + Zwischenraum;  // from one centre to the next
    k.PunktRadius = r;
    k.RestGroesse = RestSchrift;

    // The remainder the tail runs into: where the circle begins, or the 0
    // a division that ends with. It stands at the origin; the circle lies
    // to its right, the tail to its left in rows from there upwards, each
    // row turning where the one below it ended.
    const std::size_t eingang = k.KreisAb.value_or(n - 1);
    const std::size_t imKreis = k.KreisAb ? n - eingang : 0;
    const double kreisRadius =
        imKreis >= 2 ? (2 * r + KreisZwischenraum) / (2 * std::sin(Pi / static_cast<double>(imKreis))) : 0;
    const TBildPunkt kreisMitte{kreisRadius, 0};
    const auto kreisWinkel = [&](std::size_t i) {
        return Pi + 2 * Pi * static_cast<double>(i - eingang) / static_cast<double>(imKreis);
    };
    const auto reihenX = [&](std::size_t spalte, std::size_t reihe) {
        return -s * static_cast<double>(reihe % 2 == 0 ? spalte + 1 : ProReihe - spalte);
    };
    for (std::size_t i = 0; i < n; ++i) {
        TBildPunkt mitte;
        if (i < eingang) {
            const std::size_t abstand = eingang - i - 1;  // 0 next to the entry
            const std::size_t reihe = abstand / ProReihe;
            mitte = {reihenX(abstand % ProReihe, reihe), -s * static_cast<double>(reihe)};
        } else if (imKreis >= 2) {
            mitte = kreisMitte + kreisRadius * Winkel(kreisWinkel(i));
        }
        k.Punkte.push_back({k.Reste[i], mitte});
    }
    // The tail's vertical arrows carry their digit on the outer side.
    const double tailMitte = (reihenX(0, 0) + reihenX(ProReihe - 1, 0)) / 2;

    for (std::size_t i = 0; i < k.Ziffern.size(); ++i) {
        TRestPfeil p;
        p.Von = i;
        p.Nach = i + 1 < n ? i + 1 : eingang;
        p.Ziffer = k.Ziffern[i];
        p.Beschriftung = {std::to_string(p.Ziffer), {}, ZiffernSchrift};
        const TBildPunkt a = k.Punkte[p.Von].Mitte;
        const TBildPunkt b = k.Punkte[p.Nach].Mitte;
        const double ziffernBreite = TextBreite(p.Beschriftung.Text.size(), ZiffernSchrift);
        if (p.Von == p.Nach) {
            // A loop to the right of the circle, clockwise like the circle.
            const double weite = (r + Zwischenraum * 0.8) / 0.75;
            Pfeil(p, {a, a + TBildPunkt{weite, -weite * 1.1}, a + TBildPunkt{weite, weite * 1.1}, a}, r);
            p.Beschriftung.Mitte = a + TBildPunkt{0.75 * weite + 8 + ziffernBreite / 2, 0};
        } else if (p.Von >= eingang && k.KreisAb) {
            // Along the circle: its arc approximated by one cubic.
            const double von = kreisWinkel(p.Von);
            const double bogen = 2 * Pi / static_cast<double>(imKreis);
            const double hebel = 4.0 / 3.0 * std::tan(bogen / 4) * kreisRadius;
            const TBildPunkt tangenteVon{-std::sin(von), std::cos(von)};
            const TBildPunkt tangenteNach{-std::sin(von + bogen), std::cos(von + bogen)};
            Pfeil(p, {a, a + hebel * tangenteVon, b - hebel * tangenteNach, b}, r);
            p.Beschriftung.Mitte = kreisMitte + (kreisRadius + BeschriftungsAbstand) * Winkel(von + bogen / 2);
        } else {
            Pfeil(p, {a, Zwischen(a, b, 1.0 / 3), Zwischen(a, b, 2.0 / 3), b}, r);
            const TBildPunkt mitte = Zwischen(a, b, 0.5);
            p.Beschriftung.Mitte = std::abs(b.X - a.X) >= std::abs(b.Y - a.Y)
                                       ? mitte + TBildPunkt{0, -BeschriftungsAbstand}
                                       : mitte + TBildPunkt{(mitte.X < tailMitte ? -1 : 1) * BeschriftungsAbstand, 0};
        }
        k.Pfeile.push_back(p);
    }

    // The start: from the left onto a circle that begins at once (its first
    // arrow leaves upwards), from above onto a tail (it starts in its top row).
    const TBildPunkt start = k.Punkte.front().Mitte;
    const TBildPunkt richtung = k.KreisAb == std::optional<std::size_t>(0) ? TBildPunkt{1, 0} : TBildPunkt{0, 1};
    const TBildPunkt quer{-richtung.Y, richtung.X};
    const TBildPunkt spitze = start - (r + Luecke) * richtung;
    const TBildPunkt fuss = spitze - SpitzeLaenge * richtung;
    const TBildPunkt anfang = spitze - StartLaenge * richtung;
    k.StartLinie = {anfang, spitze - (SpitzeLaenge * 0.6) * richtung};
    k.StartSpitze = {spitze, fuss + (SpitzeBreite / 2) * quer, fuss - (SpitzeBreite / 2) * quer};
    k.StartText = {"Start", {}, ZiffernSchrift};
    const double startAbstand = richtung.X > 0 ? TextBreite(5, ZiffernSchrift) / 2 + 6 : ZiffernSchrift * 0.6 + 4;
    k.StartText.Mitte = anfang - startAbstand * richtung;

    TRahmen rahmen;
    for (const TRestPunkt& p : k.Punkte) {
        rahmen.Nimm(p.Mitte, r, r);
    }
    for (const TRestPfeil& p : k.Pfeile) {
        for (const TBildPunkt& q : p.Linie) {
            rahmen.Nimm(q);
        }
        rahmen.Nimm(p.Beschriftung);
    }
    rahmen.Nimm(k.StartLinie[0]);
    rahmen.Nimm(k.StartText);

    // The heading above, both centred on the wider of the two.
    double kopfBreite = 0;
    double kopfHoehe = 0;
    for (const TBildText& zeile : k.Kopf) {
        kopfBreite = std::max(kopfBreite, TextBreite(Zeichen(zeile.Text), zeile.Groesse));
        kopfHoehe += zeile.Groesse * 1.4;
    }
    const double bildBreite = rahmen.Max.X - rahmen.Min.X;
    k.Breite = std::max(bildBreite, kopfBreite) + 2 * Rand;
    const TBildPunkt schub{Rand + (k.Breite - 2 * Rand - bildBreite) / 2 - rahmen.Min.X,
                           Rand + kopfHoehe + Rand - rahmen.Min.Y};
    k.Hoehe = rahmen.Max.Y + schub.Y + Rand;
    for (TRestPunkt& p : k.Punkte) {
        p.Mitte = p.Mitte + schub;
    }
    const auto verschiebe = [&](auto& punkte) {
        std::transform(punkte.begin(), punkte.end(), punkte.begin(), [&](TBildPunkt q) { return q + schub; });
    };
    for (TRestPfeil& p : k.Pfeile) {
        verschiebe(p.Linie);
        verschiebe(p.Spitze);
        p.Beschriftung.Mitte = p.Beschriftung.Mitte + schub;
    }
    verschiebe(k.StartLinie);
    verschiebe(k.StartSpitze);
    k.StartText.Mitte = k.StartText.Mitte + schub;
    double oben = Rand;
    for (TBildText& zeile : k.Kopf) {
        zeile.Mitte = {k.Breite / 2, oben + zeile.Groesse * 0.7};
        oben += zeile.Groesse * 1.4;
    }
}

}  // namespace

TRestekreis Restekreis(TBruch b)
{
    TRestekreis k;
    const std::uint64_t divisor = checked::magnitude(b.Nenner);
    static_assert(MaxLesbarerNenner == 999999999999, "the sentence below counts its digits as twelve");
    if (divisor > MaxLesbarerNenner) {
        k.Satz = "Der Nenner hat mehr als zwölf Stellen: ein Bild der Reste wäre nicht mehr lesbar.";
        k.Beschreibung = *k.Satz;
        return k;
    }
    const TSchriftlicheDivision d = SchriftlicheDivision(b, MaxReste);
    // The remainder before each step; the last step's remainder is 0, one
    // met before, or (cut) neither.
    std::vector<std::int64_t> reste{d.Anfangsrest};
    for (std::size_t i = 0; i + 1 < d.Schritte.size(); ++i) {
        reste.push_back(d.Schritte[i].Rest);
    }
    if (d.Vollstaendig && !d.PeriodeAb && !d.Schritte.empty()) {
        reste.push_back(0);
    }
    if (!d.Vollstaendig || reste.size() > MaxReste) {
        k.Satz = "Bei der Division durch " + std::to_string(divisor) + " kommen mehr als " + std::to_string(MaxReste) +
                 " verschiedene Reste vor: zu viele für ein Bild.";
        k.Beschreibung = *k.Satz;
        return k;
    }
    k.Reste = std::move(reste);
    for (const TDivisionsSchritt& s : d.Schritte) {
        k.Ziffern.push_back(s.Ziffer);
    }
    k.KreisAb = d.PeriodeAb;
    k.Beschreibung = Beschreibung(k, b);
    k.Kopf.push_back({"Reste bei " + std::to_string(checked::magnitude(b.Zaehler)) + " : " + std::to_string(divisor),
                      {}, KopfSchrift});
    // Short lines, so that the heading is no wider than a small picture.
    if (!k.Ziffern.empty()) {
        k.Kopf.push_back({"Am Pfeil: die Ziffer des Schritts.", {}, ZeilenSchrift});
    }
    if (k.KreisAb) {
        k.Kopf.push_back({"Kehrt ein Rest wieder,", {}, ZeilenSchrift});
        k.Kopf.push_back({"wiederholen sich die Ziffern.", {}, ZeilenSchrift});
    } else {
        k.Kopf.push_back({"Beim Rest 0 geht die Division auf.", {}, ZeilenSchrift});
    }
    Zeichne(k);
    return k;
}

double TextBreite(std::size_t zeichen, double groesse)
{
    // DejaVu Sans Bold, the widest common face, gives its digits 0.7 em.
    return static_cast<double>(zeichen) * groesse * 0.7;
}

}  // namespace quotiva
