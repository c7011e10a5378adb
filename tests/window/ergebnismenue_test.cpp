// The decimal field's entries for other notations: copying in every form,
// saving the whole expansion (also cancelled and failed), and pasting a
// notation of another form.

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QFile>
#include <QHelpEvent>
#include <QInputDialog>
#include <QMenu>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QToolTip>

#include <optional>
#include <QTimer>

#include <sys/resource.h>

#include <csignal>

#include "core/quotiva.h"
#include "kontextmenuefixture.h"
#include "qstringdruck.h"
#include "window/ergebnismenue.h"

namespace {

// Drives the decimal field's context menu through the real form: a test computes a fraction, pops
// up the menu, finds an entry by the start of its text and triggers it. The result is then read
// from the clipboard, a saved file, the decimal field or the recorded message boxes. Dateiwahl and
// Basiswahl on the form's TErgebnisMenue are replaced by lambdas where a dialog would otherwise
// wait for a user, so they have to be set before the entry is triggered. The menu last opened
// stays reachable through offen, and tests that go on to another computation or menu close it
// first.
class ErgebnisMenueTest : public KontextmenueTest {
protected:
    // The decimal field's context menu as it pops up; closed by the fixture.
    QMenu* Menue()
    {
        dezDarst()->setFocus();
        return KontextmenueTest::Menue(dezDarst());
    }

    // Matches by prefix because a computed fraction is appended to the text, as in "Kopieren als
    // (22/7)". The first match wins, so the prefix must be long enough to tell "Kopieren als" from
    // "Kopieren in anderer Basis". Null when nothing matches.
    static QAction* Eintrag(const QMenu* menue, const QString& anfang)
    {
        for (QAction* a : menue->actions()) {
            if (a->text().startsWith(anfang)) {
                return a;
            }
        }
        return nullptr;
    }

    // Looked up below the form on each call, so no pointer outlives the form it belongs to.
    quotiva::TErgebnisMenue* ergebnisMenue() const { return form->findChild<quotiva::TErgebnisMenue*>(); }
};

TEST_F(ErgebnisMenueTest, DisabledWithTheReasonBeforeAnyComputation)
{
    QMenu* menue = Menue();
    ASSERT_NE(menue, nullptr);
    QAction* kopieren = Eintrag(menue, "Kopieren als");
    QAction* speichern = Eintrag(menue, "Ganze Entwicklung speichern…");
    ASSERT_NE(kopieren, nullptr);
    ASSERT_NE(speichern, nullptr);
    EXPECT_EQ(kopieren->text(), "Kopieren als");
    EXPECT_FALSE(kopieren->isEnabled());
    EXPECT_EQ(kopieren->toolTip(), "Noch nichts berechnet");
    EXPECT_FALSE(speichern->isEnabled());
    EXPECT_EQ(speichern->toolTip(), "Noch nichts berechnet");
    // Pasting depends on the clipboard and not on a result, so it is offered before the first
    // computation too.
    EXPECT_TRUE(Eintrag(menue, "Einfügen aus anderer Schreibweise")->isEnabled());
    // A QMenu does not show its actions' tooltips unless told to; without this the reasons checked
    // above would stay invisible to the user.
    EXPECT_TRUE(menue->toolTipsVisible());
}

TEST_F(ErgebnisMenueTest, CopiesEveryFormWithTheWholePeriod)
{
    BerechneAktiv("22", "7");
    QMenu* menue = Menue();
    ASSERT_NE(menue, nullptr);
    QAction* kopieren = Eintrag(menue, "Kopieren als");
    ASSERT_NE(kopieren, nullptr);
    EXPECT_EQ(kopieren->text(), "Kopieren als (22/7)");
    ASSERT_TRUE(kopieren->isEnabled());
    // The expected texts stand in the order of the submenu's entries, comma before point in each
    // pair. The overlined pair carries a combining overline after each digit of the period, and
    // the braces in "3{,}" keep LaTeX from spacing the comma like punctuation.
    const QStringList erwartet = {"3,p142857",           "3.p142857",      "3,(142857)",
                                  "3.(142857)",          QString::fromUtf8("3,1̅4̅2̅8̅5̅7̅"),
                                  QString::fromUtf8("3.1̅4̅2̅8̅5̅7̅"), "3{,}\\overline{142857}", "3.\\overline{142857}"};
    const QList<QAction*> formen = kopieren->menu()->actions();
    ASSERT_EQ(formen.size(), erwartet.size());
    // Entries and expected texts are paired by index, so a form added to or moved in the submenu
    // needs the same change in the list.
    for (int i = 0; i < formen.size(); ++i) {
        formen[i]->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), erwartet[i]) << formen[i]->text().toStdString();
    }

    // The whole period, also beyond the 2000 digits the field shows.
    offen->close();
    BerechneAktiv("1", "2017");
    // Index 2 is the form with a comma and parentheses, as in the list above.
    Eintrag(Menue(), "Kopieren als")->menu()->actions().at(2)->trigger();
    // 1/2017 has a period of 2016 digits and nothing before it; "0,(" and ")" add the four other
    // characters, 2020 in all.
    EXPECT_EQ(QApplication::clipboard()->text().size(), 2016 + 4);
}

