// The remainder cycle in the explanation window: drawn from the core's
// layout with its colours where the layout puts things, its words as the
// accessible name, a sentence instead where the core gives one or the
// division fails, and following every computation.

#include <gtest/gtest.h>

#include <QImage>

#include <cmath>

#include "form1fixture.h"
#include "qstringdruck.h"
#include "window/erklaerungsfenster.h"
#include "window/restekreisbild.h"

namespace {

using quotiva::TBruch;
using quotiva::TRestekreisBild;

// The pixels of `farbe` (within a little, for antialiasing) around `mitte`, within `radius`.
int Pixel(const QImage& bild, QPointF mitte, double radius, const char* farbe)
{
    const QColor soll(QString::fromLatin1(farbe));
    int anzahl = 0;
    for (int y = static_cast<int>(mitte.y() - radius); y <= static_cast<int>(mitte.y() + radius); ++y) {
        for (int x = static_cast<int>(mitte.x() - radius); x <= static_cast<int>(mitte.x() + radius); ++x) {
            if (!bild.rect().contains(x, y) || std::hypot(x - mitte.x(), y - mitte.y()) > radius) {
                continue;
            }
            const QColor ist = bild.pixelColor(x, y);
            if (std::abs(ist.red() - soll.red()) + std::abs(ist.green() - soll.green()) +
                    std::abs(ist.blue() - soll.blue()) < 40) {
                ++anzahl;
            }
        }
    }
    return anzahl;
}

TEST(RestekreisBild, PaintsTheLayoutWhereItLies)
{
    TRestekreisBild bild;
    bild.Zeige(TBruch{1, 6});
    ASSERT_TRUE(bild.Kreis());
    const quotiva::TRestekreis& k = *bild.Kreis();
    bild.resize(static_cast<int>(std::ceil(k.Breite)), static_cast<int>(std::ceil(k.Hoehe)));
    const QImage bild1 = bild.grab().toImage();
    ASSERT_EQ(bild1.size(), bild.size());
    using namespace quotiva::restekreisstil;
    const auto bei = [](quotiva::TBildPunkt p) { return QPointF(p.X, p.Y); };
    for (const quotiva::TRestPunkt& p : k.Punkte) {
        // The circle's outline, and the remainder inside it.
        EXPECT_GT(Pixel(bild1, bei(p.Mitte) + QPointF(k.PunktRadius, 0), 2, Schrift), 0);
        EXPECT_GT(Pixel(bild1, bei(p.Mitte), k.RestGroesse / 2, Schrift), 10);
        // Nothing else drawn over the circle.
        EXPECT_EQ(Pixel(bild1, bei(p.Mitte), k.PunktRadius - 3, Pfeil), 0);
    }
    for (const quotiva::TRestPfeil& p : k.Pfeile) {
        EXPECT_GT(Pixel(bild1, bei(p.Spitze[0]), 3, Pfeil), 0);  // the head's tip
        EXPECT_GT(Pixel(bild1, bei(p.Linie[0]), 3, Pfeil), 0);
        EXPECT_GT(Pixel(bild1, bei(p.Beschriftung.Mitte), p.Beschriftung.Groesse / 2, Ziffer), 10);
    }
    EXPECT_GT(Pixel(bild1, bei(k.StartText.Mitte), k.StartText.Groesse / 2, Start), 20);
    EXPECT_EQ(bild.accessibleName(), QString::fromStdString(k.Beschreibung));
    EXPECT_TRUE(bild.Satz().isEmpty());

    // In a small place it keeps a readable size and asks for the room.
    EXPECT_GE(bild.minimumSizeHint().width(), static_cast<int>(k.Breite * TRestekreisBild::MinMassstab));
}

TEST(RestekreisBild, ASentenceInsteadOfAPicture)
{
    TRestekreisBild bild;
    bild.resize(500, 100);
    const std::pair<TBruch, QString> faelle[] = {
        {{1, 97}, "Bei der Division durch 97 kommen mehr als 60 verschiedene Reste vor: zu viele für ein Bild."},
        {{1, 0}, "Kein Restekreis: Division durch null"},  // in German, as everything beside the designed boxes
    };
    for (const auto& [bruch, satz] : faelle) {
        bild.Zeige(bruch);
        EXPECT_FALSE(bild.Kreis());
        EXPECT_EQ(bild.Satz(), satz);
        EXPECT_EQ(bild.accessibleName(), satz);
        EXPECT_GT(Pixel(bild.grab().toImage(), QPointF(100, 20), 20, quotiva::restekreisstil::Zeile), 0);
    }
    bild.Zeige(std::nullopt);
    EXPECT_FALSE(bild.Kreis());
    EXPECT_TRUE(bild.Satz().isEmpty());
    EXPECT_TRUE(bild.accessibleName().isEmpty());
}

class RestekreisImFenster : public Form1Test {};

TEST_F(RestekreisImFenster, FollowsEveryComputation)
{
    BerechneAktiv("1", "7");
    QTest::keyClick(fokus(), Qt::Key_F1);
    auto* fenster = form->findChild<quotiva::TErklaerungsfenster*>();
    ASSERT_NE(fenster, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->isVisible(); }, 2000));
    TRestekreisBild* bild = fenster->Bild();
    ASSERT_TRUE(bild->Kreis());
    EXPECT_EQ(bild->Kreis()->Reste, (std::vector<std::int64_t>{1, 3, 2, 6, 4, 5}));
    EXPECT_TRUE(bild->isVisible());
    EXPECT_GT(bild->height(), 0);

    // A picture larger than its place shows its start.
    BerechneAktiv("1", "61");
    ASSERT_TRUE(bild->Kreis());
    EXPECT_EQ(bild->Kreis()->Reste.size(), 60u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return bild->visibleRegion().contains(bild->StartPunkt().toPoint()); }, 2000))
        << bild->visibleRegion().boundingRect().x() << " " << bild->visibleRegion().boundingRect().y() << " "
        << bild->StartPunkt().x() << " " << bild->StartPunkt().y();
    EXPECT_GT(bild->width(), bild->visibleRegion().boundingRect().width());

    BerechneAktiv("-1", "6");
    ASSERT_TRUE(bild->Kreis());
    EXPECT_EQ(bild->Kreis()->Reste, (std::vector<std::int64_t>{1, 4}));
    EXPECT_EQ(bild->accessibleName(),
              "Restekreis von −1/6 (geteilt werden die Beträge): Reste 1, 4, dann wieder 4; an den Pfeilen die Ziffern 1, 6");
}

}  // namespace
