#include "window/form1.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include <initializer_list>
#include <numeric>
#include <string>
#include <utility>

#include "core/zahlen/checked.h"
#include "core/quotiva.h"
#include "ui_form1.h"
#include "window/eingabewerte.h"
#include "window/ergebnismenue.h"
#include "window/erklaerungsfenster.h"
#include "window/erklaerungsplatz.h"
#include "window/fehleranzeige.h"
#include "window/fenstertexte.h"
#include "window/haken.h"
#include "window/kontextmenue.h"
#include "window/meldungsbox.h"

namespace quotiva {
namespace {

// An integer field takes typed characters up to this length; backspace always.
constexpr int MaxGetippteLaenge = 20;
constexpr char16_t Backspace = 8;
constexpr char16_t Enter = 13;
constexpr char16_t Escape = 27;

bool IstIntegerZeichen(QChar c)
{
    const char16_t u = c.unicode();
    return u == Backspace || u == Enter || u == Escape || u == u'#' || u == u'$' || u == u'-' || u == u'.' ||
           (u >= u'0' && u <= u'9');
}

bool IstDeziZeichen(QChar c)
{
    const char16_t u = c.unicode();
    return u == Backspace || u == Enter || u == Escape || u == u'#' || u == u'$' || u == u',' || u == u'.' ||
           u == u'p' || (u >= u'0' && u <= u'9');
}

// The designed fonts (bold, with pixel sizes, which a layout file cannot
// hold) and text colours, each with the controls that wear it. Set as fonts
// and palettes: style sheets would bring their whole machinery into every
// start for the same look.
struct TGestaltung {
    const char* familie;
    int pixel;
    bool kursiv;
    QRgb farbe;
    std::initializer_list<const char*> controls;
};

constexpr QRgb Schwarz = 0x000000;
constexpr TGestaltung Gestaltung[] = {
    {"Arial", 15, false, 0xFF00FF, {"LabelUeberschrift"}},
    {"Arial", 15, false, 0x0000FF, {"LabelHinweis"}},
    {"Arial", 13, false, Schwarz, {"RadioButtonBruchDarstellung", "RadioButtonDeziDarstellung"}},
    {"Courier New", 16, false, Schwarz, {"EditZaehler", "EditNenner", "EditDezDarst", "EditDezApprox"}},
    {"Arial", 21, false, Schwarz, {"LabelBruchstrich"}},
    {"Arial", 16, false, 0xFF0000, {"BitBtnBerechne"}},
    {"Arial", 13, true, Schwarz, {"LabelVorPeriodenLen", "LabelPeriodenLen", "LabelStringLen", "LabelDezApprox"}},
};
constexpr QRgb Hintergrund = 0xE802FF;  // red 232, green 2, blue 255

void Gestalte(QWidget* fenster)
{
    QPalette hintergrund = fenster->palette();
    hintergrund.setColor(QPalette::Window, QColor(Hintergrund));
    fenster->setPalette(hintergrund);
    for (const TGestaltung& g : Gestaltung) {
        QFont schrift(QString::fromLatin1(g.familie));
        schrift.setPixelSize(g.pixel);
        schrift.setBold(true);
        schrift.setItalic(g.kursiv);
        for (const char* control : g.controls) {
            auto* w = fenster->findChild<QWidget*>(QLatin1String(control));
            w->setFont(schrift);
            QPalette farben = w->palette();
            for (const QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
                farben.setColor(rolle, QColor(g.farbe));
            }
            w->setPalette(farben);
        }
    }
}

// Labels size themselves to their caption, keeping their top-left corner.
// Without a name of its own, a label is read out by its caption.
void SetzeBeschriftung(QLabel* label, const QString& text)
{
    label->setText(text);
    label->resize(label->sizeHint());
}

// A result is shown from its start, as the user reads it.
void ZeigeErgebnis(QLineEdit* feld, const QString& text)
{
    feld->setText(text);
    feld->setCursorPosition(0);
}

// The position a failed field check names: an empty field fails at its
// first character, whatever an earlier check left behind.
QString FehlerStelle(const QLineEdit* feld)
{
    return QString::number(feld->text().isEmpty() ? 1 : FehlerPosition);
}

QString Zahl(std::int64_t wert)
{
    return QString::fromStdString(IntZuText(wert));
}

// As an integer field reads it back: -2^63 only after a blank.
QString FeldZahl(std::int64_t wert)
{
    return (wert == checked::Min ? QStringLiteral(" ") : QString()) + Zahl(wert);
}

std::string Utf8(const QLineEdit* feld)
{
    return feld->text().toStdString();
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Form1>())
{
    ui->setupUi(this);
    Gestalte(this);
    ergebnisMenue_ = new TErgebnisMenue(this, ui->EditDezDarst);
    ui->BitBtnBerechne->setIcon(HakenSymbol());
    for (QLabel* label : findChildren<QLabel*>()) {
        SetzeBeschriftung(label, label->text());
    }

    connect(ui->BitBtnBerechne, &QPushButton::clicked, this, &TForm1::BitBtnBerechneClick);
    connect(ui->EditZaehler, &Eingabefeld::tastendruck, this, &TForm1::EditZaehlerKeyPress);
    connect(ui->EditNenner, &Eingabefeld::tastendruck, this, &TForm1::EditNennerKeyPress);
    connect(ui->EditDezDarst, &Eingabefeld::tastendruck, this, &TForm1::EditDezDarstKeyPress);
    connect(ui->EditZaehler, &Eingabefeld::verlassen, this, &TForm1::EditZaehlerExit);
    connect(ui->EditNenner, &Eingabefeld::verlassen, this, &TForm1::EditNennerExit);
    connect(ui->EditZaehler, &Eingabefeld::klick, this, &TForm1::EditZaehlerClick);
    connect(ui->EditNenner, &Eingabefeld::klick, this, &TForm1::EditNennerClick);
    connect(ui->EditDezDarst, &Eingabefeld::klick, this, &TForm1::EditDezDarstClick);
    connect(ui->RadioButtonBruchDarstellung, &QRadioButton::toggled, this, &TForm1::RichtungGewechselt);
    // Typing or pasting into a field selects its direction, as a click does;
    // only edits by the user count, not the results the window writes.
    connect(ui->EditZaehler, &QLineEdit::textEdited, this, &TForm1::BruchRichtungWaehlen);
    connect(ui->EditNenner, &QLineEdit::textEdited, this, &TForm1::BruchRichtungWaehlen);
    connect(ui->EditDezDarst, &QLineEdit::textEdited, this, &TForm1::DeziRichtungWaehlen);

    connect(ui->EditDezDarst, &Eingabefeld::kontextmenue, this, &TForm1::DezDarstMenueErgaenzen);
    ui->EditDezApprox->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->EditDezApprox, &QWidget::customContextMenuRequested, this, &TForm1::DezApproxMenue);

