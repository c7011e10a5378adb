// The explanation window beside the main one: opened by F1 and by the decimal
// field's context menu, following every computation, closed by Escape alone.

#include <gtest/gtest.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include "core/erklaerungen/schriftlichedivision.h"
#include "form1fixture.h"
#include "qstringdruck.h"
#include "window/erklaerungsfenster.h"
#include "window/erklaerungstext.h"

namespace {

// Opens the explanation window from the form, by F1 or the context menu, computes fractions and
// looks for passages in the window's plain text. The window is usually left open while the next
// fraction is computed, so the checks also show that it follows. In the written division the
// period is marked by formatting that Text() does not carry; Ueberstrichen() reads it from the
// document instead. Once the explanation window has been active, the form must be activated again
// before clicks and keys are sent to the decimal field.
class ErklaerungTest : public Form1Test {
protected:
    quotiva::TErklaerungsfenster* fenster() const { return form->findChild<quotiva::TErklaerungsfenster*>(); }

    // Returns void because ASSERT macros return from the function they stand in. A failure here
    // therefore ends the helper and not the calling test.
    void OeffneMitF1()
    {
        QTest::keyClick(fokus(), Qt::Key_F1);
        ASSERT_NE(fenster(), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return fenster()->isVisible(); }, 2000));
    }

    // The characters of the explanation drawn overlined, in order.
    QString Ueberstrichen() const
    {
        QString ueberstrichen;
        const QTextDocument* dokument = fenster()->TextFeld()->document();
        // Walks every block and, within it, the fragments, which are runs of text in one format.
        // Overlined runs are joined without separators, so digits from several places would appear
        // as one string.
        for (QTextBlock block = dokument->begin(); block.isValid(); block = block.next()) {
            for (auto stueck = block.begin(); !stueck.atEnd(); ++stueck) {
                if (stueck.fragment().charFormat().fontOverline()) {
                    ueberstrichen += stueck.fragment().text();
                }
            }
        }
        return ueberstrichen;
    }

};

TEST_F(ErklaerungTest, BeforeAnyComputationItSaysSo)
{
    OeffneMitF1();
    EXPECT_EQ(fenster()->windowTitle(), "Erklärung – quotiva_window_tests");
    // Being non-modal, it leaves the main window usable; the tests that compute with the window
    // open depend on that.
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
    // 28 = 2² · 7: the square of 2 accounts for the two digits before the period, 03, and 7 for
    // the six digits in it.
    EXPECT_TRUE(text.contains("Ziffern: 0,03p571428")) << text.toStdString();
    EXPECT_TRUE(text.contains("Art: gemischt periodisch")) << text.toStdString();
    // Each remainder is ten times the one before, modulo 28: 10, then 100 − 84 = 16, 160 − 140 =
    // 20, up to 240 − 224 = 16. The first one to return is 16, not 1, because two digits precede
    // the period.
    EXPECT_TRUE(text.contains("Reste: Bei der Division durch 28 können nur die Reste 1 bis 27 vorkommen; sobald ein "
                              "Rest wiederkehrt, wiederholen sich die Ziffern. Bei 1 : 28 sind es 1, 10, 16, 20, 4, "
                              "12, 8, 24, dann wieder 16."))
        << text.toStdString();
    // The school's words, the other bases, then the number theory in a
    // section of its own.
    const qsizetype kopf = text.indexOf(QStringLiteral("\nFür Fortgeschrittene\n"));
    // indexOf gives -1 for a missing heading, which would make the comparisons of positions below
    // meaningless.
    ASSERT_GE(kopf, 0) << text.toStdString();
    EXPECT_LT(text.indexOf("Ziffern: 0,03p571428"), kopf);
    EXPECT_LT(text.indexOf("Basis 16: "), kopf);
    EXPECT_GT(text.indexOf("10ᵏ ≡ 1 (mod 7)"), kopf) << text.toStdString();
    EXPECT_GT(text.indexOf("λ(7) = 6"), kopf) << text.toStdString();
    EXPECT_GT(text.indexOf("Nenner ohne 2 und 5: 7, eine Primzahl"), kopf) << text.toStdString();
    // The advanced section has to come before the worked division, not after it.
    EXPECT_LT(text.indexOf("Nenner ohne 2 und 5"), text.indexOf("Rechenweg"));
}