TEST_F(ErgebnisMenueTest, NamesTheFractionOfTheLastComputationInEitherDirection)
{
    QTest::mouseClick(dezDarst(), Qt::LeftButton);
    dezDarst()->setText("0,1p6");
    Enter();
    // No fraction was typed here: 0,1p6 is 15/90, and the entry names the reduced result 1/6.
    EXPECT_EQ(Eintrag(Menue(), "Kopieren als")->text(), "Kopieren als (1/6)");
    EXPECT_EQ(Eintrag(offen, "Ganze Entwicklung")->text(), "Ganze Entwicklung speichern… (1/6)");
}

TEST_F(ErgebnisMenueTest, LongPeriodsCannotBeCopiedButSaved)
{
    // The period of 1/2000003 has 1,000,001 digits, one more than copying allows and far below the
    // 100,000,000 that saving allows. So exactly one of the two entries is disabled.
    BerechneAktiv("1", "2000003");
    QMenu* menue = Menue();
    QAction* kopieren = Eintrag(menue, "Kopieren als");
    EXPECT_FALSE(kopieren->isEnabled());
    EXPECT_EQ(kopieren->toolTip(), "Die Periode hat mehr als 1.000.000 Stellen");
    EXPECT_TRUE(Eintrag(menue, "Ganze Entwicklung")->isEnabled());
    offen->close();

    // A denominator just below 2^63 whose period exceeds the limit for saving as well.
    BerechneAktiv("1", "9223372036854775783");
    QAction* speichern = Eintrag(Menue(), "Ganze Entwicklung");
    EXPECT_FALSE(speichern->isEnabled());
    EXPECT_EQ(speichern->toolTip(), "Die Periode hat mehr als 100.000.000 Stellen");
}

TEST_F(ErgebnisMenueTest, SavesTheWholeExpansion)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath("entwicklung.txt");
    QString vorgeschlagen;
    // Stands in for the file dialog: it receives the proposed name and returns the chosen path. It
    // captures by reference, so the path and the noted proposal must live until the save is over.
    ergebnisMenue()->Dateiwahl = [&](const QString& vorschlag) {
        vorgeschlagen = vorschlag;
        return pfad;
    };
    BerechneAktiv("1", "1240082341");
    Eintrag(Menue(), "Ganze Entwicklung")->trigger();
    // The fraction's slash cannot be part of a file name, so the proposal has an underscore in its
    // place.
    EXPECT_EQ(vorgeschlagen, "1_1240082341.txt");
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    std::string erwartet;
    // The core writes the expansion through a callback; the pieces are appended, so the comparison
    // does not depend on how they are cut.
    quotiva::SchreibeEntwicklung(quotiva::TBruch{1, 1240082341}, [&](std::string_view s) { erwartet += s; });
    // The file holds the expansion and one closing newline, which SchreibeEntwicklung does not
    // write itself.
    EXPECT_EQ(datei.readAll().toStdString(), erwartet + "\n");
    // The denominator ends in 1 and so shares no factor with 10: no digits precede the period.
    // "0,p" and 1,000,000 period digits make 1,000,003 characters.
    EXPECT_EQ(erwartet.size(), 1000003u);
}

