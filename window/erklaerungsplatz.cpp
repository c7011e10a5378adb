#include "window/erklaerungsplatz.h"

#include <algorithm>
#include <array>

namespace quotiva {
namespace {

constexpr int Abstand = 8;

// `platz` moved as little as needed to lie in `bereich` (its top-left
// corner first, where the window is larger).
QPoint Hinein(QPoint platz, const QSize& groesse, const QRect& bereich)
{
    platz.setX(std::max(bereich.left(), std::min(platz.x(), bereich.right() + 1 - groesse.width())));
    platz.setY(std::max(bereich.top(), std::min(platz.y(), bereich.bottom() + 1 - groesse.height())));
    return platz;
}

qint64 Flaeche(const QRect& r)
{
    return r.isEmpty() ? 0 : static_cast<qint64>(r.width()) * r.height();
}

}  // namespace

QRect ErklaerungsPlatz(const QRect& haupt, const QSize& groesse, const QSize& mindestens, const QRect& schirm)
{
    // Right, left, below, above: the screen beside that side of the main
    // window, and where a window of a size starts there, level with the
    // main window's top or left edge and a gap away from it.
    const std::array<QRect, 4> bereiche = {
        QRect(QPoint(haupt.right() + 1 + Abstand, schirm.top()), schirm.bottomRight()).intersected(schirm),
        QRect(schirm.topLeft(), QPoint(haupt.left() - 1 - Abstand, schirm.bottom())).intersected(schirm),
        QRect(QPoint(schirm.left(), haupt.bottom() + 1 + Abstand), schirm.bottomRight()).intersected(schirm),
        QRect(schirm.topLeft(), QPoint(schirm.right(), haupt.top() - 1 - Abstand)).intersected(schirm),
    };
    const auto anfang = [&](std::size_t seite, const QSize& s) {
        switch (seite) {
        case 0: return QPoint(haupt.right() + 1 + Abstand, haupt.top());
        case 1: return QPoint(haupt.left() - Abstand - s.width(), haupt.top());
        case 2: return QPoint(haupt.left(), haupt.bottom() + 1 + Abstand);
        default: return QPoint(haupt.left(), haupt.top() - Abstand - s.height());
        }
    };
    QRect kleiner;
    for (std::size_t seite = 0; seite < bereiche.size(); ++seite) {
        const QSize passend = groesse.boundedTo(bereiche[seite].size());
        const QRect platz(Hinein(anfang(seite, passend), passend, bereiche[seite]), passend);
        if (passend == groesse) {
            return platz;
        }
        if (passend.width() >= mindestens.width() && passend.height() >= mindestens.height() &&
            Flaeche(platz) > Flaeche(kleiner)) {
            kleiner = platz;
        }
    }
    if (!kleiner.isEmpty()) {
        return kleiner;
    }
    QRect bester(Hinein(anfang(0, groesse), groesse, schirm), groesse);
    for (std::size_t seite = 1; seite < bereiche.size(); ++seite) {
        const QRect platz(Hinein(anfang(seite, groesse), groesse, schirm), groesse);
        if (Flaeche(platz.intersected(haupt)) < Flaeche(bester.intersected(haupt))) {
            bester = platz;
        }
    }
    return bester;
}

}  // namespace quotiva
