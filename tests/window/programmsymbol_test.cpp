// The window icon is compiled in as pixels; it must stay the picture the
// desktop entry's PNG files show, size by size.

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>

#include "window/programmsymbol.h"

namespace {

TEST(ProgrammSymbol, HoldsTheTitleAndTaskBarSizesAsTheirPngFilesShowThem)
{
    const QIcon symbol = quotiva::ProgrammSymbol();
    const QList<QSize> groessen = symbol.availableSizes();
    ASSERT_EQ(groessen.size(), 4);
    for (const int kante : {16, 32, 48, 64}) {
        SCOPED_TRACE(kante);
        ASSERT_TRUE(groessen.contains(QSize(kante, kante)));
        const QImage png =
            QImage(QStringLiteral(QUOTIVA_SYMBOL_VERZEICHNIS "/quotiva-%1.png").arg(kante), "PNG")
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(png.isNull());
        const QImage bild =
            symbol.pixmap(QSize(kante, kante)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(bild, png);
    }
}

}  // namespace
