// The remainder cycle: the remainders, digits and where the circle closes,
// against the examples and against long division in 128 bits; the picture's
// geometry (a circle, a tail to its left, arrows between the circles' edges,
// labels clear of the circles and of each other); the limit of 60
// remainders; the description.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <set>
#include <string>

#include "core/quotiva.h"
#include "fehlererwartung.h"
#include "referenz.h"

using namespace quotiva;

namespace {

struct Fall {
    TBruch bruch;
    std::vector<std::int64_t> reste;
    std::vector<std::int64_t> ziffern;
    std::optional<std::size_t> kreisAb;
};

TEST(Restekreis, RemaindersDigitsAndWhereTheCircleCloses)
{
    const std::vector<std::int64_t> siebtel{1, 3, 2, 6, 4, 5};
    const std::vector<std::int64_t> siebtelZiffern{1, 4, 2, 8, 5, 7};
    const Fall faelle[] = {
        {{1, 7}, siebtel, siebtelZiffern, 0},
        {{22, 7}, siebtel, siebtelZiffern, 0},  // the integer part leaves remainder 1
        {{-1, 7}, siebtel, siebtelZiffern, 0},  // magnitudes
        {{1, -7}, siebtel, siebtelZiffern, 0},
        {{1, 6}, {1, 4}, {1, 6}, 1},  // 1 is the tail, 4 comes back to itself
        {{1, 3}, {1}, {3}, 0},
        {{2, 6}, {2}, {3}, 0},  // as typed, not reduced
        {{1, 12}, {1, 10, 4}, {0, 8, 3}, 2},
        {{1, 8}, {1, 2, 4, 0}, {1, 2, 5}, std::nullopt},  // ends in 0, no circle
        {{-5, 8}, {5, 2, 4, 0}, {6, 2, 5}, std::nullopt},
        {{6, 3}, {0}, {}, std::nullopt},
        {{0, -5}, {0}, {}, std::nullopt},
        {{std::numeric_limits<std::int64_t>::min(), 3}, {2}, {6}, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.bruch.Zaehler) + "/" + std::to_string(f.bruch.Nenner));
        const TRestekreis k = Restekreis(f.bruch);
        EXPECT_FALSE(k.Satz);
        EXPECT_EQ(k.Reste, f.reste);
        EXPECT_EQ(k.Ziffern, f.ziffern);
        EXPECT_EQ(k.KreisAb, f.kreisAb);
        ASSERT_EQ(k.Punkte.size(), k.Reste.size());
        ASSERT_EQ(k.Pfeile.size(), k.Ziffern.size());
        for (std::size_t i = 0; i < k.Pfeile.size(); ++i) {
            EXPECT_EQ(k.Punkte[i].Rest, k.Reste[i]);
            EXPECT_EQ(k.Pfeile[i].Von, i);
            EXPECT_EQ(k.Pfeile[i].Ziffer, k.Ziffern[i]);
            EXPECT_EQ(k.Pfeile[i].Beschriftung.Text, std::to_string(k.Ziffern[i]));
            // Each step to the next remainder; the last of a circle back to where it began.
            EXPECT_EQ(k.Pfeile[i].Nach, i + 1 < k.Reste.size() ? i + 1 : f.kreisAb.value_or(99));
        }
    }
}

