// Drives the real window as a user would: typing, Enter, Tab, clicks; reads
// the fields and labels back and answers the message boxes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include "boxbeantworter.h"
#include "form1fixture.h"
#include "qstringdruck.h"
#include "core/quotiva.h"
#include "window/eingabewerte.h"
#include "window/form1.h"

using namespace quotiva;

namespace {

// Nothing is computed before these checks: the decimal field already shows 9223372036854775807/23,
// while the approximation is empty and the length captions end after the equals sign.
TEST_F(Form1Test, StartsWithTheDesignedTextsAndFocus)
{
    EXPECT_EQ(form->windowTitle(), "Quotiva V1.0");
    EXPECT_EQ(form->size(), QSize(1033, 423));
    EXPECT_EQ(Bruchfelder(), Felder("9223372036854775807", "23"));
    EXPECT_EQ(dezDarst()->text(), "401016175515425035,p0869565217391304347826");
    EXPECT_EQ(dezApprox()->text(), "");
    EXPECT_EQ(label("LabelVorPeriodenLen"), "VorperiodenLänge = ");
    EXPECT_EQ(label("LabelPeriodenLen"), "PeriodenLänge = ");
    EXPECT_EQ(label("LabelStringLen"), "StringLänge = ");
    EXPECT_EQ(label("LabelDezApprox"), "Dezimale Approximation :");
    EXPECT_EQ(label("LabelBruchstrich"), "  /  ");
    EXPECT_EQ(label("LabelUeberschrift"),
              "Das Programm wandelt Brüche in Dezimalzahlen (mit evtl. Periode) um - und umgekehrt");
    EXPECT_EQ(label("LabelHinweis"),
              "Zähler und Nenner sind beschränkt auf den Bereich   0 ≤ x ≤ 9223372036854775807   (Nenner > 0) \n\n"
              "Vorsicht:    Bei sehr großen Zahlen (Zähler, Nenner, Periode, Vorperiode) sind Ganzzahlüberläufe "
              "(Overflows) sehr wahrscheinlich.");
    EXPECT_EQ(bruchRichtung()->text(), "BruchDarstellung");
    EXPECT_EQ(deziRichtung()->text(), "Exakte DezimalBruchDarstellung");
    EXPECT_TRUE(bruchRichtung()->isChecked());
    EXPECT_FALSE(deziRichtung()->isChecked());
    // The ampersand is Qt's marker for the mnemonic key, and text() returns it along with the
    // caption.
    EXPECT_EQ(c<QPushButton>("BitBtnBerechne")->text(), "&OK");
    EXPECT_FALSE(c<QPushButton>("BitBtnBerechne")->icon().isNull());
    EXPECT_TRUE(FokusAuf(zaehler()));
}

// The rectangles are x, y, width and height relative to the parent widget, so they hold wherever
// the window manager places the window.
TEST_F(Form1Test, ControlsStandWhereTheLayoutPutsThem)
{
    struct Platz {
        const char* name;
        QRect rechteck;
    };
    const Platz plaetze[] = {
        {"RadioButtonBruchDarstellung", {40, 144, 129, 20}}, {"EditZaehler", {40, 176, 230, 26}},
        {"EditNenner", {304, 176, 230, 26}},                 {"BitBtnBerechne", {720, 200, 96, 40}},
        {"RadioButtonDeziDarstellung", {42, 240, 228, 20}},  {"EditDezDarst", {40, 272, 960, 26}},
        {"EditDezApprox", {224, 355, 744, 26}},
    };
    for (const Platz& p : plaetze) {
        EXPECT_EQ(c<QWidget>(p.name)->geometry(), p.rechteck) << p.name;
    }
    // Labels size themselves to their captions from their designed corner.
    const std::pair<const char*, QPoint> ecken[] = {
        {"LabelUeberschrift", {136, 8}},   {"LabelHinweis", {40, 48}},     {"LabelBruchstrich", {270, 178}},
        {"LabelVorPeriodenLen", {144, 312}}, {"LabelPeriodenLen", {360, 312}}, {"LabelStringLen", {648, 312}},
        {"LabelDezApprox", {40, 360}},
    };
    for (const auto& [name, ecke] : ecken) {
        QLabel* l = c<QLabel>(name);
        EXPECT_EQ(l->pos(), ecke) << name;
        // The width may exceed the size hint but not fall below it, since a QLabel cuts off text
        // that does not fit.
        EXPECT_GE(l->width(), l->sizeHint().width()) << name << ": caption cut off";
    }
}

TEST_F(Form1Test, FontsHaveTheDesignedPixelSizes)
{
    struct Schrift {
        const char* name;
        const char* familie;
        int pixel;
        bool kursiv;
    };
    const Schrift schriften[] = {
        {"LabelUeberschrift", "Arial", 15, false},   {"LabelHinweis", "Arial", 15, false},
        {"RadioButtonBruchDarstellung", "Arial", 13, false}, {"EditZaehler", "Courier New", 16, false},
        {"LabelBruchstrich", "Arial", 21, false},    {"BitBtnBerechne", "Arial", 16, false},
        {"EditDezDarst", "Courier New", 16, false},  {"LabelVorPeriodenLen", "Arial", 13, true},
        {"LabelDezApprox", "Arial", 13, true},       {"EditDezApprox", "Courier New", 16, false},
    };
    for (const Schrift& s : schriften) {
        QWidget* w = c<QWidget>(s.name);
        // Qt may settle a widget's font only when it is polished, so this comes before the font is
        // read.
        w->ensurePolished();
        // family() returns the family asked for, not the one the system substitutes, so the check
        // also holds on a machine without these fonts.
        EXPECT_EQ(w->font().family(), s.familie) << s.name;
        // pixelSize() is -1 for a font set in points, so this also proves that the size was given
        // in pixels.
        EXPECT_EQ(w->font().pixelSize(), s.pixel) << s.name;
        EXPECT_TRUE(w->font().bold()) << s.name;
        EXPECT_EQ(w->font().italic(), s.kursiv) << s.name;
    }
}

TEST_F(Form1Test, TabVisitsTheFieldsInOrderAndOnlyTheCheckedDirection)
{
    // The focus starts in the numerator, so the denominator comes first and the numerator last,
    // which closes the circle. The unchecked decimal direction is missing: Tab must skip it.
    const QWidget* reihe[] = {nenner(), c<QWidget>("BitBtnBerechne"), dezDarst(), bruchRichtung(), dezApprox(),
                              zaehler()};
    BoxBeantworter antworter;
    for (const QWidget* naechstes : reihe) {
        QTest::keyClick(fokus(), Qt::Key_Tab);
        EXPECT_TRUE(FokusAuf(naechstes));
    }
    // With the other direction checked, it takes the direction's place.
    QTest::mouseClick(dezDarst(), Qt::LeftButton);
    // From the decimal field Tab now goes straight to the approximation, because the fraction
    // direction that stood between them is no longer checked.
    QTest::keyClick(fokus(), Qt::Key_Tab);
    EXPECT_TRUE(FokusAuf(dezApprox()));
    QTest::keyClick(fokus(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(FokusAuf(dezDarst()));
    QTest::keyClick(fokus(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(FokusAuf(c<QWidget>("BitBtnBerechne")));
    zaehler()->setFocus();
    QTest::keyClick(fokus(), Qt::Key_Tab, Qt::ShiftModifier);
    // Going backwards from the numerator wraps round to the decimal direction, so its place in the
    // chain is after the approximation and not where the fraction direction stood.
    EXPECT_TRUE(FokusAuf(deziRichtung()));
    EXPECT_TRUE(antworter.boxen.isEmpty());
}

TEST_F(Form1Test, EnterComputesTheInitialFractionWithoutMovingTheFocus)
{
    BoxBeantworter antworter;
    Enter();
    // The length 42 counts every character: 18 digits, the comma, the p and 22 period digits. The
    // approximation writes the period out to 50 places, here two whole periods and six digits
    // more.
    EXPECT_EQ(Ergebnisse(), (Ergebnis{"401016175515425035,p0869565217391304347826", "VorperiodenLänge = 0",
                                      "PeriodenLänge = 22", "StringLänge = 42",
                                      "401016175515425035," + Wiederholt("0869565217391304347826", 50)}));
    EXPECT_TRUE(FokusAuf(zaehler()));
    // SetUp put 0 into both values, so these numbers can only come from the command. The numerator
    // is the largest signed 64-bit integer.
    EXPECT_EQ(EingabeZaehler, 9223372036854775807);
    EXPECT_EQ(EingabeNenner, 23);
    EXPECT_TRUE(antworter.boxen.isEmpty());
}

TEST_F(Form1Test, FractionsTypedAndComputed)
{
    struct Fall {
        QString z, n;
        Ergebnis erwartet;
    };
    // A dollar sign marks hexadecimal, so $10 is 16. The x of 0x3 never reaches the field, because
    // the key filter drops it and leaves 03; the result is 16/3 = 5,p3. In -0,08p3 the sign counts
    // towards the length of 7, and the 48 threes follow two pre-period places to make 50.
    const Fall faelle[] = {
        {"1", "8", {"0,125", "VorperiodenLänge = 3", "PeriodenLänge = 0", "StringLänge = 5", "0,125"}},
        {"1", "7",
         {"0,p142857", "VorperiodenLänge = 0", "PeriodenLänge = 6", "StringLänge = 9", "0," + Wiederholt("142857", 50)}},
        {"6", "4", {"1,5", "VorperiodenLänge = 1", "PeriodenLänge = 0", "StringLänge = 3", "1,5"}},
        {"$10", "0x3", {"5,p3", "VorperiodenLänge = 0", "PeriodenLänge = 1", "StringLänge = 4", "5," + QString(50, '3')}},
        {"-1", "12", {"-0,08p3", "VorperiodenLänge = 2", "PeriodenLänge = 1", "StringLänge = 7",
                      "-0,08" + QString(48, '3')}},
        {"10", "5", {"2", "VorperiodenLänge = 0", "PeriodenLänge = 0", "StringLänge = 1", "2"}},
    };
    BoxBeantworter antworter;
    for (const Fall& f : faelle) {
        SCOPED_TRACE((f.z + "/" + f.n).toStdString());
        Bruch(f.z, f.n);
        EXPECT_EQ(Ergebnisse(), f.erwartet);
        // Bruch() types the denominator last, so that is where the focus must still be after
        // Enter.
        EXPECT_TRUE(FokusAuf(nenner()));
    }
    EXPECT_TRUE(antworter.boxen.isEmpty());
}

TEST_F(Form1Test, ZeroDenominatorShowsOnlyTheErrorDisplay)
{
    // Computing the initial fraction first fills every result, so that the comparison at the end
    // would notice one being emptied or overwritten.
    Enter();
    const Ergebnis vorher = Ergebnisse();
    BoxBeantworter antworter;
    Bruch("1", "0");
    ASSERT_EQ(antworter.boxen.size(), 1);
    const auto& box = antworter.boxen.front();
    EXPECT_EQ(box.titel, "quotiva_window_tests");
    // The full stop and the button lines tell this error display from the plain message box, which
    // reports an empty denominator with the same words but without them.
    EXPECT_EQ(box.text, "Der Nenner darf nicht 0 sein." + StdFehlerZeilen);
    EXPECT_EQ(box.symbol, QMessageBox::Critical);
    EXPECT_EQ(box.knoepfe, QMessageBox::Ok | QMessageBox::Abort);
    EXPECT_EQ(box.standard, QMessageBox::Ok);
    EXPECT_EQ(box.escape, QMessageBox::Ok);
    EXPECT_EQ(Ergebnisse(), vorher);
    EXPECT_TRUE(FokusAuf(nenner()));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Form1Test, EveryWayOfDismissingTheErrorDisplayReturnsToTheWindow)
{
    // Each round types the fraction again and has its own answerer, so exactly one box must appear
    // every time, whichever way the one before was dismissed.
    for (const Antwort antwort : {Antwort::Enter, Antwort::Escape, Antwort::Schliessen}) {
        BoxBeantworter antworter(antwort);
        Bruch("1", "0");
        EXPECT_EQ(antworter.boxen.size(), 1);
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(FokusAuf(nenner()));
    }
}

TEST_F(Form1Test, DecimalDirectionReadsTheNotationBack)
{
    // This fills the captions and the approximation, so that the checks below can tell which of
    // them the decimal direction empties and which it keeps.
    Enter();
    BoxBeantworter antworter;
    Tippe(dezDarst(), "0,1p6");
    EXPECT_TRUE(deziRichtung()->isChecked());
    Enter();
    // 0,1p6 is 0,1666..., which is 1/6; the fields receive the fraction in lowest terms.
    EXPECT_EQ(Bruchfelder(), Felder("1", "6"));
    EXPECT_EQ(label("LabelVorPeriodenLen"), "VorperiodenLänge = 0");  // keeps its caption
    EXPECT_EQ(label("LabelPeriodenLen"), "PeriodenLänge = ");
    EXPECT_EQ(label("LabelStringLen"), "StringLänge = ");
    EXPECT_EQ(dezApprox()->text(), "");
    EXPECT_TRUE(FokusAuf(dezDarst()));
    EXPECT_TRUE(antworter.boxen.isEmpty());
    // The program-wide values wait for the next check or command.
    EXPECT_EQ(EingabeZaehler, 9223372036854775807);
}

TEST_F(Form1Test, DecimalDirectionShowsItsErrorsInTheMessageBox)
{
    struct Fall {
        QString text, meldung;
    };
    // An empty period, an empty text and nineteen places after the comma all fail, the last with
    // the period message although no period was typed.
    const Fall faelle[] = {{"5,p", "Periode zu lang"}, {"", "Ganzzahlüberlauf"}, {"0,1234567890123456789", "Periode zu lang"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text.toStdString());
        BoxBeantworter antworter;
        Tippe(dezDarst(), f.text);
        Enter();
        ASSERT_EQ(antworter.boxen.size(), 1);
        EXPECT_EQ(antworter.boxen[0].text, f.meldung);
        EXPECT_EQ(antworter.boxen[0].symbol, QMessageBox::NoIcon);
        EXPECT_EQ(antworter.boxen[0].knoepfe, QMessageBox::Ok);
        // The fraction fields still hold their start texts, so a failed conversion writes nothing
        // into them, not even in part.
        EXPECT_EQ(Bruchfelder(), Felder("9223372036854775807", "23"));
        EXPECT_TRUE(FokusAuf(dezDarst()));
    }
}

TEST_F(Form1Test, DivisionByZeroInTheDecimalDirectionReachesTheErrorDisplay)
{
    BoxBeantworter antworter;
    // Unlike 5,p this text has a digit between the comma and the empty period, and it ends in the
    // error display instead of the plain message box.
    Tippe(dezDarst(), "12,5p");
    Enter();
    ASSERT_EQ(antworter.boxen.size(), 1);
    EXPECT_EQ(antworter.boxen[0].text, "Division by zero." + StdFehlerZeilen);
    EXPECT_EQ(zaehler()->text(), "9223372036854775807");
}

TEST_F(Form1Test, KeyFiltersKeepOnlyWhatBelongsToANumber)
{
    BoxBeantworter antworter;  // the fields' checks complain when left
    Tippe(zaehler(), "a1p,2-$#.xX ");
    // Digits, minus, dollar, hash and full stop pass the integer filter. Hash and a misplaced
    // minus can therefore be typed, and it is the check on leaving the field that has to find
    // them.
    EXPECT_EQ(zaehler()->text(), "12-$#.");
    Tippe(nenner(), "7");
    for (const QString zeichen : {"ü", "€", "\t", "\x7f"}) {
        // Keys beyond ASCII, as a keyboard layout delivers them.
        QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, zeichen);
        // The event goes straight to the field with an unknown key code, so only its text can
        // identify it. The tab character therefore tests the filter and does not move the focus.
        QApplication::sendEvent(nenner(), &druck);
    }
    EXPECT_EQ(nenner()->text(), "7");
    Tippe(dezDarst(), "0,1p6-aP .$#");
    // The decimal field also takes the comma and a small p, but neither a minus nor a capital P.
    EXPECT_EQ(dezDarst()->text(), "0,1p6.$#");
}

TEST_F(Form1Test, ClipboardAndUndoShortcutsDoNothingInFilteredFields)
{
    BoxBeantworter antworter;
    // The clipboard holds digits on purpose: the character filter would let them through, so only
    // a blocked paste keeps them out of the field.
    QApplication::clipboard()->setText("999");
    for (QLineEdit* feld : {zaehler(), nenner(), dezDarst()}) {
        SCOPED_TRACE(feld->objectName().toStdString());
        Tippe(feld, "12");
        const QString vorher = feld->text();
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_X, Qt::ControlModifier);
        QTest::keyClick(feld, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(feld->text(), vorher);
        QTest::keyClick(feld, Qt::Key_C, Qt::ControlModifier);
        // Neither Ctrl+X nor Ctrl+C may have replaced the clipboard's content with text from the
        // field.
        EXPECT_EQ(QApplication::clipboard()->text(), "999");
    }
    // Keys that type nothing still edit.
    Tippe(zaehler(), "23");
    QTest::keyClick(zaehler(), Qt::Key_Home);
    // From 23 Delete removes the 2, Right steps over the 3, and the 5 typed behind it gives 35.
    QTest::keyClick(zaehler(), Qt::Key_Delete);
    QTest::keyClick(zaehler(), Qt::Key_Right);
    QTest::keyClicks(zaehler(), "5");
    EXPECT_EQ(zaehler()->text(), "35");
}

TEST_F(Form1Test, IntegerFieldsTakeTwentyCharactersByTyping)
{
    BoxBeantworter antworter;
    Tippe(zaehler(), QString(19, '1'));
    QTest::keyClicks(zaehler(), "2");
    EXPECT_EQ(zaehler()->text(), QString(19, '1') + "2");
    // The field now holds 20 characters, so this one is refused; the Backspace below then removes
    // the 2 and not a 3.
    QTest::keyClicks(zaehler(), "3");
    EXPECT_EQ(zaehler()->text().size(), 20);
    QTest::keyClick(zaehler(), Qt::Key_Backspace);
    EXPECT_EQ(zaehler()->text(), QString(19, '1'));
    // The whole text counts, even with all of it selected.
    QTest::keyClicks(zaehler(), "2");
    QTest::keyClick(zaehler(), Qt::Key_Home, Qt::ShiftModifier);
    // In a plain QLineEdit this key would replace the selection and leave one character. Here it
    // is refused, because the limit looks at the length before the selection is taken away.
    QTest::keyClicks(zaehler(), "4");
    EXPECT_EQ(zaehler()->text().size(), 20);
    // Enter is the window's, not a character: a full field still computes.
    Tippe(zaehler(), QString(19, '0') + "1");
    QTest::keyClicks(zaehler(), "5");
    ASSERT_EQ(zaehler()->text().size(), 20);
    Tippe(nenner(), "8");
    // The numerator is typed again so that the focus is in a full field when Enter comes. Its
    // leading zeros do not matter: the value is 1, and 1/8 is 0,125.
    Tippe(zaehler(), QString(19, '0') + "1");
    Enter();
    EXPECT_EQ(dezDarst()->text(), "0,125");
    // The decimal field has no limit.
    Tippe(dezDarst(), QString(40, '1'));
    EXPECT_EQ(dezDarst()->text().size(), 40);
}

TEST_F(Form1Test, LeavingAFieldChecksItAndSendsTheFocusBack)
{
    BoxBeantworter antworter;
    Tippe(zaehler(), "12#4");
    QTest::keyClick(zaehler(), Qt::Key_Tab);
    ASSERT_EQ(antworter.boxen.size(), 1);
    // Positions count from 1, so the hash in 12#4 is at 3.
    EXPECT_EQ(antworter.boxen[0].text, "Fehler im Zähler an Position 3");
    EXPECT_EQ(antworter.boxen[0].symbol, QMessageBox::NoIcon);
    EXPECT_EQ(antworter.boxen[0].titel, "quotiva_window_tests");
    EXPECT_TRUE(FokusAuf(zaehler()));
    // A text that does not convert leaves 1 in the program-wide value, not the 12 read before the
    // fault. The command must therefore not go by this value alone.
    EXPECT_EQ(EingabeZaehler, 1);
    EXPECT_EQ(FehlerPosition, 3);

    Tippe(zaehler(), "5");
    Tippe(nenner(), "9223372036854775808");
    QTest::keyClick(nenner(), Qt::Key_Tab);
    ASSERT_EQ(antworter.boxen.size(), 2);
    // The number is one more than the largest signed 64-bit integer, so the fault lies in its last
    // digit, the nineteenth.
    EXPECT_EQ(antworter.boxen[1].text, "Fehler im Nenner an Position 19");
    EXPECT_TRUE(FokusAuf(nenner()));

    // A field holding 0 passes its check; the command refuses it later.
    Tippe(nenner(), "0");
    QTest::keyClick(nenner(), Qt::Key_Tab);
    EXPECT_EQ(antworter.boxen.size(), 2);
    EXPECT_TRUE(FokusAuf(c<QWidget>("BitBtnBerechne")));
}

TEST_F(Form1Test, EmptyDenominatorAtStartIsAZeroDenominator)
{
    BoxBeantworter antworter;
    nenner()->clear();  // as after deleting its text
    // clear() does not move the focus. The click brings it into the field, so that the Tab after
    // it counts as leaving.
    QTest::mouseClick(nenner(), Qt::LeftButton);
    QTest::keyClick(nenner(), Qt::Key_Tab);
    ASSERT_EQ(antworter.boxen.size(), 1);
    EXPECT_EQ(antworter.boxen[0].text, "Der Nenner darf nicht 0 sein");
    EXPECT_TRUE(FokusAuf(nenner()));
}

TEST_F(Form1Test, AMessageBoxDoesNotCountAsLeavingTheField)
{
    BoxBeantworter antworter;
    Tippe(dezDarst(), "5,p");
    Tippe(zaehler(), "1#");
    // The decimal field was left with 5,p before and raised no message, so the one box counted
    // here comes from the numerator: only the fraction fields are checked on leaving.
    QTest::mouseClick(dezDarst(), Qt::LeftButton);  // check fails, focus goes back
    ASSERT_EQ(antworter.boxen.size(), 1);
    EXPECT_TRUE(FokusAuf(zaehler()));
    // A command's message box opens and closes with the faulty field focused:
    // its check does not run for that.
    Tippe(zaehler(), "1");
    Tippe(dezDarst(), "5,p");
    Enter();
    ASSERT_EQ(antworter.boxen.size(), 2);
    EXPECT_EQ(antworter.boxen[1].text, "Periode zu lang");
    EXPECT_TRUE(FokusAuf(dezDarst()));
}

TEST_F(Form1Test, TwoFaultyFieldsShowOneMessageAtATime)
{
    BoxBeantworter antworter;
    // setText() goes round the key filter and the focus, so the denominator is already faulty
    // before anyone has been in it.
    nenner()->setText("#");
    Tippe(zaehler(), "#");
    QTest::mouseClick(nenner(), Qt::LeftButton);
    ASSERT_EQ(antworter.boxen.size(), 1);
    EXPECT_EQ(antworter.boxen[0].text, "Fehler im Zähler an Position 1");
    // Sending the focus back to the numerator also takes it out of the faulty denominator, and
    // that must not raise a second message.
    EXPECT_TRUE(FokusAuf(zaehler()));
    QTest::keyClick(zaehler(), Qt::Key_Tab);
    // Handles events still waiting, so that a second message on its way would be counted below.
    QApplication::processEvents();
    EXPECT_EQ(antworter.boxen.size(), 2);
    EXPECT_TRUE(FokusAuf(zaehler()));
    // Once the numerator is right, the denominator gets its turn.
    Tippe(zaehler(), "3");
    QTest::keyClick(zaehler(), Qt::Key_Tab);
    QTest::keyClick(nenner(), Qt::Key_Tab);
    ASSERT_EQ(antworter.boxen.size(), 3);
    EXPECT_EQ(antworter.boxen[2].text, "Fehler im Nenner an Position 1");
    EXPECT_TRUE(FokusAuf(nenner()));
}

TEST_F(Form1Test, AClickThatFailsTheFieldCheckIsNotCarriedOut)
{
    Enter();
    const Ergebnis vorher = Ergebnisse();
    BoxBeantworter antworter;
    Tippe(zaehler(), "1#");
    // The click takes the focus from the faulty numerator first, so the field's check runs before
    // the button could act. If the command ran as well, it would complain about the same field
    // again.
    QTest::mouseClick(c<QWidget>("BitBtnBerechne"), Qt::LeftButton);
    EXPECT_EQ(antworter.boxen.size(), 1);  // the check's message, not the command's too
    EXPECT_EQ(Ergebnisse(), vorher);
    EXPECT_TRUE(FokusAuf(zaehler()));
    QTest::mouseClick(deziRichtung(), Qt::LeftButton);
    EXPECT_EQ(antworter.boxen.size(), 2);
    // The direction must not have changed either, since the click on it also failed the
    // numerator's check.
    EXPECT_TRUE(bruchRichtung()->isChecked());
    // A later click on the button, with the field right, computes.
    Tippe(zaehler(), "1");
    Tippe(nenner(), "8");
    QTest::mouseClick(c<QWidget>("BitBtnBerechne"), Qt::LeftButton);
    EXPECT_EQ(dezDarst()->text(), "0,125");
}

TEST_F(Form1Test, ClickingIntoAFieldSelectsItsDirection)
{
    QTest::mouseClick(dezDarst(), Qt::LeftButton);
    EXPECT_TRUE(deziRichtung()->isChecked());
    EXPECT_FALSE(bruchRichtung()->isChecked());
    QTest::mouseClick(nenner(), Qt::LeftButton);
    EXPECT_TRUE(bruchRichtung()->isChecked());
    QTest::mouseClick(dezDarst(), Qt::LeftButton);
    // The numerator is tested from the decimal direction again; otherwise the fraction direction
    // would still be checked from the click into the denominator.
    QTest::mouseClick(zaehler(), Qt::LeftButton);
    EXPECT_TRUE(bruchRichtung()->isChecked());
    // Tabbing into a field is no click.
    QTest::keyClick(zaehler(), Qt::Key_Tab);
    QTest::keyClick(nenner(), Qt::Key_Tab);
    QTest::keyClick(fokus(), Qt::Key_Tab);
    EXPECT_TRUE(FokusAuf(dezDarst()));
    EXPECT_TRUE(bruchRichtung()->isChecked());
}

TEST_F(Form1Test, EscapeDoesNothingAnywhere)
{
    for (QWidget* w : {static_cast<QWidget*>(zaehler()), static_cast<QWidget*>(dezDarst()),
                       c<QWidget>("BitBtnBerechne"), static_cast<QWidget*>(dezApprox())}) {
        w->setFocus();
        const Ergebnis vorher = Ergebnisse();
        // No answerer is set up here: a message box would fall to the fixture's last-resort one,
        // and TearDown reports it as a failure.
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(Ergebnisse(), vorher);
        EXPECT_TRUE(FokusAuf(w));
    }
}

TEST_F(Form1Test, EnterInAnyControlClicksTheButton)
{
    BoxBeantworter antworter;
    Tippe(zaehler(), "1");
    Tippe(nenner(), "3");
    for (QWidget* w : {static_cast<QWidget*>(bruchRichtung()), static_cast<QWidget*>(dezApprox()),
                       c<QWidget>("BitBtnBerechne")}) {
        // Overwrites the last result, so that each round proves a new computation. The x does no
        // harm, because typing into the fraction fields has selected the fraction direction.
        dezDarst()->setText("x");
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Return);
        EXPECT_EQ(dezDarst()->text(), "0,p3") << w->objectName().toStdString();
        EXPECT_TRUE(FokusAuf(w));
    }
    EXPECT_TRUE(antworter.boxen.isEmpty());
}

// Mended: a field that does not convert stops the command instead of counting as 1.
TEST_F(Form1Test, PastedNonsenseStopsTheCommandWithTheFieldsMessage)
{
    Enter();
    const Ergebnis vorher = Ergebnisse();
    struct Fall {
        QString z, n, meldung;
        // Names the accessor of the field that must have the focus afterwards; it is called on the
        // fixture in the loop below.
        QLineEdit* (Form1Test::*feld)() const;
    };
    const Fall faelle[] = {
        {"abc", "7", "Fehler im Zähler an Position 1", &Form1Test::zaehler},
        {"1", "7x", "Fehler im Nenner an Position 2", &Form1Test::nenner},
        {"1a", "7x", "Fehler im Zähler an Position 2", &Form1Test::zaehler},  // numerator first
        // Empty: the first character is missing, whatever the last check left.
        {"", "7", "Fehler im Zähler an Position 1", &Form1Test::zaehler},
        {"1", "", "Fehler im Nenner an Position 1", &Form1Test::nenner},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE((f.z + "/" + f.n).toStdString());
        zaehler()->setText("1");
        // The numerator holds a valid 1 while the focus moves away, so its check on leaving
        // passes. The faulty texts come only after that, and the message can then stem from the
        // command alone.
        nenner()->setFocus();
        BoxBeantworter antworter;
        zaehler()->setText(f.z);
        nenner()->setText(f.n);
        Enter();
        ASSERT_EQ(antworter.boxen.size(), 1);
        EXPECT_EQ(antworter.boxen[0].text, f.meldung);
        EXPECT_TRUE(FokusAuf((this->*f.feld)()));
        // The results still are those of the fraction computed at the top, so no round has got as
        // far as writing one.
        EXPECT_EQ(Ergebnisse(), vorher);
    }
}

TEST_F(Form1Test, EmptyDenominatorStopsTheCommandAsZero)
{
    BoxBeantworter antworter;
    // No computation has run yet, so the stored denominator is still the 0 from SetUp. After a
    // computation the same empty field is reported as a fault at position 1, as the test above
    // shows.
    nenner()->clear();
    zaehler()->setFocus();
    Enter();
    ASSERT_EQ(antworter.boxen.size(), 1);
    EXPECT_EQ(antworter.boxen[0].text, "Der Nenner darf nicht 0 sein");
    EXPECT_TRUE(FokusAuf(nenner()));
    EXPECT_EQ(dezApprox()->text(), "");
}

// Mended: after a failed period search no stale length is shown.
TEST_F(Form1Test, PeriodErrorsLeaveThePeriodLengthBlank)
{
    // Leaves a period length of 6 in the caption, which the failing fractions below must not go on
    // showing.
    Bruch("1", "7");
    ASSERT_EQ(label("LabelPeriodenLen"), "PeriodenLänge = 6");
    BoxBeantworter antworter;
    Bruch("1", "2000003");
    ASSERT_EQ(antworter.boxen.size(), 1);
    EXPECT_EQ(antworter.boxen[0].text, "Ganzzahlüberlauf");
    EXPECT_EQ(antworter.boxen[0].symbol, QMessageBox::NoIcon);
    EXPECT_EQ(label("LabelPeriodenLen"), "PeriodenLänge = ");
    EXPECT_EQ(label("LabelVorPeriodenLen"), "VorperiodenLänge = 0");
    // The length 2003 is the three characters 0,p and 2000 digits: the digits found before the
    // search gave up stay in the field, as the next check shows.
    EXPECT_EQ(label("LabelStringLen"), "StringLänge = 2003");
    EXPECT_TRUE(dezDarst()->text().startsWith("0,p00000049999"));

    Bruch("1", "1000000000000000001");
    // The period message, then the approximation's overflow at 10^19.
    ASSERT_EQ(antworter.boxen.size(), 3);
    EXPECT_EQ(antworter.boxen[1].text, "Periode zu lang");
    EXPECT_EQ(antworter.boxen[2].text, "Arithmetic overflow." + StdFehlerZeilen);
    // Here no digit is kept at all, only the three characters that open the period, and the length
    // says so.
    EXPECT_EQ(dezDarst()->text(), "0,p");
    EXPECT_EQ(label("LabelPeriodenLen"), "PeriodenLänge = ");
    EXPECT_EQ(label("LabelStringLen"), "StringLänge = 3");
}

// Mended: an approximation that overflows is not left over from the last fraction.
TEST_F(Form1Test, ApproximationOverflowEmptiesTheFieldBeforeTheErrorDisplay)
{
    Bruch("1", "7");
    BoxBeantworter antworter;
    // Reads the approximation at the moment the box opens, so the test sees what a user sees
    // behind it and not what is there after the answer.
    antworter.beimOeffnen = [this] { return dezApprox()->text(); };
    // This is one third in numbers so large that ten times the numerator, 10^19, exceeds a signed
    // 64-bit integer. The exact result still comes out as 0,p3; the approximation overflows.
    Bruch("1000000000000000000", "3000000000000000000");
    ASSERT_EQ(antworter.boxen.size(), 1);
    EXPECT_EQ(antworter.boxen[0].text, "Arithmetic overflow." + StdFehlerZeilen);
    EXPECT_EQ(antworter.boxen[0].zustand, "");
    EXPECT_EQ(dezDarst()->text(), "0,p3");
    EXPECT_EQ(label("LabelPeriodenLen"), "PeriodenLänge = 1");
    EXPECT_EQ(label("LabelStringLen"), "StringLänge = 4");
}

TEST_F(Form1Test, DigitOverflowLeavesTheResultsAlone)
{
    Bruch("1", "7");
    const Ergebnis vorher = Ergebnisse();
    BoxBeantworter antworter;
    // The denominator is 2^62. In a long division of 1 by it the remainder grows to 10^18, still
    // below the denominator, and ten times that no longer fits a signed 64-bit integer. Here the
    // exact digits fail, so unlike above no result is replaced.
    Bruch("1", "4611686018427387904");
    ASSERT_EQ(antworter.boxen.size(), 1);
    EXPECT_EQ(antworter.boxen[0].text, "Arithmetic overflow." + StdFehlerZeilen);
    EXPECT_EQ(Ergebnisse(), vorher);
}

TEST(Form1DeathTest, AbortEndsTheProgramAtOnceWithExitCodeZero)
{
    // GoogleTest runs this block in a child process, so ending the program does not end the test
    // run. The window is created inside it, without the fixture, and the exit codes 0 and 3 tell
    // Abort from a return to the window.
    EXPECT_EXIT(
        {
            TForm1 form;
            form.show();
            auto* nenner = form.findChild<QLineEdit*>("EditNenner");
            nenner->setText("0");
            BoxBeantworter antworter(Antwort::Abort);
            QTest::keyClick(nenner, Qt::Key_Return);
            std::exit(3);  // not reached when Abort works
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
