#include "window/erklaerungsplatz.h"

#include <algorithm>
#include <array>

namespace quotiva {
namespace {

constexpr int Abstand = 8;

// `platz` moved as little as needed to lie on the screen (its top-left
// corner first, where the window is larger than the screen).
QPoint AufDenSchirm(QPoint platz, const QSize& groesse, const QRect& schirm)
{
    platz.setX(std::max(schirm.left(), std::min(platz.x(), schirm.right() + 1 - groesse.width())));
    platz.setY(std::max(schirm.top(), std::min(platz.y(), schirm.bottom() + 1 - groesse.height())));
    return platz;
}

qint64 Flaeche(const QRect& r)
{
    return r.isEmpty() ? 0 : static_cast<qint64>(r.width()) * r.height();
}

}  // namespace

QPoint ErklaerungsPlatz(const QRect& haupt, const QSize& groesse, const QRect& schirm)
{
    const std::array<QPoint, 4> seiten = {
        QPoint(haupt.right() + 1 + Abstand, haupt.top()),
        QPoint(haupt.left() - Abstand - groesse.width(), haupt.top()),
        QPoint(haupt.left(), haupt.bottom() + 1 + Abstand),
        QPoint(haupt.left(), haupt.top() - Abstand - groesse.height()),
    };
    QPoint bester = AufDenSchirm(seiten[0], groesse, schirm);
    qint64 wenigste = Flaeche(QRect(bester, groesse).intersected(haupt));
    for (const QPoint& seite : seiten) {
        const QPoint platz = AufDenSchirm(seite, groesse, schirm);
        const qint64 verdeckt = Flaeche(QRect(platz, groesse).intersected(haupt));
        if (verdeckt == 0) {
            return platz;
        }
        if (verdeckt < wenigste) {
            bester = platz;
            wenigste = verdeckt;
        }
    }
    return bester;
}

}  // namespace quotiva
