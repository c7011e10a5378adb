#include "window/programmsymbol.h"

#include <QImage>
#include <QPixmap>

#include "programmsymbolpixel.h"

namespace quotiva {

QIcon ProgrammSymbol()
{
    // The sizes a title bar and a task bar ask for; the desktop entry's icon
    // theme has the large ones. Built from pixels compiled in: decoding the
    // PNGs at start would load every image format plugin Qt has.
    QIcon symbol;
    for (const symbolpixel::TBild& b : symbolpixel::Bilder) {
        const QImage bild(reinterpret_cast<const uchar*>(b.pixel), b.kante, b.kante,
                          QImage::Format_ARGB32_Premultiplied);
        symbol.addPixmap(QPixmap::fromImage(bild));
    }
    return symbol;
}

}  // namespace quotiva
