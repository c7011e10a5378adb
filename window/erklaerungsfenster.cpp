#include "window/erklaerungsfenster.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSplitter>
#include <QTextBrowser>

#include <algorithm>
#include <charconv>
#include <QVBoxLayout>

#include "core/zahlen/meldungaufdeutsch.h"
#include "core/erklaerungen/erklaerung.h"
#include "core/zahlen/exception.h"
#include "core/basen/basis.h"
#include "core/lesen/ausbasis.h"
#include "core/perioden/laengeninbasis.h"
#include "core/schreiben/inbasis.h"
#include "core/erklaerungen/gleichungsmethode.h"
#include "core/erklaerungen/divisionstafel.h"
#include "core/erklaerungen/schriftlichedivision.h"
#include "window/erklaerungstext.h"
#include "window/fenstertexte.h"
#include "window/programmname.h"
#include "window/restekreisbild.h"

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

// The written division, its head line's period overlined by the text's own
// decoration: a combining overline after each digit lands beside the digit
// in many fonts.
QString SchriftlicheDivisionHtml(TBruch bruch)
{
    const TDivisionsTafel tafel = DivisionsTafel(bruch, TErklaerungsfenster::MaxSchritte);
    const std::vector<std::string> zeilen = DivisionsBild(tafel);
    if (tafel.Statt) {
        return Vorformatiert(zeilen);
    }
    const auto html = [](const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); };
    const TDivisionsKopf kopf = DivisionsKopf(tafel);
    const std::size_t kopfZeile = tafel.Basis ? 1 : 0;
    QString text;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        text += i != kopfZeile ? html(zeilen[i])
                               : html(kopf.VorDerPeriode) + QStringLiteral("<span style=\"text-decoration: overline\">") +
                                     html(kopf.Periode) + QStringLiteral("</span>") + html(kopf.Danach);
        text += QLatin1Char('\n');
    }
    return QStringLiteral("<pre>") + text + QStringLiteral("</pre>");
}

// The way a pupil gets there: the equation method from a notation, else the
// written division of the fraction as typed, if its numbers stay readable.
QString Rechenweg(TBruch bruch, const std::optional<std::string>& notation)
{
    QString html = QStringLiteral("<h3>") + fenstertext::Rechenweg + QStringLiteral("</h3>");
    if (notation) {
        try {
            return html + QStringLiteral("<p>") + fenstertext::Gleichungsmethode + QStringLiteral("</p>") +
                   Vorformatiert(Gleichungsmethode(*notation));
        } catch (const Exception&) {
            // A notation the field reads but the shared grammar does not (an
            // integer part with a prefix, "$10,5"): the division of its value.
        }
    }
    try {
        return html + QStringLiteral("<p>") + fenstertext::SchriftlicheDivision + QStringLiteral("</p>") +
               SchriftlicheDivisionHtml(bruch);
    } catch (const Exception& fehler) {
        return html + QStringLiteral("<p>") + (fenstertext::KeineSchriftlicheDivision + QString::fromStdString(MeldungAufDeutsch(fehler))).toHtmlEscaped() +
               QStringLiteral("</p>");
    }
}

}  // namespace

