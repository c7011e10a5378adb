/*
 * Draws a check mark with vector strokes and packs it into one icon at several pixel densities.
 */
#include "window/haken.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quotiva {
namespace {

QPixmap Haken(int kante, qreal pixelverhaeltnis)
{
    // Sized in device pixels: an edge of 16 at ratio 1.5 gives 24 by 24.
    QPixmap bild(static_cast<int>(kante * pixelverhaeltnis), static_cast<int>(kante * pixelverhaeltnis));
    bild.setDevicePixelRatio(pixelverhaeltnis);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.scale(kante / 16.0, kante / 16.0);
    QPainterPath pfad;
    pfad.moveTo(2.5, 8.5);
    pfad.lineTo(6.5, 12.5);
    pfad.lineTo(13.5, 3.5);
    maler.setPen(QPen(QColor(0, 110, 0), 3.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    maler.drawPath(pfad);
    // The narrower second stroke leaves (3.6 - 2.2) / 2 = 0.7 grid units of the darker one visible
    // as a rim on each side.
    maler.setPen(QPen(QColor(40, 190, 40), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    maler.drawPath(pfad);
    return bild;
}

}  // namespace

QIcon HakenSymbol()
{
    QIcon symbol;
    for (const qreal verhaeltnis : {1.0, 1.5, 2.0, 3.0}) {
        symbol.addPixmap(Haken(16, verhaeltnis));
    }
    return symbol;
}

}  // namespace quotiva
