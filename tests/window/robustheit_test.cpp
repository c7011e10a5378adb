// Whatever lands in a field by pasting (which no key filter sees): the
// window answers with a result or with one of its own messages, and changes
// nothing that the command did not produce.

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "form1fixture.h"
#include "qstringdruck.h"

namespace {

// Every text a box of this program can show for a bad input.
bool IstEigeneMeldung(const QString& text)
{
    static const QRegularExpression formen(
        "^(Fehler im (Zähler|Nenner) an Position \\d+"
        "|Der Nenner darf nicht 0 sein"
        "|Periode zu lang|Ganzzahlüberlauf|GanzzahlÜberlauf im Gesamt(Zähler|Nenner)"
        "|(Der Nenner darf nicht 0 sein|Arithmetic overflow|Division by zero)\\.\\n\\n"
        "Press OK to ignore and risk data corruption\\.\\nPress Abort to kill the program\\.)$");
    return formen.match(text).hasMatch();
}

QStringList Gepastet()
{
    return {
        QString(1000000, '9'),                          // a megabyte of digits
        QString(100000, QChar(0x00E4)),                 // umlauts
        QString::fromUtf8("\xF0\x9F\x98\x80\xC2\xBD"),  // an emoji and a vulgar fraction
        QString::fromUtf8("\t\r\n\x01\x7F 5"),          // control characters
        QString("1") + QChar(0) + "2",                  // an embedded null character
        "-9223372036854775808",
        "99999999999999999999",
        "0," + QString(5000, '7') + "p3",
        "0,p" + QString(300, '1'),
        " \t-1,5",
        "",
    };
}

// A field to paste into, and the direction it belongs to.
struct Feld {
    const char* name;
    bool bruchRichtung;
    friend void PrintTo(const Feld& feld, std::ostream* aus) { *aus << feld.name; }
};

class RobustheitTest : public Form1Test, public testing::WithParamInterface<Feld> {
protected:
    // Pastes `text` into `feld`, presses Enter there, then leaves by Tab.
    void PasteEnterVerlasse(QLineEdit* feld, const QString& text, bool bruchRichtungGewaehlt)
    {
        BoxBeantworter antworter;
        feld->setFocus();
        (bruchRichtungGewaehlt ? bruchRichtung() : deziRichtung())->setChecked(true);
        const Ergebnis vorher = Ergebnisse();
        const QString zVorher = zaehler()->text();
        const QString nVorher = nenner()->text();
        feld->setText(text);
        Enter();
        QApplication::processEvents();

        for (const auto& box : antworter.boxen) {
            EXPECT_TRUE(IstEigeneMeldung(box.text)) << box.text.toStdString();
        }
        if (bruchRichtungGewaehlt) {
            // The decimal side changes only with a complete result.
            if (Ergebnisse() != vorher) {
                EXPECT_FALSE(dezDarst()->text().isEmpty());
                EXPECT_TRUE(label("LabelStringLen").endsWith(QString::number(dezDarst()->text().size())));
            }
        } else if (zaehler()->text() != zVorher || nenner()->text() != nVorher) {
            // A fraction came back: it reads again as integers.
            EXPECT_TRUE(antworter.boxen.isEmpty());
            bool ok = false;
            zaehler()->text().toLongLong(&ok);
            EXPECT_TRUE(ok);
            EXPECT_GT(nenner()->text().toLongLong(&ok), 0);
        }
        QTest::keyClick(fokus(), Qt::Key_Tab);
        QApplication::processEvents();
        for (const auto& box : antworter.boxen) {
            EXPECT_TRUE(IstEigeneMeldung(box.text)) << box.text.toStdString();
        }
        EXPECT_TRUE(form->isVisible());
        // Leave the fields valid for the next case.
        BoxBeantworter aufraeumen;
        zaehler()->setText("1");
        nenner()->setText("7");
    }
};

TEST_P(RobustheitTest, PastedText)
{
    for (const QString& text : Gepastet()) {
        SCOPED_TRACE(text.left(40).toStdString());
        PasteEnterVerlasse(c(GetParam().name), text, GetParam().bruchRichtung);
    }
}

INSTANTIATE_TEST_SUITE_P(InJedesFeld, RobustheitTest,
                         testing::Values(Feld{"EditZaehler", true}, Feld{"EditNenner", true},
                                         Feld{"EditDezDarst", false}),
                         [](const testing::TestParamInfo<Feld>& feld) { return std::string(feld.param.name); });

}  // namespace