TErklaerungsfenster::TErklaerungsfenster(QWidget* parent)
    : QDialog(parent), text_(new TErklaerungsText(this)), stelle_(new QLineEdit(this)), ziffer_(new QLabel(this)),
      bild_(new TRestekreisBild(this))
{
    setWindowTitle(fenstertext::ErklaerungTitel + Programmname());
    setModal(false);
    // An ordinary window, not a dialog: a dialog stays above the window it
    // belongs to, and a click on the main window could not bring it forward.
    setWindowFlags(Qt::Window);
    setAccessibleName(fenstertext::ErklaerungTitel + Programmname());
    text_->setAccessibleName(fenstertext::ErklaerungTitel + Programmname());
    // The digits are one long word: wrap them anywhere.
    text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text_->setOpenLinks(false);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusProxy(text_);  // keys scroll the text at once
    auto* anordnung = new QVBoxLayout(this);
    // The remainder cycle beside the text, where the wide window has room,
    // the border between them movable; the picture scrolls where it cannot
    // shrink further.
    auto* teiler = new QSplitter(Qt::Horizontal, this);
    auto* flaeche = new QScrollArea(teiler);
    flaeche->setWidget(bild_);
    flaeche->setWidgetResizable(true);
    flaeche->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    teiler->addWidget(text_);
    teiler->addWidget(flaeche);
    teiler->setStretchFactor(0, 1);
    teiler->setStretchFactor(1, 1);
    teiler->setSizes({1, 1});
    teiler->setChildrenCollapsible(false);
    anordnung->addWidget(teiler, 1);

    // Any digit of the expansion, at once, however far out.
    auto* zeile = new QHBoxLayout;
    auto* beschriftung = new QLabel(fenstertext::ZifferAnStelle, this);
    beschriftung->setBuddy(stelle_);
    stelle_->setAccessibleName(fenstertext::ZifferAnStelle);
    stelle_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,20}")), stelle_));
    stelle_->setPlaceholderText(QStringLiteral("1 bis 18446744073709551615"));
    stelle_->setMinimumWidth(stelle_->fontMetrics().horizontalAdvance(stelle_->placeholderText()) + 16);
    ziffer_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    zeile->addWidget(beschriftung);
    zeile->addWidget(stelle_, 1);
    zeile->addWidget(ziffer_, 2);
    anordnung->addLayout(zeile);
    connect(stelle_, &QLineEdit::textChanged, this, &TErklaerungsfenster::ZeigeZiffer);
    resize(680, 320);
}

QString TErklaerungsfenster::ZifferText() const
{
    return ziffer_->text();
}

void TErklaerungsfenster::ZeigeZiffer()
{
    const std::string text = stelle_->text().toStdString();
    if (text.empty() || !bruch_) {
        ziffer_->clear();
        return;
    }
    std::uint64_t stelle = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), stelle);
    if (fehler != std::errc() || ende != text.data() + text.size()) {
        ziffer_->setText(fenstertext::StelleZuGross);
    } else if (stelle == 0) {
        ziffer_->setText(fenstertext::StelleNull);
    } else {
        ziffer_->setText(fenstertext::ZifferIst.arg(ZifferAn(*bruch_, stelle)));
    }
}

void TErklaerungsfenster::Erklaere(std::optional<TBruch> bruch, const std::optional<TErklaerungsZeile>& vorweg,
                                   const std::optional<std::string>& notation)
{
    bild_->Zeige(bruch);
    if (!bruch) {
        bruch_.reset();
        ZeigeZiffer();
        text_->setPlainText(fenstertext::ErklaerungOhneBerechnung);
        return;
    }
    bruch_ = bruch;
    ZeigeZiffer();
    std::vector<TErklaerungsZeile> zeilen = ErklaereBruch(*bruch);
    if (vorweg) {
        zeilen.insert(zeilen.begin(), *vorweg);
    }
    // The other bases close the school part; the number theory follows
    // under its own heading.
    const auto fortgeschritten = std::find_if(zeilen.begin(), zeilen.end(), [](const TErklaerungsZeile& z) {
        return z.Teil == TErklaerungsTeil::Fortgeschrittene;
    });
    zeilen.insert(fortgeschritten, {ErklaereBasis(*bruch, 2), ErklaereBasis(*bruch, 16)});
    QString html;
    bool ueberschrift = false;
    for (const TErklaerungsZeile& zeile : zeilen) {
        if (zeile.Teil == TErklaerungsTeil::Fortgeschrittene && !ueberschrift) {
            html += QStringLiteral("<h3>") + QString::fromUtf8(FortgeschritteneTitel.data(), static_cast<qsizetype>(FortgeschritteneTitel.size())).toHtmlEscaped() +
                    QStringLiteral("</h3>");
            ueberschrift = true;
        }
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