TEST_F(ErgebnisMenueTest, ACancelledSaveLeavesTheOldFileUntouched)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("alt.txt");
    {
        // The inner scope closes the file, so its content is on disk before the save is tried.
        QFile alt(pfad);
        ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
        alt.write("alt\n");
    }
    ergebnisMenue()->Dateiwahl = [&](const QString&) { return pfad; };
    // Zero makes the progress dialog come up during this save; the test needs one to cancel.
    ergebnisMenue()->FortschrittNachMs = 0;
    BerechneAktiv("1", "1240082341");
    // Cancel as soon as the progress shows.
    bool abgebrochen = false;
    QTimer knopf;
    // trigger() below does not return until the save is over, so the cancelling has to come from a
    // timer that fires while the save lets events through. The dialog is found as a child of the
    // form.
    QObject::connect(&knopf, &QTimer::timeout, [&] {
        for (QProgressDialog* d : form->findChildren<QProgressDialog*>()) {
            if (d->isVisible()) {
                d->cancel();
                abgebrochen = true;
            }
        }
    });
    knopf.start(0);
    Eintrag(Menue(), "Ganze Entwicklung")->trigger();
    knopf.stop();
    // Guards the checks that follow: a save that failed before writing would leave the old file as
    // it was, too.
    EXPECT_TRUE(abgebrochen);
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), "alt\n");
    // Nothing else may remain in the folder either, such as a partly written file beside the old
    // one.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"alt.txt"});
}

// The save chosen in the open menu, as a user does it: the file dialog and
// the progress dialog run their event loops inside the menu's own
// activation, which must find the menu still there when they return.
TEST_F(ErgebnisMenueTest, ASaveWithProgressChosenInTheOpenMenuFinishes)
{
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("lang.txt");
    ergebnisMenue()->Dateiwahl = [&](const QString&) {
        // A modal dialog's own event loop, as the file dialog runs one.
        QEventLoop schleife;
        // Keeps the nested loop running for 20 ms, long enough for events posted by the closing
        // menu to be delivered inside it.
        QTimer::singleShot(20, &schleife, &QEventLoop::quit);
        schleife.exec();
        return pfad;
    };
    ergebnisMenue()->FortschrittNachMs = 0;
    BerechneAktiv("1", "1240082341");

    bool fortschrittGezeigt = false;
    QTimer blick;
    QObject::connect(&blick, &QTimer::timeout, [&] {
        for (QProgressDialog* d : form->findChildren<QProgressDialog*>()) {
            // Latched, because the dialog is gone again when the result is checked.
            fortschrittGezeigt = fortschrittGezeigt || d->isVisible();
        }
    });
    blick.start(0);
    QMenu* menue = Menue();
    ASSERT_NE(menue, nullptr);
    QAction* speichern = Eintrag(menue, "Ganze Entwicklung");
    ASSERT_NE(speichern, nullptr);
    // Goes through the menu's own key handling, where the other tests call trigger() on the
    // action. This way the save runs while the menu's code is still on the call stack.
    menue->setActiveAction(speichern);
    QTest::keyClick(menue, Qt::Key_Return);
    // Events that were due after the menu closed, a deletion among them.
    QTest::qWait(50);
    blick.stop();

    EXPECT_TRUE(fortschrittGezeigt);
    // The menu may be deleted by now or merely hidden; both count as closed.
    EXPECT_TRUE(offen == nullptr || !offen->isVisible());
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // The text is plain ASCII, so the size in bytes equals the 1,000,003 characters plus the
    // newline.
    EXPECT_EQ(datei.size(), 1000003 + 1);
}

TEST_F(ErgebnisMenueTest, AFailedSaveSaysWhy)
{
    QTemporaryDir ordner;
    // The subfolder is not created, so no file can be opened at this path.
    const QString pfad = ordner.filePath("fehlt/entwicklung.txt");
    ergebnisMenue()->Dateiwahl = [&](const QString&) { return pfad; };
    BerechneAktiv("1", "7");
    // Has to exist before the entry is triggered: it answers the message box, which would
    // otherwise wait for a user, and keeps its text in boxen.
    BoxBeantworter antworter;
    Eintrag(Menue(), "Ganze Entwicklung")->trigger();
    ASSERT_EQ(antworter.boxen.size(), 1);
    // Just the beginning is compared; the cause after the colon is checked in
    // AFailedSaveSaysWhyInGerman.
    EXPECT_TRUE(antworter.boxen[0].text.startsWith("Die Datei " + pfad + " konnte nicht gespeichert werden: "))
        << antworter.boxen[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(pfad));

    // Choosing no file does nothing.
    ergebnisMenue()->Dateiwahl = [](const QString&) { return QString(); };
    Eintrag(Menue(), "Ganze Entwicklung")->trigger();
    EXPECT_EQ(antworter.boxen.size(), 1);
}

