// The simplest fraction behind digits, from the approximation's context menu
// (cut) and the decimal field's (rounded): computed as after Enter, told in
// the explanation, errors in the message box with the fields kept.

#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

#include "kontextmenuefixture.h"
#include "qstringdruck.h"
#include "window/erklaerungsfenster.h"

namespace {

// Adds to the fixture the steps these tests share: finding a menu entry by its exact text,
// choosing it by keyboard, and reaching the explanation window.
class EinfachsterBruchTest : public KontextmenueTest {
protected:
    static QAction* Eintrag(const QMenu* menue, const QString& text)
    {
        for (QAction* a : menue->actions()) {
            if (a->text() == text) {
                return a;
            }
        }
        return nullptr;
    }

    // Chooses the entry in the open menu as a user does, with the keyboard.
    void Waehle(QLineEdit* feld, const QString& text)
    {
        QMenu* menue = Menue(feld);
        // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
        // checks still run afterwards.
        ASSERT_NE(menue, nullptr);
        QAction* eintrag = Eintrag(menue, text);
        ASSERT_NE(eintrag, nullptr);
        ASSERT_TRUE(eintrag->isEnabled());
        menue->setActiveAction(eintrag);
        QTest::keyClick(menue, Qt::Key_Return);
    }

    // Null as long as the form has no such child, hence the check before its text is read.
    quotiva::TErklaerungsfenster* fenster() const { return form->findChild<quotiva::TErklaerungsfenster*>(); }
};

TEST_F(EinfachsterBruchTest, TheApproximationsDigitsCutGiveTheirFraction)
{
    BerechneAktiv("1", "7");
    // Cut, "0,1" stands for 0,1 up to but not including 0,2. That rules out 1/5 and makes 1/6 the
    // fraction with the smallest denominator. Rounding would allow 0,05 to 0,15 and give 1/7, the
    // fraction already in the fields.
    Tippe(dezApprox(), "0,1");
    Waehle(dezApprox(), "Bruch zu diesen Ziffern");
    EXPECT_EQ(Bruchfelder(), Felder("1", "6"));
    EXPECT_TRUE(bruchRichtung()->isChecked());
    EXPECT_EQ(Ergebnisse(), (Ergebnis{"0,1p6", "VorperiodenLänge = 1", "PeriodenLänge = 1", "StringLänge = 5",
                                      "0," + Wiederholt("1", 1) + Wiederholt("6", 49)}));
}

TEST_F(EinfachsterBruchTest, TheDecimalFieldsDigitsRoundedGiveTheirFraction)
{
    // 1215/17 is 71,470588235..., slightly below the typed digits, so it is found only because
    // they are read as rounded.
    Tippe(dezDarst(), "71,47058824");
    ASSERT_TRUE(deziRichtung()->isChecked());
    Waehle(dezDarst(), "Einfachster Bruch zu diesen Ziffern (gerundet)");
    EXPECT_EQ(Bruchfelder(), Felder("1215", "17"));
    EXPECT_TRUE(bruchRichtung()->isChecked());
    EXPECT_EQ(dezDarst()->text(), "71,p4705882352941176");
    EXPECT_EQ(label("LabelPeriodenLen"), "PeriodenLänge = 16");
}

TEST_F(EinfachsterBruchTest, TheExplanationSaysWhatWasSearched)
{
    Tippe(dezDarst(), "0,142857");
    Waehle(dezDarst(), "Einfachster Bruch zu diesen Ziffern (gerundet)");
    // F1 goes to the widget with the focus, so the test first waits up to two seconds for there to
    // be one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return fokus() != nullptr; }, 2000));
    QTest::keyClick(fokus(), Qt::Key_F1);
    ASSERT_NE(fenster(), nullptr);
    const QString text = fenster()->Text();
    // The bounds lie half a unit of the last typed place to either side: 0,142857 minus and plus
    // 0,0000005.
    EXPECT_TRUE(text.startsWith("Gesucht: 0,142857 gerundet (ab 5 aufgerundet): einfachster Bruch von 0,1428565 "
                                "einschließlich bis 0,1428575 ausschließlich ist 1/7 (genau 0,p142857)"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Bruch: 1/7, bereits gekürzt")) << text.toStdString();

    // A computation of its own is explained without the search.
    BerechneAktiv("1", "3");
    EXPECT_FALSE(fenster()->Text().contains("Gesucht")) << fenster()->Text().toStdString();
}

TEST_F(EinfachsterBruchTest, ErrorsShowInTheMessageBoxAndKeepTheFields)
{
    BerechneAktiv("22", "7");
    const Ergebnis vorher = Ergebnisse();
    struct Fall {
        QString text;
        QString meldung;
    };
    // The second text, cut, allows only values from 10^-20 to below 2 * 10^-20. Even with
    // numerator 1 the denominator would have to exceed 5 * 10^19, more than 64 bits hold.
    const Fall faelle[] = {
        {"0,1x", "keine Dezimalzahl: unerwartetes Zeichen an Position 4"},
        {"0,00000000000000000001",
         "Zu diesen Ziffern passt kein Bruch, dessen Zähler und Nenner in 64 Bit passen."},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        Tippe(dezApprox(), f.text);
        // Must exist before the entry is chosen, since the modal box waits for an answer. A new
        // one for each case keeps the count of boxes at one.
        BoxBeantworter antworter;
        Waehle(dezApprox(), "Bruch zu diesen Ziffern");
        ASSERT_EQ(antworter.boxen.size(), 1);
        EXPECT_EQ(antworter.boxen[0].text, f.meldung);
        EXPECT_EQ(Bruchfelder(), Felder("22", "7"));
        // Only the exact result is compared, because Tippe has just changed the approximation
        // field.
        EXPECT_EQ(Ergebnisse().darst, vorher.darst);
    }
}

TEST_F(EinfachsterBruchTest, AnEmptyFieldSaysWhyTheEntryCannotAct)
{
    dezApprox()->clear();
    QAction* eintrag = Eintrag(Menue(dezApprox()), "Bruch zu diesen Ziffern");
    ASSERT_NE(eintrag, nullptr);
    EXPECT_FALSE(eintrag->isEnabled());
    EXPECT_EQ(eintrag->toolTip(), "Das Feld ist leer");
    // An open popup takes the keyboard and mouse, so the first menu is closed before the other
    // field's is opened.
    offen->close();
    dezDarst()->clear();
    eintrag = Eintrag(Menue(dezDarst()), "Einfachster Bruch zu diesen Ziffern (gerundet)");
    ASSERT_NE(eintrag, nullptr);
    EXPECT_FALSE(eintrag->isEnabled());
    EXPECT_EQ(eintrag->toolTip(), "Das Feld ist leer");
}

}  // namespace
