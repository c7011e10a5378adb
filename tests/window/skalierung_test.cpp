// The window scales as a whole with the screen: with a scale factor of 2, or
// a 192-dpi screen, every position, size and glyph is twice as large in
// device pixels while the layout keeps its designed logical coordinates.
// Each scaled case runs in a child process, since Qt reads the screen set-up
// when it starts.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <cstdio>
#include <sstream>
#include <string>

#include "window/form1.h"

namespace {

// The bounding box, in device pixels, of the near-black pixels (text) inside
// a control's area of the window's picture.
QRect Tinte(const QImage& bild, const QWidget* control, qreal dpr)
{
    const QRect bereich(QPointF(control->geometry().topLeft()) .toPoint() * dpr, control->geometry().size() * dpr);
    QRect tinte;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QColor c = bild.pixelColor(x, y);
            if (c.red() < 60 && c.green() < 60 && c.blue() < 60) {
                tinte |= QRect(x, y, 1, 1);
            }
        }
    }
    return tinte;
}

const char* const Controls[] = {"EditZaehler", "LabelDezApprox", "LabelBruchstrich", "LabelVorPeriodenLen"};

// Shows the window and measures what the tests compare: its device pixel
// ratio, its picture's size, and the text of a few controls.
struct Messung {
    qreal dpr = 0;
    QSize bildgroesse;
    QSize logisch;
    QList<QRect> tinte;
};

Messung Miss()
{
    quotiva::TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::_Exit(10);
    }
    Messung m;
    m.dpr = form.devicePixelRatio();
    m.logisch = form.size();
    const QImage bild = form.grab().toImage();
    m.bildgroesse = bild.size();
    for (const char* name : Controls) {
        m.tinte.append(Tinte(bild, form.findChild<QWidget*>(name), m.dpr));
    }
    return m;
}

// Runs in the child: the scaled window against the unscaled measurement the
// parent passed in. Exit code 0 when everything scaled by 2. It ends with
// _Exit: the verdict is the exit code, and the toolkit is not torn down.
[[noreturn]] void PruefeVerdoppelt(const std::string& einfach)
{
    const Messung m = Miss();
    if (m.dpr != 2.0) {
        std::_Exit(2);
    }
    if (m.logisch != QSize(1033, 423) || m.bildgroesse != QSize(2066, 846)) {
        std::_Exit(3);
    }
    std::istringstream ein(einfach);
    for (const QRect& t : m.tinte) {
        int x = 0, y = 0, b = 0, h = 0;
        ein >> x >> y >> b >> h;
        // Glyphs are hinted per size, so allow a few device pixels.
        if (std::abs(t.width() - 2 * b) > 4 || std::abs(t.height() - 2 * h) > 4 || std::abs(t.x() - 2 * x) > 4 ||
            std::abs(t.y() - 2 * y) > 4) {
            std::fprintf(stderr, "ink %d,%d %dx%d against %d,%d %dx%d\n", t.x(), t.y(), t.width(), t.height(), x, y, b,
                         h);
            std::_Exit(4);
        }
    }
    std::_Exit(0);
}

// The unscaled measurement. The child process runs the test from its start
// again, under the scaled screen, so it takes the parent's measurement from
// the environment instead of measuring itself.
std::string EinfacheMessung()
{
    if (const char* geerbt = std::getenv("QUOTIVA_TEST_EINFACHE_TINTE")) {
        return geerbt;
    }
    const Messung m = Miss();
    EXPECT_EQ(m.dpr, 1.0);
    EXPECT_EQ(m.bildgroesse, QSize(1033, 423));
    std::ostringstream aus;
    for (const QRect& t : m.tinte) {
        EXPECT_FALSE(t.isEmpty());
        aus << t.x() << ' ' << t.y() << ' ' << t.width() << ' ' << t.height() << ' ';
    }
    return aus.str();
}

class SkalierungTest : public testing::Test {
protected:
    // Sets an environment variable that the child inherits.
    void Setze(const char* name, const QByteArray& wert)
    {
        alt.append({name, qgetenv(name)});
        qputenv(name, wert);
    }
    void TearDown() override
    {
        for (const auto& [name, wert] : alt) {
            if (wert.isNull()) {
                qunsetenv(name);
            } else {
                qputenv(name, wert);
            }
        }
    }
    void SetUp() override
    {
        einfach = EinfacheMessung();
        Setze("QUOTIVA_TEST_EINFACHE_TINTE", QByteArray::fromStdString(einfach));
    }

    std::string einfach;
    QList<std::pair<const char*, QByteArray>> alt;
};

TEST_F(SkalierungTest, ScaleFactorTwoDoublesEverything)
{
    Setze("QT_SCALE_FACTOR", "2");
    EXPECT_EXIT(PruefeVerdoppelt(einfach), testing::ExitedWithCode(0), "");
}

TEST_F(SkalierungTest, AScreenOf192DpiDoublesEverything)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString datei = ordner.filePath("screen.json");
    QFile json(datei);
    ASSERT_TRUE(json.open(QIODevice::WriteOnly));
    json.write(R"({"screens": [{"name": "hidpi", "x": 0, "y": 0, "width": 2560, "height": 1600,
                   "logicalDpi": 192, "logicalBaseDpi": 96, "dpr": 1}]})");
    json.close();
    Setze("QT_QPA_PLATFORM", "offscreen:configfile=" + datei.toUtf8());
    EXPECT_EXIT(PruefeVerdoppelt(einfach), testing::ExitedWithCode(0), "");
}

}  // namespace