// Long division of a by d in 128 bits, one remainder at a time.
TEST(Restekreis, EveryArrowIsOneStepOfTheDivision)
{
    std::mt19937_64 zufall(36);
    for (int fall = 0; fall < 3000; ++fall) {
        // Small denominators, so that most pictures stay under the limit.
        const auto nenner = static_cast<std::int64_t>(zufall() % 400 + 1) * (fall % 3 == 0 ? 1000000007 : 1);
        const auto zaehler = static_cast<std::int64_t>(zufall() >> 2U) * (fall % 2 == 0 ? 1 : -1);
        const TBruch b{zaehler, fall % 5 == 0 ? -nenner : nenner};
        SCOPED_TRACE(std::to_string(b.Zaehler) + "/" + std::to_string(b.Nenner));
        const TRestekreis k = Restekreis(b);
        const auto d = static_cast<referenz::U128>(nenner);
        if (k.Satz) {
            // Then the first 60 remainders are distinct and not 0, and a 61st follows.
            std::set<referenz::U128> gesehen;
            referenz::U128 r = static_cast<referenz::U128>(checked::magnitude(zaehler)) % d;
            for (std::size_t i = 0; i < MaxReste; ++i) {
                EXPECT_NE(r, 0u);
                EXPECT_TRUE(gesehen.insert(r).second);
                r = r * 10 % d;
            }
            EXPECT_TRUE(r == 0 || gesehen.count(r) == 0);
            continue;
        }
        EXPECT_EQ(static_cast<referenz::U128>(k.Reste.front()),
                  static_cast<referenz::U128>(checked::magnitude(zaehler)) % d);
        EXPECT_EQ(std::set<std::int64_t>(k.Reste.begin(), k.Reste.end()).size(), k.Reste.size());
        EXPECT_LE(k.Reste.size(), MaxReste);
        for (const TRestPfeil& p : k.Pfeile) {
            const referenz::U128 zehnfach = static_cast<referenz::U128>(k.Reste[p.Von]) * 10;
            EXPECT_EQ(static_cast<referenz::U128>(p.Ziffer), zehnfach / d);
            EXPECT_EQ(static_cast<referenz::U128>(k.Reste[p.Nach]), zehnfach % d);
        }
        // A circle, or an end in 0.
        EXPECT_EQ(k.KreisAb.has_value(), k.Reste.back() != 0);
        EXPECT_EQ(k.Pfeile.size(), k.Reste.size() - (k.KreisAb ? 0 : 1));
    }
}