TEST_F(ErgebnisMenueTest, PastesANotationOfAnotherForm)
{
    QApplication::clipboard()->setText("$0.1\\overline{6}$");
    // The starting direction is pinned, so that the check after the paste proves a switch.
    ASSERT_TRUE(bruchRichtung()->isChecked());
    Eintrag(Menue(), "Einfügen aus anderer Schreibweise")->trigger();
    EXPECT_EQ(dezDarst()->text(), "0,1p6");
    // Pasting also turns the direction round, so that Enter computes the fraction from the pasted
    // number.
    EXPECT_TRUE(deziRichtung()->isChecked());
    Enter();
    EXPECT_EQ(Bruchfelder(), Felder("1", "6"));

    BoxBeantworter antworter;
    // The parenthesis is not closed, so this is no complete notation; the field must keep what the
    // first paste put there.
    QApplication::clipboard()->setText("0,1(6");
    offen->close();
    Eintrag(Menue(), "Einfügen aus anderer Schreibweise")->trigger();
    ASSERT_EQ(antworter.boxen.size(), 1);
    EXPECT_EQ(antworter.boxen[0].text, "Die Zwischenablage enthält keine Dezimalzahl in einer bekannten Schreibweise.");
    EXPECT_EQ(dezDarst()->text(), "0,1p6");
}

// What people paste: a line from a saved file, typeset minus signs, LaTeX
// with blanks and other math delimiters.
TEST_F(ErgebnisMenueTest, PastesWhatPeopleCopy)
{
    struct Fall {
        QString zwischenablage;
        QString feld;
    };
    // Each row pairs a clipboard text with what the field must show, with decimal comma, p and
    // ASCII minus. The typeset minus is given as UTF-8 bytes in a literal of its own: joined with
    // "22", the digits would be read as part of the last hex escape. "\overline 6" without braces
    // covers just the next digit, as in LaTeX.
    const Fall faelle[] = {
        {"0,1p6\n", "0,1p6"},
        {"0,1p6\r\n", "0,1p6"},
        {QString::fromUtf8("\xE2\x88\x92" "22,(142857)"), "-22,p142857"},
        {"0,1 \\overline{6}", "0,1p6"},
        {"0.1\\overline 6", "0,1p6"},
        {"\\(0.\\overline{3}\\)", "0,p3"},
        {"\\[0{,}1\\overline{6}\\]", "0,1p6"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.zwischenablage.toStdString());
        QApplication::clipboard()->setText(f.zwischenablage);
        Eintrag(Menue(), "Einfügen aus anderer Schreibweise")->trigger();
        EXPECT_EQ(dezDarst()->text(), f.feld);
        offen->close();
    }
    // A line of a saved file, pasted back, computes its fraction.
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath("1_7.txt");
    ergebnisMenue()->Dateiwahl = [&](const QString&) { return pfad; };
    BerechneAktiv("1", "7");
    Eintrag(Menue(), "Ganze Entwicklung")->trigger();
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    // The text still carries the newline written by the save, so the paste has to cope with it.
    QApplication::clipboard()->setText(QString::fromUtf8(datei.readAll()));
    Eintrag(Menue(), "Einfügen aus anderer Schreibweise")->trigger();
    EXPECT_EQ(dezDarst()->text(), "0,p142857");
    Enter();
    EXPECT_EQ(Bruchfelder(), Felder("1", "7"));
}

// A notation longer than the field holds is not cut into another number.
TEST_F(ErgebnisMenueTest, ATooLongPasteSaysSo)
{
    // "0,p" and 40,000 digits give the 40,003 characters named in the message, above the field's
    // 32,767.
    const QString lang = "0,p" + QString(40000, QLatin1Char('3'));
    QApplication::clipboard()->setText(lang);
    const QString vorher = dezDarst()->text();
    BoxBeantworter antworter;
    Eintrag(Menue(), "Einfügen aus anderer Schreibweise")->trigger();
    ASSERT_EQ(antworter.boxen.size(), 1);
    EXPECT_EQ(antworter.boxen[0].text,
              "Die Dezimalzahl in der Zwischenablage hat 40.003 Zeichen, das Feld fasst höchstens 32.767.");
    EXPECT_EQ(dezDarst()->text(), vorher);
}

