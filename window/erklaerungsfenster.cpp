#include "window/erklaerungsfenster.h"

#include <QTextBrowser>
#include <QVBoxLayout>

#include "core/erklaerung.h"
#include "window/fenstertexte.h"
#include "window/programmname.h"

namespace quotiva {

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

void TErklaerungsfenster::Erklaere(std::optional<TBruch> bruch, const std::optional<TErklaerungsZeile>& vorweg)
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
    text_->setHtml(html);
}

QString TErklaerungsfenster::Text() const
{
    return text_->toPlainText();
}

}  // namespace quotiva
