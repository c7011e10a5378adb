#include <QApplication>

#include "window/form1.h"
#include "window/meldungsbox.h"
#include "window/programmsymbol.h"
#include "window/uebersetzung.h"

int main(int argc, char* argv[])
{
    // The layout is designed at 96 dpi and scales by the screen's dpi / 96,
    // fractions included.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    QApplication app(argc, argv);
    QApplication::setWindowIcon(quotiva::ProgrammSymbol());
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUOTIVA_APP_ID));
    quotiva::InstalliereMeldungsbox();
    quotiva::InstalliereQtUebersetzung();

    quotiva::TForm1 Form1;
    Form1.StartwerteUebernehmen();
    Form1.show();
    return QApplication::exec();
}
