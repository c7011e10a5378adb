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
    const QRect sichtbar(140, 244, 960, 237);  // its fields and results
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
        {QRect(0, 0, 1200, 700), QRect(140, 0, 680, 236)},      // over the lines above the results
        {QRect(0, 150, 1150, 350), QRect(0, 150, 680, 320)},    // nowhere: whole, covering the least of them
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schirm.height());
        EXPECT_EQ(ErklaerungsPlatz(haupt, sichtbar, groesse, mindestens, f.schirm), f.platz);
    }
    // Left when the main window stands at the right edge; above when at the bottom.
    EXPECT_EQ(ErklaerungsPlatz(QRect(1200, 100, 700, 400), QRect(1200, 200, 700, 300), groesse, mindestens,
                               QRect(0, 0, 1920, 1080)),
              QRect(512, 100, 680, 320));
    EXPECT_EQ(ErklaerungsPlatz(QRect(300, 700, 1400, 380), QRect(300, 800, 1400, 280), groesse, mindestens,
                               QRect(0, 0, 1920, 1080)),
              QRect(300, 372, 680, 320));
    // A centred main window on a full-HD screen: below it, made to fit.
    const QRect mitte((1920 - 1033) / 2, (1080 - 423) / 2, 1033, 423);
    const QRect unten = ErklaerungsPlatz(mitte, QRect(mitte.topLeft() + QPoint(40, 144), QSize(960, 237)),
                                         QSize(680, 345), mindestens, QRect(0, 0, 1920, 1080));
    EXPECT_FALSE(unten.intersects(mitte));
    EXPECT_EQ(unten.bottom(), 1079);
    // It stays on the screen, also on a second screen to the left of the first.
    const QRect links(-1920, 0, 1920, 1080);
    EXPECT_TRUE(links.contains(ErklaerungsPlatz(QRect(-1900, 50, 1033, 423), QRect(-1860, 194, 960, 237), groesse,
                                                mindestens, links)));
}

// The main window as a window manager places it, with a title bar of 30 and
// borders of 1 pixel, on a full-HD screen, on 1366×768, and at scale 2 (a
// full-HD screen of 960×540 logical pixels, narrower than the main window):
// the explanation never covers the fields and results.
TEST(ErklaerungsPlatz, NeverOverTheResultsOnTheCommonScreens)
{
    const QSize rahmen(2, 31);
    const QSize haupt = QSize(1033, 423) + rahmen;
    const QSize groesse = QSize(680, 320) + rahmen;
    const QSize mindestens = QSize(480, 200) + rahmen;
    const auto mitte = [&](const QSize& schirm) {
        return QPoint((schirm.width() - haupt.width()) / 2, (schirm.height() - haupt.height()) / 2);
    };
    struct Fall {
        const char* wie;
        QRect schirm;
        QPoint hauptOben;
        QRect platz;
    };
    const Fall faelle[] = {
        {"1920x1080, centred: below, made to fit", {0, 0, 1920, 1080}, mitte({1920, 1080}), {442, 775, 682, 305}},
        {"1366x768, centred: over the lines above the results", {0, 0, 1366, 768}, mitte({1366, 768}),
         {206, 0, 682, 323}},
        {"1366x768, top left: below", {0, 0, 1366, 768}, {0, 0}, {0, 462, 682, 306}},
        {"scale 2 on 1920x1080, top left: above the results, smaller still", {0, 0, 960, 540}, {0, 0},
         {41, 0, 682, 166}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wie);
        const QRect hauptRahmen(f.hauptOben, haupt);
        // The client area's fields and results, from the numerator's direction to the approximation.
        const QRect sichtbar(f.hauptOben + QPoint(1 + 40, 30 + 144), QSize(960, 237));
        const QRect platz = ErklaerungsPlatz(hauptRahmen, sichtbar, groesse, mindestens, f.schirm);
        EXPECT_EQ(platz, f.platz);
        EXPECT_FALSE(platz.intersects(sichtbar));
        EXPECT_TRUE(f.schirm.contains(platz));
    }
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
    const QRect platz = ErklaerungsPlatz(form->frameGeometry(), form->Ergebnisbereich(), QSize(680, 320) + rahmen,
                                         quotiva::TErklaerungsfenster::MindestGroesse + rahmen,
                                         form->screen()->availableGeometry());
    EXPECT_EQ(fenster->pos(), platz.topLeft());
    EXPECT_EQ(fenster->size(), platz.size() - rahmen);
    EXPECT_FALSE(fenster->frameGeometry().intersects(form->Ergebnisbereich()));
    // The fields and results, not the two lines above them.
    EXPECT_EQ(form->Ergebnisbereich(), QRect(form->mapToGlobal(QPoint(40, 144)), QSize(960, 237)));
    // An ordinary window, not a dialog kept above the main window: a click
    // on the main window brings that forward.
    EXPECT_EQ(fenster->windowType(), Qt::Window);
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
