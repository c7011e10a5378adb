#include "window/erklaerungsplatz.h"

#include <algorithm>
#include <array>
#include <optional>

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

// Where a window of a size starts beside a side of `frei`: level with its
// top or left edge and a gap away from it. Right, left, below, above.
QPoint Anfang(const QRect& frei, std::size_t seite, const QSize& s)
{
    switch (seite) {
    case 0: return {frei.right() + 1 + Abstand, frei.top()};
    case 1: return {frei.left() - Abstand - s.width(), frei.top()};
    case 2: return {frei.left(), frei.bottom() + 1 + Abstand};
    default: return {frei.left(), frei.top() - Abstand - s.height()};
    }
}

// Beside `frei` without covering it: whole on the first side where it fits,
// else on the side with the most room, made smaller down to `mindestens`.
std::optional<QRect> Daneben(const QRect& frei, const QSize& groesse, const QSize& mindestens, const QRect& schirm)
{
    // The screen beside each side of `frei`.
    const std::array<QRect, 4> bereiche = {
        QRect(QPoint(frei.right() + 1 + Abstand, schirm.top()), schirm.bottomRight()).intersected(schirm),
        QRect(schirm.topLeft(), QPoint(frei.left() - 1 - Abstand, schirm.bottom())).intersected(schirm),
        QRect(QPoint(schirm.left(), frei.bottom() + 1 + Abstand), schirm.bottomRight()).intersected(schirm),
        QRect(schirm.topLeft(), QPoint(schirm.right(), frei.top() - 1 - Abstand)).intersected(schirm),
    };
    QRect kleiner;
    for (std::size_t seite = 0; seite < bereiche.size(); ++seite) {
        const QSize passend = groesse.boundedTo(bereiche[seite].size());
        const QRect platz(Hinein(Anfang(frei, seite, passend), passend, bereiche[seite]), passend);
        if (passend == groesse) {
            return platz;
        }
        if (passend.width() >= mindestens.width() && passend.height() >= mindestens.height() &&
            Flaeche(platz) > Flaeche(kleiner)) {
            kleiner = platz;
        }
    }
    if (kleiner.isEmpty()) {
        return std::nullopt;
    }
    return kleiner;
}

}  // namespace

QRect ErklaerungsPlatz(const QRect& haupt, const QRect& sichtbar, const QSize& groesse, const QSize& mindestens,
                       const QRect& schirm)
{
    // The results matter more than the lines above them, and more than the
    // explanation's size.
    for (const auto& [frei, kleinste] : {std::pair{haupt, mindestens}, std::pair{sichtbar, mindestens},
                                         std::pair{sichtbar, mindestens / 2}}) {
        if (const std::optional<QRect> platz = Daneben(frei, groesse, kleinste, schirm)) {
            return *platz;
        }
    }
    QRect bester(Hinein(Anfang(haupt, 0, groesse), groesse, schirm), groesse);
    for (std::size_t seite = 1; seite < 4; ++seite) {
        const QRect platz(Hinein(Anfang(haupt, seite, groesse), groesse, schirm), groesse);
        if (Flaeche(platz.intersected(sichtbar)) < Flaeche(bester.intersected(sichtbar))) {
            bester = platz;
        }
    }
    return bester;
}

}  // namespace quotiva