// A failed save names its cause in German, from the system's error.
TEST_F(ErgebnisMenueTest, AFailedSaveSaysWhyInGerman)
{
    QTemporaryDir ordner;
    BerechneAktiv("1", "1240082341");
    ergebnisMenue()->Dateiwahl = [&](const QString&) { return ordner.filePath("fehlt/entwicklung.txt"); };
    {
        // The scope ends this recorder before the next one is made, so each counts its own boxes.
        BoxBeantworter antworter;
        Eintrag(Menue(), "Ganze Entwicklung")->trigger();
        ASSERT_EQ(antworter.boxen.size(), 1);
        EXPECT_TRUE(antworter.boxen[0].text.endsWith(": Ordner fehlt")) << antworter.boxen[0].text.toStdString();
    }
    // A file the system lets grow to 64 KiB only fails while it is written.
    const QString pfad = ordner.filePath("gross.txt");
    ergebnisMenue()->Dateiwahl = [&](const QString&) { return pfad; };
    // The limit applies to the whole test process, so the old value is kept for restoring.
    struct rlimit vorher {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    // By default SIGXFSZ ends the process; ignored, it lets the write fail with an error that the
    // save can report.
    const auto alterHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit klein = vorher;
    // Lowering the soft limit alone allows it to be raised again without privileges. The 1,000,004
    // bytes to be saved go well past 65,536.
    klein.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
    BoxBeantworter antworter;
    offen->close();
    Eintrag(Menue(), "Ganze Entwicklung")->trigger();
    // Limit and handler are restored before the assertions, since a failing ASSERT leaves the
    // function and later tests would inherit the small limit.
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, alterHandler);
    ASSERT_EQ(antworter.boxen.size(), 1);
    EXPECT_EQ(antworter.boxen[0].text,
              "Die Datei " + pfad + " konnte nicht gespeichert werden: die Datei wird zu groß");
    // The part written before the limit was hit must be gone, under the chosen name and, by the
    // next check, under any other.
    EXPECT_FALSE(QFile::exists(pfad));
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{});
}

// The value in bases 2, 8, 16 and any other, with the whole period.
TEST_F(ErgebnisMenueTest, CopiesInOtherBases)
{
    QAction* basen = Eintrag(Menue(), "Kopieren in anderer Basis");
    ASSERT_NE(basen, nullptr);
    EXPECT_FALSE(basen->isEnabled());
    EXPECT_EQ(basen->toolTip(), "Noch nichts berechnet");
    offen->close();

    BerechneAktiv("1", "10");
    basen = Eintrag(Menue(), "Kopieren in anderer Basis");
    EXPECT_EQ(basen->text(), "Kopieren in anderer Basis (1/10)");
    const QList<QAction*> eintraege = basen->menu()->actions();
    ASSERT_EQ(eintraege.size(), 4);
    const QStringList namen = {"Binär (Basis 2)", "Oktal (Basis 8)", "Hexadezimal (Basis 16)", "Andere Basis…"};
    // Long division of 1 by 10 in base 16: 16 = 1·10 + 6 gives the digit 1, 96 = 9·10 + 6 gives 9,
    // and the remainder 6 returns, hence 0,1p9. Base 2 also has one digit before the period, then
    // 0011.
    const QStringList werte = {"0,0p0011", "0,0p6314", "0,1p9"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(eintraege[i]->text(), namen[i]);
        eintraege[i]->trigger();
        EXPECT_EQ(QApplication::clipboard()->text(), werte[i]);
    }
    EXPECT_EQ(eintraege[3]->text(), namen[3]);
    // The optional carries the chosen base, or nothing when the user cancels.
    ergebnisMenue()->Basiswahl = [] { return std::optional<int>(3); };
    eintraege[3]->trigger();
    // 3 shares no factor with 10, so the period starts at once: the remainders 3, 9, 7, 1 give the
    // digits 0, 0, 2, 2.
    EXPECT_EQ(QApplication::clipboard()->text(), "0,p0022");
    // Cancelled: the clipboard stays.
    ergebnisMenue()->Basiswahl = [] { return std::optional<int>(); };
    eintraege[3]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "0,p0022");
    offen->close();

    // Beyond a million period digits in a base: disabled with the reason, or said.
    BerechneAktiv("1", "9223372036854775783");
    const QList<QAction*> lang = Eintrag(Menue(), "Kopieren in anderer Basis")->menu()->actions();
    // The three fixed bases can be judged when the menu is built. The fourth entry has no base
    // until it is asked for, so it stays enabled and reports the limit in a message.
    EXPECT_FALSE(lang[0]->isEnabled());
    EXPECT_EQ(lang[0]->toolTip(), "Die Periode hat zur Basis 2 mehr als 1.000.000 Stellen");
    EXPECT_EQ(lang[2]->toolTip(), "Die Periode hat zur Basis 16 mehr als 1.000.000 Stellen");
    ergebnisMenue()->Basiswahl = [] { return std::optional<int>(36); };
    BoxBeantworter antworter;
    lang[3]->trigger();
    ASSERT_EQ(antworter.boxen.size(), 1);
    EXPECT_EQ(antworter.boxen[0].text, "Die Periode hat zur Basis 36 mehr als 1.000.000 Stellen");
}

