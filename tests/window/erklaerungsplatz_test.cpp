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
    struct Fall {
        QRect schirm;
        QPoint platz;
    };
    const Fall faelle[] = {
        {QRect(0, 0, 1920, 1080), QPoint(1141, 100)},  // right
        {QRect(0, 0, 1400, 1080), QPoint(100, 531)},   // no room right or left: below
        {QRect(0, 0, 1200, 860), QPoint(100, 531)},    // below, just fits
        {QRect(0, 0, 1200, 700), QPoint(100, 380)},    // nowhere whole: covers the least
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schirm.width());
        EXPECT_EQ(ErklaerungsPlatz(haupt, groesse, f.schirm), f.platz);
    }
    // Left when the main window stands at the right edge; above when at the bottom.
    EXPECT_EQ(ErklaerungsPlatz(QRect(1200, 100, 700, 400), groesse, QRect(0, 0, 1920, 1080)), QPoint(512, 100));
    EXPECT_EQ(ErklaerungsPlatz(QRect(300, 700, 1400, 380), groesse, QRect(0, 0, 1920, 1080)), QPoint(300, 372));
    // It stays on the screen, also on a second screen to the left of the first.
    const QPoint p = ErklaerungsPlatz(QRect(-1900, 50, 1033, 423), groesse, QRect(-1920, 0, 1920, 1080));
    EXPECT_TRUE(QRect(-1920, 0, 1920, 1080).contains(QRect(p, groesse)));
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
    EXPECT_EQ(fenster->pos(), ErklaerungsPlatz(form->frameGeometry(), fenster->size() + rahmen,
                                               form->screen()->availableGeometry()));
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
