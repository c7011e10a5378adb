#include "window/programmsymbol.h"

#include <QDir>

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
    for (const int groesse : {16, 24, 32, 48, 64, 128, 256}) {
        symbol.addFile(QStringLiteral(":/icons/quotiva-%1.png").arg(groesse), QSize(groesse, groesse));
    }
    return symbol;
}

}  // namespace quotiva
