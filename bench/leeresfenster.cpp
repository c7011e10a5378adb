// The yardstick for the window's start-up: an empty Qt 6 window of the same
// size, started the same way.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Leeres Fenster"));
    fenster.resize(1033, 423);
    fenster.show();
    return QApplication::exec();
}