    // Clicks that a failed field check must swallow can land on any control.
    for (QWidget* kind : findChildren<QWidget*>()) {
        kind->installEventFilter(this);
    }
    RichtungGewechselt();
    ui->EditZaehler->setFocus();
}

TForm1::~TForm1() = default;

void TForm1::BitBtnBerechneClick()
{
    MitFehleranzeige([this] {
        if (ui->RadioButtonBruchDarstellung->isChecked()) {
            BerechneDezimal();
        } else {
            BerechneBruch();
        }
    });
}

void TForm1::BerechneDezimal()
{
    // A field that does not convert stops the command with its check message.
    if (!PruefeZaehler() || !PruefeNenner()) {
        return;
    }
    const TBruch b = InitBruch(EingabeZaehler, EingabeNenner);
    ZeigeErgebnis(ui->EditDezDarst, QString::fromStdString(BruchZuDezi(b)));
    MerkeBruch(b);
    SetzeBeschriftung(ui->LabelVorPeriodenLen, fenstertext::VorperiodenLaenge + Zahl(VorperiodenLaenge));
    // After a failed period search no length is known: never show a stale one.
    SetzeBeschriftung(ui->LabelPeriodenLen,
                      fenstertext::PeriodenLaenge + (PeriodenLaengeBekannt ? Zahl(PeriodenLaenge) : QString()));
    SetzeBeschriftung(ui->LabelStringLen,
                      fenstertext::StringLaenge + QString::number(ui->EditDezDarst->text().size()));
    try {
        ZeigeErgebnis(ui->EditDezApprox,
                      QString::fromStdString(DeziApprox(EingabeZaehler, EingabeNenner, ApproxStellen)));
    } catch (...) {
        ui->EditDezApprox->clear();  // never the approximation of an earlier fraction
        throw;
    }
}

void TForm1::BerechneBruch()
{
    SetzeBeschriftung(ui->LabelPeriodenLen, fenstertext::PeriodenLaenge);
    SetzeBeschriftung(ui->LabelStringLen, fenstertext::StringLaenge);
    ui->EditDezApprox->clear();
    try {
        const std::string notation = Utf8(ui->EditDezDarst);
        const TBruch b = DeziZuBruch(notation);
        ZeigeErgebnis(ui->EditZaehler, Zahl(b.Zaehler));
        ZeigeErgebnis(ui->EditNenner, Zahl(b.Nenner));
        MerkeBruch(b, notation);
    } catch (const Exception& e) {
        if (!IstUmwandlungsmeldung(e)) {
            throw;  // for the standard error display
        }
        ZeigeMeldungsbox(QString::fromUtf8(e.what()));
    }
}

void TForm1::EditZaehlerKeyPress(QChar& taste)
{
    MitFehleranzeige([&] { PruefeZifferTaste(ui->EditZaehler, taste); });
}

void TForm1::EditNennerKeyPress(QChar& taste)
{
    MitFehleranzeige([&] { PruefeZifferTaste(ui->EditNenner, taste); });
}

void TForm1::EditDezDarstKeyPress(QChar& taste)
{
    MitFehleranzeige([&] { PruefeDeziTaste(taste); });
}

void TForm1::PruefeZifferTaste(QLineEdit* feld, QChar& taste)
{
    if (!IstIntegerZeichen(taste)) {
        taste = QChar();
        return;
    }
    // The whole text counts, whatever is selected.
    if (feld->text().toUtf8().size() >= MaxGetippteLaenge && taste.unicode() != Backspace) {
        taste = QChar();
    }
}

void TForm1::PruefeDeziTaste(QChar& taste)
{
    if (!IstDeziZeichen(taste)) {
        taste = QChar();
    }
}

bool TForm1::PruefeFeld(QLineEdit* feld, std::int64_t& wert, const std::function<QString()>& meldung)
{
    if (TextZuInt64(Utf8(feld), wert, FehlerPosition)) {
        return true;
    }
    FeldpruefungFehlgeschlagen(feld, meldung());
    return false;
}

bool TForm1::PruefeZaehler()
{
    return PruefeFeld(ui->EditZaehler, EingabeZaehler,
                      [this] { return fenstertext::FehlerImZaehler + FehlerStelle(ui->EditZaehler); });
}

bool TForm1::PruefeNenner()
{
    return PruefeFeld(ui->EditNenner, EingabeNenner, [this] {
        // Only an empty field leaves the value at 0: a failed conversion sets it to 1.
        return EingabeNenner == 0 ? QString::fromUtf8(MeldungNennerNull)
                                  : fenstertext::FehlerImNenner + FehlerStelle(ui->EditNenner);
    });
}

void TForm1::FeldpruefungFehlgeschlagen(QLineEdit* feld, const QString& meldung)
{
    // A click that moved the focus out of the field is not carried out once
    // the check sends the focus back.
    QWidget* ziel = QApplication::focusWidget();
    const bool mitMaus = QApplication::mouseButtons() != Qt::NoButton && ziel != feld;

    // While the message is shown and the focus goes back, the field the focus
    // comes from is not checked: two faulty fields must not send the focus
    // back and forth with a message each time.
    pruefungLaeuft_ = true;
    ZeigeMeldungsbox(meldung);
    feld->setFocus(Qt::OtherFocusReason);
    pruefungLaeuft_ = false;

    if (mitMaus && ziel != nullptr) {
        verworfenerKlick_ = ziel;
        // The press that moved the focus is delivered right after this
        // returns; a press that never comes must not cancel a later click.
        QTimer::singleShot(0, this, [this] { verworfenerKlick_ = nullptr; });
    }
}

void TForm1::FeldVerlassen(bool (TForm1::*pruefung)())
{
    if (!pruefungLaeuft_) {
        MitFehleranzeige([this, pruefung] { (this->*pruefung)(); });
    }
}

void TForm1::EditZaehlerExit()
{
    FeldVerlassen(&TForm1::PruefeZaehler);
}

void TForm1::EditNennerExit()
{
    FeldVerlassen(&TForm1::PruefeNenner);
}

void TForm1::BruchRichtungWaehlen()
{
    ui->RadioButtonBruchDarstellung->setChecked(true);
}

void TForm1::EditZaehlerClick()
{
    BruchRichtungWaehlen();
}

void TForm1::EditNennerClick()
{
    BruchRichtungWaehlen();
}

void TForm1::DeziRichtungWaehlen()
{
    ui->RadioButtonDeziDarstellung->setChecked(true);
}

void TForm1::EditDezDarstClick()
{
    DeziRichtungWaehlen();
}

// The note label reacts to nothing; the handler exists because the label is bound to one.
void TForm1::LabelHinweisClick() {}

void TForm1::MerkeBruch(TBruch bruch, std::optional<std::string> notation)
{
    letzterBruch_ = bruch;
    letzteNotation_ = std::move(notation);
    suche_ = std::exchange(laufendeSuche_, std::nullopt);
    if (erklaerung_ != nullptr && erklaerung_->isVisible()) {
        erklaerung_->Erklaere(letzterBruch_, suche_, letzteNotation_);
    }
}

void TForm1::StartwerteUebernehmen()
{
    // Read without touching the values the command writes.
    std::int64_t zaehler = 0;
    std::int64_t nenner = 0;
    std::int32_t position = 0;
    if (TextZuInt64(Utf8(ui->EditZaehler), zaehler, position) && TextZuInt64(Utf8(ui->EditNenner), nenner, position) &&
        nenner != 0) {
        MerkeBruch(TBruch{zaehler, nenner});
    }
}

void TForm1::ErklaerungZeigen()
{
    MitFehleranzeige([this] {
        if (erklaerung_ == nullptr) {
            erklaerung_ = new TErklaerungsfenster(this);
            // Beside the main window, once: a place the user chose stays.
            const QSize rahmen = frameGeometry().size() - size();
            const QRect platz = ErklaerungsPlatz(frameGeometry(), Ergebnisbereich(), erklaerung_->size() + rahmen,
                                                 TErklaerungsfenster::MindestGroesse + rahmen,
                                                 screen()->availableGeometry());
            erklaerung_->resize(platz.size() - rahmen);
            erklaerung_->move(platz.topLeft());
        }
        erklaerung_->Erklaere(letzterBruch_, suche_, letzteNotation_);
        erklaerung_->show();
        erklaerung_->raise();
        erklaerung_->activateWindow();
    });
}

QRect TForm1::Ergebnisbereich() const
{
    const QList<QWidget*> kinder = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    const QRect bereich =
        std::accumulate(kinder.begin(), kinder.end(), QRect(), [this](const QRect& bisher, const QWidget* kind) {
            const bool oben = kind == ui->LabelUeberschrift || kind == ui->LabelHinweis;
            return kind->isWindow() || oben ? bisher : bisher | kind->geometry();
        });
    return {mapToGlobal(bereich.topLeft()), bereich.size()};
}

void TForm1::BruchZuZiffern(const QString& text, TLesart lesart)
{
    const std::string ziffern = text.toStdString();
    TBruch bruch;
    TErklaerungsZeile suche;
    try {
        bruch = EinfachsterBruch(ziffern, lesart);
        suche = ErklaereSuche(ziffern, lesart, bruch);
    } catch (const EIntOverflow&) {
        ZeigeMeldungsbox(fenstertext::KeinBruchPasst);
        return;
    } catch (const Exception& e) {
        ZeigeMeldungsbox(QString::fromUtf8(e.what()));
        return;
    }
    ZeigeErgebnis(ui->EditZaehler, FeldZahl(bruch.Zaehler));
    ZeigeErgebnis(ui->EditNenner, FeldZahl(bruch.Nenner));
    BruchRichtungWaehlen();
    laufendeSuche_ = suche;
    BitBtnBerechneClick();
    laufendeSuche_.reset();
}

void TForm1::BruchZuZiffernEintrag(QMenu* menue, const QString& name, const QLineEdit* feld, TLesart lesart)
{
    QAction* eintrag = menue->addAction(name);
    const QString text = feld->text();
    if (text.isEmpty()) {
        Sperre(eintrag, fenstertext::FeldLeer);
    }
    connect(eintrag, &QAction::triggered, this, [this, text, lesart] { BruchZuZiffern(text, lesart); });
}

void TForm1::DezApproxMenue(const QPoint& wo)
{
    QMenu* menue = ui->EditDezApprox->createStandardContextMenu();
    menue->setToolTipsVisible(true);
    menue->addSeparator();
    BruchZuZiffernEintrag(menue, fenstertext::BruchZuDiesenZiffern, ui->EditDezApprox, TLesart::Abgeschnitten);
    ZeigeKontextmenue(dezApproxMenue_, menue, ui->EditDezApprox->mapToGlobal(wo));
}

void TForm1::DezDarstMenueErgaenzen(QMenu* menue)
{
    MitFehleranzeige([&] { ergebnisMenue_->Ergaenze(menue, letzterBruch_); });
    BruchZuZiffernEintrag(menue, fenstertext::EinfachsterBruchGerundet, ui->EditDezDarst, TLesart::Gerundet);
    menue->addSeparator();
    connect(menue->addAction(fenstertext::ErklaerungMenue), &QAction::triggered, this, &TForm1::ErklaerungZeigen);
}

void TForm1::RichtungGewechselt()
{
    // Only the checked direction button is a tab stop.
    for (QRadioButton* knopf : {ui->RadioButtonBruchDarstellung, ui->RadioButtonDeziDarstellung}) {
        knopf->setFocusPolicy(knopf->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void TForm1::keyPressEvent(QKeyEvent* ereignis)
{
    switch (ereignis->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The default button: clicked where the focus is, which stays there.
        ui->BitBtnBerechne->click();
        ereignis->accept();
        return;
    case Qt::Key_Escape:
        ereignis->accept();  // does nothing, and never closes the window
        return;
    case Qt::Key_F1:
        // Like Enter, from whichever control has the focus.
        ErklaerungZeigen();
        ereignis->accept();
        return;
    case Qt::Key_F10:
        if (ereignis->modifiers() == Qt::ShiftModifier) {
            KontextmenueDesFokus();
            ereignis->accept();
            return;
        }
        QWidget::keyPressEvent(ereignis);
        return;
    default:
        QWidget::keyPressEvent(ereignis);
    }
}

void TForm1::KontextmenueDesFokus()
{
    // Where the Menu key opens it: at the text cursor.
    QWidget* feld = QApplication::focusWidget();
    if (feld == nullptr || feld->window() != this) {
        return;
    }
    const QPoint wo = feld->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent menue(QContextMenuEvent::Keyboard, wo, feld->mapToGlobal(wo));
    QApplication::sendEvent(feld, &menue);
}

bool TForm1::eventFilter(QObject* objekt, QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (objekt == verworfenerKlick_) {
            verworfenerKlick_ = nullptr;
            verworfeneFreigabe_ = static_cast<QWidget*>(objekt);
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (objekt == verworfeneFreigabe_) {
            verworfeneFreigabe_ = nullptr;
            return true;
        }
        if (objekt == ui->LabelHinweis) {
            LabelHinweisClick();
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

}  // namespace quotiva
