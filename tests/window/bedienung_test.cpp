// The window as a person meets it: results read from their start, typing
// selects the direction, empty fields name a real position, context menus
// offer only what works, the window never shrinks below its layout, and a
// screen reader can name every control.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

#include "form1fixture.h"
#include "qstringdruck.h"

namespace {

// Opens the context menu of `feld` as the right mouse button does and hands
// back the menu that pops up.
QMenu* OeffneKontextmenue(QLineEdit* feld)
{
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, QPoint(5, 5), feld->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(feld, &ereignis);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* Eintrag(QMenu* menue, const QString& anfang)
{
    for (QAction* a : menue->actions()) {
        if (a->text().remove(QLatin1Char('&')).startsWith(anfang)) {
            return a;
        }
    }
    return nullptr;
}

TEST_F(Form1Test, ResultsAreShownFromTheirStart)
{
    Bruch("1", "9801");
    ASSERT_TRUE(dezDarst()->text().startsWith("0,p000102"));
    EXPECT_EQ(dezDarst()->cursorPosition(), 0);
    EXPECT_EQ(dezApprox()->cursorPosition(), 0);

    QTest::mouseClick(dezDarst(), Qt::LeftButton);
    dezDarst()->setText("0,p000000000000000001");
    Enter();
    EXPECT_EQ(Bruchfelder(), Felder("1", "999999999999999999"));
    EXPECT_EQ(zaehler()->cursorPosition(), 0);
    EXPECT_EQ(nenner()->cursorPosition(), 0);
}

// Mended: with the decimal direction selected, typing into the numerator
// used to leave it selected, and Enter replaced the typed 3.
TEST_F(Form1Test, TypingIntoAFieldSelectsItsDirection)
{
    BoxBeantworter antworter;
    QTest::mouseClick(dezDarst(), Qt::LeftButton);
    ASSERT_TRUE(deziRichtung()->isChecked());
    zaehler()->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(deziRichtung()->isChecked()) << "tabbing alone changes nothing";
    zaehler()->selectAll();
    QTest::keyClicks(zaehler(), "3");
    EXPECT_TRUE(bruchRichtung()->isChecked());
    Enter();
    EXPECT_TRUE(antworter.boxen.isEmpty());
    EXPECT_EQ(zaehler()->text(), "3");  // still what was typed
    EXPECT_EQ(dezDarst()->text(), "0,p1304347826086956521739");

    // A key the filter discards selects nothing.
    QTest::mouseClick(dezDarst(), Qt::LeftButton);
    nenner()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(nenner(), "a");
    EXPECT_TRUE(deziRichtung()->isChecked());

    // Typing into the decimal field selects the decimal direction.
    bruchRichtung()->setChecked(true);
    dezDarst()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dezDarst(), Qt::Key_Backspace);
    EXPECT_TRUE(deziRichtung()->isChecked());
}

TEST_F(Form1Test, TabTypeEnterInTheNumeratorComputesTheFraction)
{
    QTest::mouseClick(dezDarst(), Qt::LeftButton);
    zaehler()->setFocus(Qt::TabFocusReason);
    zaehler()->selectAll();
    QTest::keyClicks(zaehler(), "3");
    nenner()->setFocus(Qt::TabFocusReason);
    nenner()->selectAll();
    QTest::keyClicks(nenner(), "7");
    QTest::keyClick(nenner(), Qt::Key_Return);
    EXPECT_EQ(Bruchfelder(), Felder("3", "7"));
    EXPECT_EQ(dezDarst()->text(), "0,p428571");
}

TEST_F(Form1Test, PastingThroughTheContextMenuSelectsTheDirectionAndStillWorks)
{
    QTest::mouseClick(dezDarst(), Qt::LeftButton);
    QApplication::clipboard()->setText("12");
    zaehler()->setFocus();
    zaehler()->selectAll();
    QMenu* menue = OeffneKontextmenue(zaehler());
    ASSERT_NE(menue, nullptr);
    QAction* einfuegen = Eintrag(menue, "Paste");
    ASSERT_NE(einfuegen, nullptr);
    einfuegen->trigger();
    menue->close();
    EXPECT_EQ(zaehler()->text(), "12");
    EXPECT_TRUE(bruchRichtung()->isChecked());
}

TEST_F(Form1Test, EmptyFieldsNameTheFirstPosition)
{
    BoxBeantworter antworter;
    // An earlier failure leaves position 3 behind.
    Tippe(zaehler(), "12#4");
    QTest::keyClick(zaehler(), Qt::Key_Tab);
    ASSERT_TRUE(FokusAuf(zaehler()));
    zaehler()->clear();
    QTest::keyClick(zaehler(), Qt::Key_Tab);
    ASSERT_TRUE(FokusAuf(zaehler()));
    Tippe(zaehler(), "5");
    Tippe(nenner(), "");
    QTest::keyClick(nenner(), Qt::Key_Tab);
    ASSERT_TRUE(FokusAuf(nenner()));
    ASSERT_EQ(antworter.boxen.size(), 3);
    EXPECT_EQ(antworter.boxen[0].text, "Fehler im Zähler an Position 3");
    EXPECT_EQ(antworter.boxen[1].text, "Fehler im Zähler an Position 1");
    // Never converted yet, the denominator's value is still 0: as designed,
    // that reads as a zero denominator.
    EXPECT_EQ(antworter.boxen[2].text, "Der Nenner darf nicht 0 sein");

    Tippe(nenner(), "7");
    QTest::keyClick(nenner(), Qt::Key_Tab);
    Tippe(nenner(), "");
    QTest::keyClick(nenner(), Qt::Key_Tab);
    ASSERT_TRUE(FokusAuf(nenner()));
    ASSERT_EQ(antworter.boxen.size(), 4);
    EXPECT_EQ(antworter.boxen[3].text, "Fehler im Nenner an Position 1");
}

TEST_F(Form1Test, ContextMenusOfFilteredFieldsOfferNoDeadShortcuts)
{
    for (QLineEdit* feld : {zaehler(), nenner(), dezDarst()}) {
        SCOPED_TRACE(feld->objectName().toStdString());
        feld->setFocus();
        QMenu* menue = OeffneKontextmenue(feld);
        ASSERT_NE(menue, nullptr);
        EXPECT_NE(Eintrag(menue, "Copy"), nullptr);
        for (const QAction* a : menue->actions()) {
            EXPECT_FALSE(a->text().contains(QLatin1Char('\t'))) << a->text().toStdString();
            EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
        }
        menue->close();
    }
    // The approximation field has no key filter: its shortcuts work and stay.
    dezApprox()->setFocus();
    QMenu* menue = OeffneKontextmenue(dezApprox());
    ASSERT_NE(menue, nullptr);
    const QAction* kopieren = Eintrag(menue, "Copy");
    ASSERT_NE(kopieren, nullptr);
    EXPECT_TRUE(kopieren->text().contains(QLatin1Char('\t')));
    menue->close();
}

// Shift+F10 opens the context menu of the field with the focus, as the
// Menu key does, each field its own.
TEST_F(Form1Test, ShiftF10OpensTheFocusedFieldsContextMenu)
{
    struct Fall {
        QLineEdit* feld;
        QString eintrag;  // one that only this field's menu holds, or any
    };
    const Fall faelle[] = {
        {zaehler(), "Paste"},
        {nenner(), "Paste"},
        {dezDarst(), "Erklärung…"},
        {dezApprox(), "Bruch zu diesen Ziffern"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld->objectName().toStdString());
        f.feld->setFocus();
        QTest::keyClick(f.feld, Qt::Key_F10, Qt::ShiftModifier);
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menue, nullptr);
        EXPECT_NE(Eintrag(menue, f.eintrag), nullptr);
        menue->close();
    }
    // F10 alone opens nothing.
    zaehler()->setFocus();
    QTest::keyClick(zaehler(), Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(Form1Test, TheWindowNeverShrinksBelowItsLayout)
{
    EXPECT_EQ(form->minimumSize(), QSize(1033, 423));
    form->resize(400, 200);
    EXPECT_EQ(form->size(), QSize(1033, 423));
    const QRect knopf = c<QWidget>("BitBtnBerechne")->geometry();
    form->resize(1600, 900);
    EXPECT_EQ(c<QWidget>("BitBtnBerechne")->geometry(), knopf);
}

TEST_F(Form1Test, EveryControlHasAnAccessibleName)
{
    const auto name = [](QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a != nullptr ? a->text(QAccessible::Name) : QString("(none)");
    };
    const auto beschreibung = [](QWidget* w) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        return a != nullptr ? a->text(QAccessible::Description) : QString();
    };
    struct Fall {
        const char* control;
        const char* name;
    };
    const Fall faelle[] = {
        {"EditZaehler", "Zähler"},
        {"EditNenner", "Nenner"},
        {"EditDezDarst", "Exakte Dezimaldarstellung"},
        {"EditDezApprox", "Dezimale Approximation"},
        {"BitBtnBerechne", "Berechnen"},
        {"RadioButtonBruchDarstellung", "BruchDarstellung"},
        {"RadioButtonDeziDarstellung", "Exakte DezimalBruchDarstellung"},
        {"LabelBruchstrich", "Bruchstrich"},
        {"LabelVorPeriodenLen", "VorperiodenLänge = "},
        {"LabelPeriodenLen", "PeriodenLänge = "},
        {"LabelStringLen", "StringLänge = "},
        {"LabelDezApprox", "Dezimale Approximation :"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(name(c<QWidget>(f.control)), QString::fromUtf8(f.name)) << f.control;
    }
    for (const char* feld : {"EditZaehler", "EditNenner", "EditDezDarst", "EditDezApprox", "BitBtnBerechne",
                             "RadioButtonBruchDarstellung", "RadioButtonDeziDarstellung"}) {
        EXPECT_FALSE(beschreibung(c<QWidget>(feld)).isEmpty()) << feld;
    }
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->objectName().startsWith("qt_")) {
            EXPECT_FALSE(name(w).trimmed().isEmpty()) << w->objectName().toStdString();
        }
    }

    // The length labels are read out with their values.
    Bruch("1", "7");
    EXPECT_EQ(name(c<QWidget>("LabelPeriodenLen")), "PeriodenLänge = 6");
    EXPECT_EQ(name(c<QWidget>("LabelStringLen")), "StringLänge = 9");
}

}  // namespace
