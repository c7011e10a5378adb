#include "window/erklaerungsfenster.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/erklaerung.h"
#include "core/exception.h"
#include "core/gleichungsmethode.h"
#include "core/schriftlichedivision.h"
#include "window/fenstertexte.h"
#include "window/programmname.h"

namespace quotiva {
namespace {

QString Vorformatiert(const std::vector<std::string>& zeilen)
{
    QString text;
    for (const std::string& zeile : zeilen) {
        text += QString::fromStdString(zeile).toHtmlEscaped() + QLatin1Char('\n');
    }
    return QStringLiteral("<pre>") + text + QStringLiteral("</pre>");
}

// The way a pupil gets there: the equation method from a notation, else the
// written division of the fraction as typed, if its numbers stay readable.
QString Rechenweg(TBruch bruch, const std::optional<std::string>& notation)
{
    QString html = QStringLiteral("<h3>") + fenstertext::Rechenweg + QStringLiteral("</h3>");
    if (notation) {
        return html + QStringLiteral("<p>") + fenstertext::Gleichungsmethode + QStringLiteral("</p>") +
               Vorformatiert(Gleichungsmethode(*notation));
    }
    try {
        return html + QStringLiteral("<p>") + fenstertext::SchriftlicheDivision + QStringLiteral("</p>") +
               Vorformatiert(DivisionsBild(bruch, TErklaerungsfenster::MaxSchritte));
    } catch (const Exception& fehler) {
        return html + QStringLiteral("<p>") + (fenstertext::KeineSchriftlicheDivision + QString::fromUtf8(fehler.what())).toHtmlEscaped() +
               QStringLiteral("</p>");
    }
}

}  // namespace

TErklaerungsfenster::TErklaerungsfenster(QWidget* parent) : QDialog(parent), text_(new QTextBrowser(this))
{
    setWindowTitle(fenstertext::ErklaerungTitel + Programmname());
    setModal(false);
    setAccessibleName(fenstertext::ErklaerungTitel + Programmname());
    text_->setAccessibleName(fenstertext::ErklaerungTitel + Programmname());
    // The digits are one long word: wrap them anywhere.
    text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text_->setOpenLinks(false);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusProxy(text_);  // keys scroll the text at once
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addWidget(text_);
    resize(680, 320);
}

void TErklaerungsfenster::Erklaere(std::optional<TBruch> bruch, const std::optional<TErklaerungsZeile>& vorweg,
                                   const std::optional<std::string>& notation)
{
    if (!bruch) {
        text_->setPlainText(fenstertext::ErklaerungOhneBerechnung);
        return;
    }
    std::vector<TErklaerungsZeile> zeilen = ErklaereBruch(*bruch);
    if (vorweg) {
        zeilen.insert(zeilen.begin(), *vorweg);
    }
    QString html;
    for (const TErklaerungsZeile& zeile : zeilen) {
        html += QStringLiteral("<p><b>%1:</b> %2</p>")
                    .arg(QString::fromStdString(zeile.Titel).toHtmlEscaped(),
                         QString::fromStdString(zeile.Text).toHtmlEscaped());
    }
    html += Rechenweg(*bruch, notation);
    text_->setHtml(html);
}

QString TErklaerungsfenster::Text() const
{
    return text_->toPlainText();
}

}  // namespace quotiva
