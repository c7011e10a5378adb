// The yardsticks for the window's start-up: an empty Qt 6 window of the same
// size, started the same way, and with --beschriftet the same window with a
// single line of text, which shows what drawing any text costs at start.

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    const bool beschriftet = argc > 1 && std::strcmp(argv[1], "--beschriftet") == 0;
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(beschriftet ? QStringLiteral("Beschriftetes Fenster") : QStringLiteral("Leeres Fenster"));
    fenster.resize(1033, 423);
    if (beschriftet) {
        auto* zeile = new QLabel(QStringLiteral("Quotiva"), &fenster);
        zeile->move(10, 10);
    }
    fenster.show();
    return QApplication::exec();
}
