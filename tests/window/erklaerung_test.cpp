// The explanation window beside the main one: opened by F1 and by the decimal
// field's context menu, following every computation, closed by Escape alone.

#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBrowser>

#include "form1fixture.h"
#include "qstringdruck.h"
#include "window/erklaerungsfenster.h"

namespace {

class ErklaerungTest : public Form1Test {
protected:
    quotiva::TErklaerungsfenster* fenster() const { return form->findChild<quotiva::TErklaerungsfenster*>(); }

    void OeffneMitF1()
    {
        QTest::keyClick(fokus(), Qt::Key_F1);
        ASSERT_NE(fenster(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return fenster()->isVisible(); }, 2000));
    }

};

TEST_F(ErklaerungTest, BeforeAnyComputationItSaysSo)
{
    OeffneMitF1();
    EXPECT_EQ(fenster()->windowTitle(), "Erklärung – quotiva_window_tests");
    EXPECT_FALSE(fenster()->isModal());
    EXPECT_EQ(fenster()->Text(), "Noch nichts berechnet: die Erklärung folgt der ersten Umwandlung.");
}

TEST_F(ErklaerungTest, ExplainsTheLastComputedFraction)
{
    BerechneAktiv("1", "28");
    OeffneMitF1();
    const QString text = fenster()->Text();
    EXPECT_TRUE(text.contains("Bruch: 1/28, bereits gekürzt")) << text.toStdString();
    EXPECT_TRUE(text.contains("Nenner: 28 = 2² · 7")) << text.toStdString();
    EXPECT_TRUE(text.contains("Vorperiode: 2 Stellen")) << text.toStdString();
    EXPECT_TRUE(text.contains("10ᵏ ≡ 1 (mod 7)")) << text.toStdString();
    EXPECT_TRUE(text.contains("λ(7) = 6")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ziffern: 0,03p571428")) << text.toStdString();
}

TEST_F(ErklaerungTest, FollowsEachNewComputationInBothDirections)
{
    OeffneMitF1();
    BerechneAktiv("1", "7");
    EXPECT_TRUE(fenster()->Text().contains("Periode: 6 Stellen"));
    EXPECT_TRUE(fenster()->Text().contains("Ziffern: 0,p142857"));

    BerechneAktiv("1", "2000003");
    EXPECT_TRUE(fenster()->Text().contains(
        "Periode: 1.000.001 Stellen – länger als die 1.000.000 Stellen, die das Hauptfenster bestimmt"));
    EXPECT_TRUE(fenster()->Text().contains("Erste 2000 Nachkommastellen: " + dezDarst()->text()));

    BerechneAktiv("1", "1000000000000000001");
    EXPECT_TRUE(fenster()->Text().contains("Nenner: 1000000000000000001 = 101 · 9901 · 999999000001"));
    EXPECT_TRUE(fenster()->Text().contains("Periode: 36 Stellen – das Hauptfenster meldet „Periode zu lang“"));

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::mouseClick(dezDarst(), Qt::LeftButton);
    dezDarst()->setText("0,1p6");
    Enter();
    EXPECT_TRUE(fenster()->Text().contains("Bruch: 1/6, bereits gekürzt"));
}

TEST_F(ErklaerungTest, TheDecimalFieldsContextMenuOpensIt)
{
    BerechneAktiv("22", "7");
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, QPoint(5, 5), dezDarst()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(dezDarst(), &ereignis);
    auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menue, nullptr);
    QAction* erklaerung = nullptr;
    for (QAction* a : menue->actions()) {
        if (a->text() == "Erklärung…") {
            erklaerung = a;
        }
    }
    ASSERT_NE(erklaerung, nullptr);
    erklaerung->trigger();
    menue->close();
    ASSERT_NE(fenster(), nullptr);
    EXPECT_TRUE(fenster()->isVisible());
    EXPECT_TRUE(fenster()->Text().contains("Bruch: 22/7, bereits gekürzt"));
}

TEST_F(ErklaerungTest, EscapeClosesItAndNotTheMainWindow)
{
    BerechneAktiv("1", "7");
    OeffneMitF1();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == fenster(); }, 2000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return fokus() != nullptr && fokus()->window() == fenster(); }, 2000));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fenster()->isVisible(); }, 2000));
    EXPECT_TRUE(form->isVisible());
    // Its text stays selectable and copyable.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return fokus() != nullptr; }, 2000));
    OeffneMitF1();
    const auto* text = fenster()->findChild<QTextBrowser*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

}  // namespace
