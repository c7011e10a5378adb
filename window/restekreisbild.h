#pragma once

#include <QWidget>

#include <optional>

#include "core/erklaerungen/restekreis.h"
#include "core/zahlen/bruch.h"

namespace quotiva {

// The remainder cycle of the written division, drawn from the core's
// layout as the board shows it; its text alternative is the accessible
// name. Scaled to its place, but never so small that the remainders fall
// below a readable size (its minimum size says how big that is); a
// sentence where the core gives one, or where the division fails.
class TRestekreisBild : public QWidget {
    Q_OBJECT

public:
    explicit TRestekreisBild(QWidget* parent = nullptr);

    // Draws the cycle of `bruch` as typed (2/6 divides 2 by 6); nothing without one.
    void Zeige(std::optional<TBruch> bruch);

    // The layout drawn, if a picture is drawn.
    const std::optional<TRestekreis>& Kreis() const { return kreis_; }
    // The sentence shown instead of a picture; empty with one.
    QString Satz() const { return satz_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The smallest scale: remainders of 22 units stay 13 pixels high, the
    // heading's smaller lines 11.
    static constexpr double MinMassstab = 0.6;

    // Where the start mark's word is drawn, in the widget's coordinates.
    QPointF StartPunkt() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    // A picture larger than its place scrolls to its start.
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    double Massstab() const;
    // The offset of the picture's origin in the widget.
    double Links() const;

    std::optional<TRestekreis> kreis_;
    QString satz_;
};

}  // namespace quotiva
