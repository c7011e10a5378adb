#pragma once

// The window as the tests drive it: a fresh TForm1 with the program-wide
// values as at start, helpers to type and press keys, and a last-resort
// answer for message boxes no test expected.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>
#include <utility>

#include "boxbeantworter.h"
#include "core/quotiva.h"
#include "window/eingabewerte.h"
#include "window/form1.h"

using Antwort = BoxBeantworter::Antwort;

inline QString Wiederholt(const QString& block, int laenge)
{
    QString s;
    while (s.size() < laenge) {
        s += block;
    }
    return s.left(laenge);
}

inline const QString StdFehlerZeilen = "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";

class Form1Test : public testing::Test {
public:
    void SetUp() override
    {
        // The program-wide values as at program start.
        quotiva::EingabeZaehler = 0;
        quotiva::EingabeNenner = 0;
        quotiva::FehlerPosition = 0;
        quotiva::VorperiodenLaenge = 0;
        quotiva::PeriodenLaenge = 0;
        quotiva::PeriodenLaengeBekannt = false;

        notfall = std::make_unique<BoxBeantworter>(Antwort::Escape, 1000);
        form = std::make_unique<quotiva::TForm1>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override
    {
        // A box no test expected would otherwise wait for a user forever.
        for (const auto& box : notfall->boxen) {
            ADD_FAILURE() << "unexpected message box: " << box.text.toStdString();
        }
    }

    template <class T = QLineEdit>
    T* c(const char* name) const
    {
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* zaehler() const { return c("EditZaehler"); }
    QLineEdit* nenner() const { return c("EditNenner"); }
    QLineEdit* dezDarst() const { return c("EditDezDarst"); }
    QLineEdit* dezApprox() const { return c("EditDezApprox"); }
    // Numerator and denominator field, as the user reads them.
    using Felder = std::pair<QString, QString>;
    Felder Bruchfelder() const { return {zaehler()->text(), nenner()->text()}; }
    QString label(const char* name) const { return c<QLabel>(name)->text(); }
    QRadioButton* bruchRichtung() const { return c<QRadioButton>("RadioButtonBruchDarstellung"); }
    QRadioButton* deziRichtung() const { return c<QRadioButton>("RadioButtonDeziDarstellung"); }
    QWidget* fokus() const { return QApplication::focusWidget(); }

    // The focus comes back once the window is active again, which the
    // platform reports through the event loop, as it would for a user.
    testing::AssertionResult FokusAuf(const QWidget* w) const
    {
        if (QTest::qWaitFor([&] { return fokus() == w; }, 2000)) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << "focus on " << (fokus() ? fokus()->objectName().toStdString() : "nothing")
                                           << ", expected " << w->objectName().toStdString();
    }

    // Replaces a field's text by typing, as a user would.
    void Tippe(QLineEdit* feld, const QString& text)
    {
        QTest::mouseClick(feld, Qt::LeftButton);
        QTest::keyClick(feld, Qt::Key_End);
        QTest::keyClick(feld, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClick(feld, Qt::Key_Backspace);
        QTest::keyClicks(feld, text);
    }

    void Enter()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return fokus() != nullptr; }, 2000));
        QTest::keyClick(fokus(), Qt::Key_Return);
    }

    // Computes a fraction by typing both fields and pressing Enter.
    void Bruch(const QString& z, const QString& n)
    {
        Tippe(zaehler(), z);
        Tippe(nenner(), n);
        Enter();
    }

    // Computes z/n from the active window; a long period's message is answered.
    void BerechneAktiv(const QString& z, const QString& n)
    {
        BoxBeantworter antworter;
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        Bruch(z, n);
    }

    struct Ergebnis {
        QString darst, vor, periode, laenge, approx;
        bool operator==(const Ergebnis&) const = default;
        friend void PrintTo(const Ergebnis& e, std::ostream* os)
        {
            *os << '{' << e.darst.toStdString() << " | " << e.vor.toStdString() << " | " << e.periode.toStdString()
                << " | " << e.laenge.toStdString() << " | " << e.approx.toStdString() << '}';
        }
    };
    Ergebnis Ergebnisse() const
    {
        return {dezDarst()->text(), label("LabelVorPeriodenLen"), label("LabelPeriodenLen"), label("LabelStringLen"),
                dezApprox()->text()};
    }

    std::unique_ptr<BoxBeantworter> notfall;
    std::unique_ptr<quotiva::TForm1> form;
};