// A base typed outside 2 to 36 into the toolkit's box is answered with a
// message and asked for again, never silently replaced.
TEST_F(ErgebnisMenueTest, ABaseOutsideTwoToThirtySixGetsAMessage)
{
    BerechneAktiv("1", "10");
    QAction* andere = Eintrag(Menue(), "Kopieren in anderer Basis")->menu()->actions().at(3);
    // Two refused values, then an accepted one that ends the asking. Each is taken from the front
    // as it is typed.
    QStringList getippt = {"40", "1", "3"};
    QTimer tipper;
    tipper.setInterval(20);
    QObject::connect(&tipper, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        QWidget* feld = QApplication::focusWidget();
        // Types only when the focus lies in the visible input box. The ticks that fall while a
        // message box is up, or before the input box has the focus, leave the list untouched.
        if (box == nullptr || !box->isVisible() || feld == nullptr || feld->window() != box || getippt.isEmpty()) {
            return;
        }
        // Selects the preset or refused value, so that the next one replaces it instead of being
        // appended.
        QTest::keyClick(feld, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(feld, getippt.takeFirst());
        QTest::keyClick(feld, Qt::Key_Return);
    });
    // Must run before the entry is triggered, because trigger() blocks in the dialogs until the
    // last value is accepted.
    tipper.start();
    BoxBeantworter antworter;
    andere->trigger();
    ASSERT_EQ(antworter.boxen.size(), 2);
    EXPECT_EQ(antworter.boxen[0].text, "Die Basis 40 gibt es nicht: sie liegt zwischen 2 und 36.");
    EXPECT_EQ(antworter.boxen[1].text, "Die Basis 1 gibt es nicht: sie liegt zwischen 2 und 36.");
    EXPECT_EQ(QApplication::clipboard()->text(), "0,p0022");
}

// A disabled entry says why in its tooltip wherever it stands, in the
// submenus as in the menu itself.
TEST_F(ErgebnisMenueTest, DisabledEntriesSayWhyInSubmenusToo)
{
    BerechneAktiv("1", "9223372036854775783");
    QMenu* menue = Menue();
    QMenu* basen = Eintrag(menue, "Kopieren in anderer Basis")->menu();
    struct Fall {
        QMenu* menue;
        QString eintrag;
        QString grund;
    };
    const Fall faelle[] = {
        {menue, "Kopieren als", "Die Periode hat mehr als 1.000.000 Stellen"},
        {basen, "Binär", "Die Periode hat zur Basis 2 mehr als 1.000.000 Stellen"},
        {basen, "Hexadezimal", "Die Periode hat zur Basis 16 mehr als 1.000.000 Stellen"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eintrag.toStdString());
        QAction* eintrag = Eintrag(f.menue, f.eintrag);
        ASSERT_NE(eintrag, nullptr);
        EXPECT_FALSE(eintrag->isEnabled());
        // An entry needs a visible menu for its position and its tooltip. popup() returns at once,
        // unlike exec(), so the test can go on.
        if (!f.menue->isVisible()) {
            f.menue->popup(menue->geometry().topRight());
        }
        // Where the pointer rests on the entry.
        const QPoint wo = f.menue->actionGeometry(eintrag).center();
        // Sent directly, so the test does not wait for the hover delay; the menu picks the entry
        // by the position given in its own coordinates.
        QHelpEvent frage(QEvent::ToolTip, wo, f.menue->mapToGlobal(wo));
        QApplication::sendEvent(f.menue, &frage);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), f.grund);
        // Taken down between the cases; the three reasons also differ, so a tooltip left standing
        // could not pass for the next one.
        QToolTip::hideText();
    }
    basen->close();
}

}  // namespace
