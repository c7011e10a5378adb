#include "window/programmsymbol.h"

#include <QImage>
#include <QPixmap>

#include <utility>

// Resources compiled into a static library are registered by hand.
static void RegistriereSymbole()
{
    Q_INIT_RESOURCE(quotiva);
}

namespace quotiva {

QIcon ProgrammSymbol()
{
    RegistriereSymbole();
    QIcon symbol;
    // The sizes a title bar and a task bar ask for; the desktop entry's
    // icon theme has the large ones. Read as PNG by name, so that no other
    // image format's reader is asked.
    for (const int groesse : {16, 32, 48, 64}) {
        QImage bild;
        if (bild.load(QStringLiteral(":/icons/quotiva-%1.png").arg(groesse), "PNG")) {
            symbol.addPixmap(QPixmap::fromImage(std::move(bild)));
        }
    }
    return symbol;
}

}  // namespace quotiva