TEST_F(ErklaerungTest, FollowsEachNewComputationInBothDirections)
{
    OeffneMitF1();
    BerechneAktiv("1", "7");
    EXPECT_TRUE(fenster()->Text().contains("Periode: 6 Stellen"));
    EXPECT_TRUE(fenster()->Text().contains("Ziffern: 0,p142857"));

    BerechneAktiv("1", "2000003");
    EXPECT_TRUE(fenster()->Text().contains(
        "Periode: 1.000.001 Stellen – länger als die 1.000.000 Stellen, die eine Suche Stelle für Stelle erreicht"));
    // The expected digits are taken from the decimal field, so both must cut the expansion at the
    // same place.
    EXPECT_TRUE(fenster()->Text().contains("Erste 2000 Nachkommastellen: " + dezDarst()->text()));

    // This is 10^18 + 1, so 10^18 leaves the remainder −1 and 10^36 leaves 1: a period of just 36
    // digits despite the large denominator.
    BerechneAktiv("1", "1000000000000000001");
    EXPECT_TRUE(fenster()->Text().contains("Nenner: 1000000000000000001 = 101 · 9901 · 999999000001"));
    EXPECT_TRUE(fenster()->Text().contains("Periode: 36 Stellen – eine Suche Stelle für Stelle bricht mit „Periode zu lang“ ab"));

    // The explanation window may hold the activation; the form needs it back for the click and
    // Enter to reach the decimal field.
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
    // A context menu event carries the position twice, relative to the field and on the screen.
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
    // The action is used while its menu is still open; it belongs to the menu and may go with it.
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
    // Waits for the activation and then for the focus: an Escape sent too early would reach the
    // main window and prove nothing.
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

// Below the explanation, the way a pupil gets there: the written division
// of the fraction as typed, or the equation method for a notation.
TEST_F(ErklaerungTest, ShowsTheWayAPupilGetsThere)
{
    OeffneMitF1();
    BerechneAktiv("22", "7");
    QString text = fenster()->Text();
    // 3 · 7 = 21 leaves 1, a zero is brought down, and 10 − 7 starts the decimals. The period
    // shows here without any mark.
    EXPECT_TRUE(text.contains("Rechenweg\nSchriftliche Division:\n 22 : 7 = 3,142857\n-21\n---\n  10\n  -7\n"))
        << text.toStdString();
    EXPECT_EQ(Ueberstrichen(), "142857");
    EXPECT_TRUE(text.contains("Der Rest 1 kam schon vor: ab hier wiederholt sich 142857.")) << text.toStdString();

    // The division is shown as typed, 2 : 6, not for the reduced 1/3.
    BerechneAktiv("2", "6");
    EXPECT_TRUE(fenster()->Text().contains(" 2 : 6 = 0,3\n")) << fenster()->Text().toStdString();
    EXPECT_EQ(Ueberstrichen(), "3");

    // The period of 1/97 has 96 digits, more than the 60 steps shown.
    BerechneAktiv("1", "97");
    EXPECT_TRUE(fenster()->Text().contains(
        "Nach 60 Schritten abgebrochen, die Periode ist noch nicht zu Ende: darum endet das Ergebnis mit „…“."));

    // The integer part digit by digit, and the sign in the head line.
    BerechneAktiv("-1234", "7");
    // 12 − 7 leaves 5, the 3 comes down to 53, and 53 − 49 leaves 4. The head line has the typeset
    // minus sign, the steps below it plain hyphens.
    text = fenster()->Text();
    EXPECT_TRUE(text.contains("\n−1234 : 7 = −176,285714\n -7\n --\n  53\n -49\n")) << text.toStdString();
    EXPECT_EQ(Ueberstrichen(), "285714");
    EXPECT_TRUE(text.contains("Geteilt werden die Beträge; das Minuszeichen steht vor dem Ergebnis."));

    BerechneAktiv("1", "9223372036854775783");
    EXPECT_TRUE(fenster()->Text().contains(
        "Der Nenner hat mehr als zwölf Stellen: eine schriftliche Division wäre nicht mehr lesbar."));

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    Tippe(dezDarst(), "0,1p6");
    Enter();
    text = fenster()->Text();
    // One digit stands before the period and one in it, so the equations for 10·x and 100·x share
    // their decimals and subtracting them cancels these: 16 − 1 = 15 over 90.
    EXPECT_TRUE(text.contains("Gleichungsmethode:\nx = 0,16666…\n10·x = 1,6666…\n100·x = 16,666…\n"
                              "100·x − 10·x = 16 − 1\n90·x = 15\nx = 15/90 = 1/6"))
        << text.toStdString();

    // A prefixed integer part, which the field reads and the shared grammar
    // does not: the division of the value it read.
    Tippe(dezDarst(), "$10,5");
    Enter();
    text = fenster()->Text();
    // The $ marks the integer part as hexadecimal: $10 is 16, so the value is 16,5 or 33/2.
    EXPECT_TRUE(text.contains("Schriftliche Division:\n 33 : 2 = 16,5\n")) << text.toStdString();
    // The division ends without a remainder, so no digit may be overlined.
    EXPECT_EQ(Ueberstrichen(), "");
}

// The period is drawn overlined, not written with combining overlines that
// land beside the digits; a copy marks it as the overline form writes it.
TEST_F(ErklaerungTest, TheRechenwegsPeriodIsDrawnOverlinedAndCopiedMarked)
{
    OeffneMitF1();
    BerechneAktiv("1", "7");
    EXPECT_FALSE(fenster()->Text().contains(QChar(0x0305))) << fenster()->Text().toStdString();
    EXPECT_EQ(Ueberstrichen(), "142857");
    BerechneAktiv("100", "3");
    EXPECT_FALSE(fenster()->Text().contains(QChar(0x0305))) << fenster()->Text().toStdString();
    // The integer part 33 consists of the same digit, but just the one 3 after the comma is the
    // period.
    EXPECT_EQ(Ueberstrichen(), "3");
    auto* text = fenster()->TextFeld();
    text->selectAll();
    const QString kopie = text->AuswahlText();
    // The written division as its text form writes it, line by line.
    QStringList zeilen;
    // The expected text comes from the core's own picture of the division, drawn with the same
    // bound of 60 steps that the window names.
    for (const std::string& zeile : quotiva::DivisionsBild(quotiva::TBruch{100, 3}, 60)) {
        zeilen << QString::fromStdString(zeile);
    }
    const QString division = zeilen.join(QLatin1Char('\n'));
    // Makes sure that the expected text itself carries the overline mark; otherwise the comparison
    // below could pass without one.
    EXPECT_TRUE(division.startsWith(" 100 : 3 = 33,3̅\n")) << division.toStdString();
    EXPECT_TRUE(kopie.contains("\n" + division)) << kopie.toStdString();
}

// The lengths in bases 2 and 16, and any digit at once.
TEST_F(ErklaerungTest, OtherBasesAndAnyDigit)
{
    BerechneAktiv("1", "10");
    OeffneMitF1();
    const QString text = fenster()->Text();
    // 10 = 2 · 5: the factor 2 costs one digit before the period. 2^4 = 16 leaves 1 modulo 5, so
    // base 2 has four period digits, and base 16 has one.
    EXPECT_TRUE(text.contains("Basis 2: Vorperiode 1 Stelle, Periode 4 Stellen: 0,0p0011")) << text.toStdString();
    EXPECT_TRUE(text.contains("Basis 16: Vorperiode 1 Stelle, Periode 1 Stelle: 0,1p9")) << text.toStdString();

    BerechneAktiv("1", "7");
    QLineEdit* stelle = fenster()->StelleFeld();
    ASSERT_NE(stelle, nullptr);
    struct Fall {
        QString eingabe;
        QString anzeige;
    };
    // For 1/7, digit n is number (n − 1) mod 6 of 142857, counted from 0: n = 4 gives index 3, an
    // 8, and so does 10^18. 2^64 no longer fits into 64 unsigned bits and must get the message
    // with the upper bound instead of wrapping to 0.
    const Fall faelle[] = {
        {"1", "ist 1"},
        {"4", "ist 8"},
        {"1000000000000000000", "ist 8"},
        {"18446744073709551615", "ist 2"},  // (2^64 - 2) mod 6 = 2: the third digit
        {"18446744073709551616", "höchstens 18446744073709551615"},
        {"0", "die Stellen zählen ab 1, der ersten nach dem Komma"},
        {"", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eingabe.toStdString());
        // Setting the text skips the checks made while typing, so the messages for refused numbers
        // can be reached directly.
        stelle->setText(f.eingabe);
        EXPECT_EQ(fenster()->ZifferText(), f.anzeige);
    }
    // Typed, as a user does; letters are not taken.
    stelle->clear();
    QTest::keyClicks(stelle, "2x");
    EXPECT_EQ(stelle->text(), "2");
    EXPECT_EQ(fenster()->ZifferText(), "ist 4");
    // It follows the computation.
    BerechneAktiv("1", "3");
    // The 2 typed before is still in the field, and the second digit of 1/3 is 3.
    EXPECT_EQ(fenster()->ZifferText(), "ist 3");
}

}  // namespace
