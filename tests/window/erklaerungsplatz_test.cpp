// Where the explanation window opens: beside the main window where the
// screen has room, else where it covers least; and where the user put it.

#include <gtest/gtest.h>

#include "form1fixture.h"
#include "qstringdruck.h"
#include "window/erklaerungsfenster.h"
#include "window/erklaerungsplatz.h"

namespace {

using quotiva::ErklaerungsPlatz;

TEST(ErklaerungsPlatz, BesideTheMainWindowWhereTheScreenHasRoom)
{
    const QRect haupt(100, 100, 1033, 423);
    const QSize groesse(680, 320);
    const QSize mindestens(480, 200);
    struct Fall {
        QRect schirm;
        QRect platz;
    };
    const Fall faelle[] = {
        {QRect(0, 0, 1920, 1080), QRect(1141, 100, 680, 320)},  // right
        {QRect(0, 0, 1400, 1080), QRect(100, 531, 680, 320)},   // no room right or left: below
        {QRect(0, 0, 1200, 860), QRect(100, 531, 680, 320)},    // below, just fits
        {QRect(0, 0, 1200, 780), QRect(100, 531, 680, 249)},    // below, a little lower
        {QRect(0, 0, 1200, 700), QRect(100, 380, 680, 320)},    // nowhere: whole, covering the least
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schirm.height());
        EXPECT_EQ(ErklaerungsPlatz(haupt, groesse, mindestens, f.schirm), f.platz);
    }
    // Left when the main window stands at the right edge; above when at the bottom.
    EXPECT_EQ(ErklaerungsPlatz(QRect(1200, 100, 700, 400), groesse, mindestens, QRect(0, 0, 1920, 1080)),
              QRect(512, 100, 680, 320));
    EXPECT_EQ(ErklaerungsPlatz(QRect(300, 700, 1400, 380), groesse, mindestens, QRect(0, 0, 1920, 1080)),
              QRect(300, 372, 680, 320));
    // A centred main window on a full-HD screen: below it, made to fit.
    const QRect mitte((1920 - 1033) / 2, (1080 - 423) / 2, 1033, 423);
    const QRect unten = ErklaerungsPlatz(mitte, QSize(680, 345), mindestens, QRect(0, 0, 1920, 1080));
    EXPECT_FALSE(unten.intersects(mitte));
    EXPECT_EQ(unten.bottom(), 1079);
    // It stays on the screen, also on a second screen to the left of the first.
    const QRect links(-1920, 0, 1920, 1080);
    EXPECT_TRUE(links.contains(ErklaerungsPlatz(QRect(-1900, 50, 1033, 423), groesse, mindestens, links)));
}

class ErklaerungsPlatzTest : public Form1Test {};

TEST_F(ErklaerungsPlatzTest, OpensThereAndKeepsWhereTheUserMovedIt)
{
    BerechneAktiv("1", "7");
    QTest::keyClick(fokus(), Qt::Key_F1);
    auto* fenster = form->findChild<quotiva::TErklaerungsfenster*>();
    ASSERT_NE(fenster, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->isVisible(); }, 2000));
    const QSize rahmen = form->frameGeometry().size() - form->size();
    const QRect platz = ErklaerungsPlatz(form->frameGeometry(), QSize(680, 320) + rahmen,
                                         quotiva::TErklaerungsfenster::MindestGroesse + rahmen,
                                         form->screen()->availableGeometry());
    EXPECT_EQ(fenster->pos(), platz.topLeft());
    EXPECT_EQ(fenster->size(), platz.size() - rahmen);
    // Moved by the user, closed and opened again: where the user put it.
    fenster->move(17, 23);
    fenster->close();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(fokus(), Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return fenster->isVisible(); }, 2000));
    EXPECT_EQ(fenster->pos(), QPoint(17, 23));
}

// The fraction the window shows at start counts as computed.
TEST_F(ErklaerungsPlatzTest, TheStartCountsAsAComputation)
{
    form->StartwerteUebernehmen();
    QTest::keyClick(fokus(), Qt::Key_F1);
    auto* fenster = form->findChild<quotiva::TErklaerungsfenster*>();
    ASSERT_NE(fenster, nullptr);
    EXPECT_TRUE(fenster->Text().contains("Bruch: 9223372036854775807/23, bereits gekürzt"))
        << fenster->Text().toStdString();
    // And the program-wide values are as at start.
    EXPECT_EQ(quotiva::EingabeZaehler, 0);
    EXPECT_EQ(quotiva::EingabeNenner, 0);
}

}  // namespace