double Abstand(TBildPunkt a, TBildPunkt b)
{
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

// Half the width and height of a text's box, as the layout counts it.
TBildPunkt Halb(const TBildText& t)
{
    return {TextBreite(t.Text.size(), t.Groesse) / 2, t.Groesse * 0.6};
}

bool Ueberlappen(const TBildText& a, const TBildText& b)
{
    const TBildPunkt ha = Halb(a);
    const TBildPunkt hb = Halb(b);
    return std::abs(a.Mitte.X - b.Mitte.X) < ha.X + hb.X && std::abs(a.Mitte.Y - b.Mitte.Y) < ha.Y + hb.Y;
}

// The nearest a text's box comes to a point.
double AbstandZuText(TBildPunkt p, const TBildText& t)
{
    const TBildPunkt h = Halb(t);
    const double dx = std::max(0.0, std::abs(p.X - t.Mitte.X) - h.X);
    const double dy = std::max(0.0, std::abs(p.Y - t.Mitte.Y) - h.Y);
    return std::hypot(dx, dy);
}

TEST(Restekreis, DrawsACircleWithATailAndArrowsBetweenTheEdges)
{
    const TBruch brueche[] = {{1, 7},  {1, 6},   {1, 3},    {1, 8},       {6, 3},     {1, 12},      {1, 61},
                              {1, 81}, {1, 3584}, {1, 1024}, {7, 1920000}, {1, 49152}, {1, 8388608}, {5, 2},
                              {7, 999999999999}, {1, 44}};
    for (const TBruch b : brueche) {
        SCOPED_TRACE(std::to_string(b.Zaehler) + "/" + std::to_string(b.Nenner));
        const TRestekreis k = Restekreis(b);
        ASSERT_FALSE(k.Satz);
        const double r = k.PunktRadius;
        // Every remainder fits its circle.
        for (const TRestPunkt& p : k.Punkte) {
            EXPECT_LE(TextBreite(std::to_string(p.Rest).size(), k.RestGroesse), 2 * r - 8);
        }
        // The circle: equal distances from its centre, equal steps clockwise.
        const std::size_t ab = k.KreisAb.value_or(k.Reste.size());
        const std::size_t imKreis = k.Reste.size() - ab;
        double rechtsVomSchwanz = std::numeric_limits<double>::infinity();
        if (imKreis >= 2) {
            TBildPunkt mitte{0, 0};
            for (std::size_t i = ab; i < k.Reste.size(); ++i) {
                mitte = {mitte.X + k.Punkte[i].Mitte.X / static_cast<double>(imKreis),
                         mitte.Y + k.Punkte[i].Mitte.Y / static_cast<double>(imKreis)};
            }
            const double radius = Abstand(mitte, k.Punkte[ab].Mitte);
            EXPECT_NEAR(k.Punkte[ab].Mitte.Y, mitte.Y, 1e-6);  // it is entered from the left
            EXPECT_LT(k.Punkte[ab].Mitte.X, mitte.X);
            for (std::size_t i = ab; i < k.Reste.size(); ++i) {
                EXPECT_NEAR(Abstand(mitte, k.Punkte[i].Mitte), radius, 1e-6);
                const std::size_t naechster = i + 1 < k.Reste.size() ? i + 1 : ab;
                const auto winkel = [&](std::size_t j) {
                    return std::atan2(k.Punkte[j].Mitte.Y - mitte.Y, k.Punkte[j].Mitte.X - mitte.X);
                };
                const double schritt = std::remainder(winkel(naechster) - winkel(i), 2 * std::numbers::pi);
                EXPECT_NEAR(imKreis == 2 ? std::abs(schritt) : schritt, 2 * std::numbers::pi / static_cast<double>(imKreis), 1e-6);
            }
            rechtsVomSchwanz = k.Punkte[ab].Mitte.X;
        } else if (ab < k.Reste.size()) {
            rechtsVomSchwanz = k.Punkte[ab].Mitte.X;
        }
        // The tail stays left of the circle, and no two circles touch.
        for (std::size_t i = 0; i < ab && ab < k.Reste.size(); ++i) {
            EXPECT_LT(k.Punkte[i].Mitte.X, rechtsVomSchwanz - 2 * r);
        }
        for (std::size_t i = 0; i < k.Punkte.size(); ++i) {
            for (std::size_t j = i + 1; j < k.Punkte.size(); ++j) {
                EXPECT_GT(Abstand(k.Punkte[i].Mitte, k.Punkte[j].Mitte), 2 * r + 20) << i << " " << j;
            }
        }
        // Arrows from edge to edge, never under a circle; digits clear of
        // every circle, every line's ends and each other.
        std::vector<TBildText> texte{k.StartText};
        for (const TRestPfeil& p : k.Pfeile) {
            EXPECT_NEAR(Abstand(p.Linie[0], k.Punkte[p.Von].Mitte), r, 4);
            EXPECT_NEAR(Abstand(p.Spitze[0], k.Punkte[p.Nach].Mitte), r, 4);
            for (const TBildPunkt q : {p.Linie[0], p.Linie[3], p.Spitze[0], p.Spitze[1], p.Spitze[2]}) {
                for (const TRestPunkt& punkt : k.Punkte) {
                    EXPECT_GE(Abstand(q, punkt.Mitte), r);
                }
            }
            texte.push_back(p.Beschriftung);
        }
        for (std::size_t i = 0; i < texte.size(); ++i) {
            for (const TRestPunkt& p : k.Punkte) {
                EXPECT_GT(AbstandZuText(p.Mitte, texte[i]), r) << texte[i].Text;
            }
            for (std::size_t j = i + 1; j < texte.size(); ++j) {
                EXPECT_FALSE(Ueberlappen(texte[i], texte[j])) << i << " " << j;
            }
            for (const TRestPfeil& p : k.Pfeile) {
                EXPECT_GT(AbstandZuText(p.Spitze[0], texte[i]), 2) << texte[i].Text;
            }
        }
        // The start points at the first circle.
        EXPECT_NEAR(Abstand(k.StartSpitze[0], k.Punkte.front().Mitte), r, 4);
        // Everything on the picture, the heading above it.
        const auto drauf = [&](TBildPunkt p, TBildPunkt halb = {0, 0}) {
            EXPECT_GE(p.X - halb.X, 0);
            EXPECT_GE(p.Y - halb.Y, 0);
            EXPECT_LE(p.X + halb.X, k.Breite);
            EXPECT_LE(p.Y + halb.Y, k.Hoehe);
        };
        for (const TRestPunkt& p : k.Punkte) {
            drauf(p.Mitte, {r, r});
            EXPECT_GT(p.Mitte.Y - r, k.Kopf.back().Mitte.Y + Halb(k.Kopf.back()).Y);
        }
        for (const TBildText& t : texte) {
            drauf(t.Mitte, Halb(t));
        }
        for (const TBildText& t : k.Kopf) {
            drauf(t.Mitte, Halb(t));
        }
    }
}

TEST(Restekreis, ASentenceInsteadOfMoreThanSixtyRemainders)
{
    // 1/61: a period of 60; 1/122: one more before it.
    EXPECT_EQ(Restekreis({1, 61}).Reste.size(), 60u);
    EXPECT_EQ(Restekreis({1, 999999999999}).Reste.size(), 12u);
    const auto ohneBild = [](TBruch b, const std::string& satz) {
        SCOPED_TRACE(std::to_string(b.Zaehler) + "/" + std::to_string(b.Nenner));
        const TRestekreis k = Restekreis(b);
        ASSERT_TRUE(k.Satz);
        EXPECT_EQ(*k.Satz, satz);
        EXPECT_EQ(k.Beschreibung, satz);
        EXPECT_TRUE(k.Reste.empty());
        EXPECT_TRUE(k.Punkte.empty());
        EXPECT_TRUE(k.Pfeile.empty());
    };
    for (const TBruch b : {TBruch{1, 122}, TBruch{-1, 97}, TBruch{1, -999999999989}}) {
        ohneBild(b, "Bei der Division durch " + std::to_string(checked::magnitude(b.Nenner)) +
                        " kommen mehr als 60 verschiedene Reste vor: zu viele für ein Bild.");
    }
    // Thirteen digits, as in the written division; among them those whose
    // remainders would overflow.
    for (const TBruch b : {TBruch{1, 1000000000000}, TBruch{1, std::numeric_limits<std::int64_t>::max()},
                           TBruch{1, std::numeric_limits<std::int64_t>::min()}}) {
        ohneBild(b, "Der Nenner hat mehr als zwölf Stellen: ein Bild der Reste wäre nicht mehr lesbar.");
    }
}

TEST(Restekreis, SaysInWordsWhatItShows)
{
    const std::pair<TBruch, std::string> faelle[] = {
        {{1, 7}, "Restekreis von 1/7: Reste 1, 3, 2, 6, 4, 5, dann wieder 1; an den Pfeilen die Ziffern 1, 4, 2, 8, 5, 7"},
        {{-1, 6}, "Restekreis von −1/6 (geteilt werden die Beträge): Reste 1, 4, dann wieder 4; an den Pfeilen die "
                  "Ziffern 1, 6"},
        {{1, 3}, "Restekreis von 1/3: Rest 1, dann wieder 1; am Pfeil die Ziffer 3"},
        {{5, -8}, "Restekette von 5/−8 (geteilt werden die Beträge): Reste 5, 2, 4, 0; an den Pfeilen die Ziffern 6, "
                  "2, 5; beim Rest 0 geht die Division auf"},
        {{6, 3}, "Restekette von 6/3: Rest 0; beim Rest 0 geht die Division auf"},
    };
    for (const auto& [b, text] : faelle) {
        EXPECT_EQ(Restekreis(b).Beschreibung, text);
    }
    EXPECT_EQ(Restekreis({1, 7}).Kopf.front().Text, "Reste bei 1 : 7");
    EXPECT_EQ(Restekreis({-22, 7}).Kopf.front().Text, "Reste bei 22 : 7");
}

TEST(Restekreis, RaisesWhatTheDivisionRaises)
{
    EXPECT_TRUE(Wirft<EDivByZero>([] { Restekreis({1, 0}); }, "Division by zero"));
    EXPECT_THROW(Restekreis({std::numeric_limits<std::int64_t>::min(), 1}), EIntOverflow);
}

}  // namespace
