/*
 * Turns a fraction into either a laid-out remainder cycle or a sentence, and paints whichever is
 * held. Zeige is the entry point: it fills kreis_ or satz_, then asks for new geometry and a
 * repaint. The size hints, the resize handling and the painting all branch on whether kreis_ is
 * set. Massstab and Links dereference kreis_ unchecked, so callers test it first.
 */
#include "window/restekreisbild.h"

#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>

#include <algorithm>
#include <cmath>

#include "core/zahlen/meldungaufdeutsch.h"
#include "core/zahlen/exception.h"
#include "window/fenstertexte.h"

namespace quotiva {
namespace {

// At most this much larger than the layout's own size: a short cycle stays a sketch, not a poster.
constexpr double MaxMassstab = 1.5;

QPointF Punkt(TBildPunkt p)
{
    return {p.X, p.Y};
}

QColor Farbe(const char* farbe)
{
    return QColor(QString::fromLatin1(farbe));
}

// Leaves its font and pen set on the painter, so callers set their own pen again before drawing
// lines.
void Text(QPainter& maler, const TBildText& t, const QColor& farbe, bool fett)
{
    QFont schrift = maler.font();
    schrift.setPixelSize(static_cast<int>(std::lround(t.Groesse)));
    schrift.setBold(fett);
    maler.setFont(schrift);
    maler.setPen(farbe);
    const QString text = QString::fromStdString(t.Text);
    // Generous room around the centre: the text is centred in it, never clipped.
    const double breite = TextBreite(static_cast<std::size_t>(text.size()), t.Groesse) * 2 + t.Groesse;
    maler.drawText(QRectF(t.Mitte.X - breite / 2, t.Mitte.Y - t.Groesse, breite, 2 * t.Groesse), Qt::AlignCenter,
                   text);
}

void Dreieck(QPainter& maler, const std::array<TBildPunkt, 3>& d, const QColor& farbe)
{
    const QPointF ecken[] = {Punkt(d[0]), Punkt(d[1]), Punkt(d[2])};
    maler.setPen(Qt::NoPen);
    maler.setBrush(farbe);
    maler.drawPolygon(ecken, 3);
}

}  // namespace

TRestekreisBild::TRestekreisBild(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Both results are cleared first, so a failed division never leaves the previous picture standing.
void TRestekreisBild::Zeige(std::optional<TBruch> bruch)
{
    kreis_.reset();
    satz_.clear();
    if (bruch) {
        try {
            TRestekreis kreis = Restekreis(*bruch);
            // Read before kreis is moved from below.
            setAccessibleName(QString::fromStdString(kreis.Beschreibung));
            if (kreis.Satz) {
                satz_ = QString::fromStdString(*kreis.Satz);
            } else {
                kreis_ = std::move(kreis);
            }
        } catch (const Exception& fehler) {
            satz_ = fenstertext::KeinRestekreis + QString::fromStdString(MeldungAufDeutsch(fehler));
            setAccessibleName(satz_);
        }
    } else {
        setAccessibleName(QString());
    }
    setToolTip(accessibleName());
    // The size hints depend on kreis_, so the layout has to ask for them again.
    updateGeometry();
    update();
}

QSize TRestekreisBild::sizeHint() const
{
    if (!kreis_) {
        return {400, fontMetrics().height() * 3};
    }
    return QSizeF(kreis_->Breite, kreis_->Hoehe).toSize();
}

QSize TRestekreisBild::minimumSizeHint() const
{
    if (!kreis_) {
        return {200, fontMetrics().height() * 3};
    }
    return (QSizeF(kreis_->Breite, kreis_->Hoehe) * MinMassstab).toSize();
}

// The tighter of the two directions decides, then the limits apply. A 600 by 400 layout in a 300
// by 300 widget gives min(0.5, 0.75) = 0.5, raised to 0.6. Needs kreis_.
double TRestekreisBild::Massstab() const
{
    return std::clamp(std::min(width() / kreis_->Breite, height() / kreis_->Hoehe), MinMassstab, MaxMassstab);
}

double TRestekreisBild::Links() const
{
    return std::max(0.0, (width() - kreis_->Breite * Massstab()) / 2);
}

// Must apply the same shift and scale as paintEvent, or scrolling misses the mark.
QPointF TRestekreisBild::StartPunkt() const
{
    if (!kreis_) {
        return {};
    }
    return QPointF(Links(), 0) + Massstab() * Punkt(kreis_->StartText.Mitte);
}

void TRestekreisBild::resizeEvent(QResizeEvent* ereignis)
{
    QWidget::resizeEvent(ereignis);
    // Climbs to the nearest enclosing scroll area; without a picture the loop ends at once.
    for (QWidget* w = parentWidget(); kreis_ && w != nullptr; w = w->parentWidget()) {
        if (auto* flaeche = qobject_cast<QScrollArea*>(w)) {
            const QPoint start = StartPunkt().toPoint();
            flaeche->ensureVisible(start.x(), start.y(), 120, 120);
            break;
        }
    }
}

void TRestekreisBild::paintEvent(QPaintEvent* /*ereignis*/)
{
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::TextAntialiasing);
    if (!kreis_) {
        maler.setPen(Farbe(restekreisstil::Zeile));
        maler.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, satz_);
        return;
    }
    const TRestekreis& k = *kreis_;
    const double massstab = Massstab();
    maler.translate(Links(), 0);
    // From here on everything is drawn in layout units, font sizes and pen widths included.
    maler.scale(massstab, massstab);

    for (std::size_t i = 0; i < k.Kopf.size(); ++i) {
        Text(maler, k.Kopf[i], Farbe(i == 0 ? restekreisstil::Schrift : restekreisstil::Zeile), i == 0);
    }
    const QColor pfeil = Farbe(restekreisstil::Pfeil);
    for (const TRestPfeil& p : k.Pfeile) {
        QPainterPath linie(Punkt(p.Linie[0]));
        linie.cubicTo(Punkt(p.Linie[1]), Punkt(p.Linie[2]), Punkt(p.Linie[3]));
        maler.setPen(QPen(pfeil, restekreisstil::Strich));
        // Dreieck leaves a filled brush behind, which would fill the next curve's area.
        maler.setBrush(Qt::NoBrush);
        maler.drawPath(linie);
        Dreieck(maler, p.Spitze, pfeil);
    }
    const QColor start = Farbe(restekreisstil::Start);
    maler.setPen(QPen(start, restekreisstil::Strich));
    maler.drawLine(Punkt(k.StartLinie[0]), Punkt(k.StartLinie[1]));
    Dreieck(maler, k.StartSpitze, start);
    Text(maler, k.StartText, start, true);

    const QColor schrift = Farbe(restekreisstil::Schrift);
    // Drawn after the arrows, so the filled circles cover any line running beneath them.
    for (const TRestPunkt& p : k.Punkte) {
        maler.setPen(QPen(schrift, restekreisstil::Strich));
        maler.setBrush(p.Rest == 0 ? Farbe(restekreisstil::Ende) : QColor(Qt::white));
        maler.drawEllipse(Punkt(p.Mitte), k.PunktRadius, k.PunktRadius);
        Text(maler, {std::to_string(p.Rest), p.Mitte, k.RestGroesse}, schrift, true);
    }
    const QColor ziffer = Farbe(restekreisstil::Ziffer);
    // A second pass, so that no arrow or circle covers a label.
    for (const TRestPfeil& p : k.Pfeile) {
        Text(maler, p.Beschriftung, ziffer, true);
    }
}

}  // namespace quotiva
