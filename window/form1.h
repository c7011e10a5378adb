#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/zahlen/bruch.h"
#include "core/lesen/einfachsterbruch.h"
#include "core/erklaerungen/erklaerung.h"

class QLineEdit;
class QMenu;

namespace Ui {
class Form1;
}

namespace quotiva {

class TErgebnisMenue;
class TErklaerungsfenster;

// The program's one window: numerator and denominator, the exact decimal
// notation with its lengths, the approximation, the direction selector and
// the compute button, with the handlers bound to them.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The conversion command behind the compute button.
    void BitBtnBerechneClick();

    // Key filters: setting `taste` to the null character discards it.
    void EditZaehlerKeyPress(QChar& taste);
    void EditNennerKeyPress(QChar& taste);
    void EditDezDarstKeyPress(QChar& taste);
    void PruefeZifferTaste(QLineEdit* feld, QChar& taste);
    void PruefeDeziTaste(QChar& taste);

    // Field checks when the focus leaves a field for another control.
    void EditZaehlerExit();
    void EditNennerExit();

    // A click into a field selects the direction it belongs to.
    void EditZaehlerClick();
    void EditNennerClick();
    void EditDezDarstClick();
    void LabelHinweisClick();

    // Beside the design: the explanation of the last computed fraction (F1,
    // or the decimal field's context menu).
    void ErklaerungZeigen();

    // The part of the window, on the screen, that the explanation must leave
    // visible: every control but the two lines of text at the top.
    QRect Ergebnisbereich() const;

    // The fraction the window shows at start counts as the last computed one
    // (the program calls this once its window is built).
    void StartwerteUebernehmen();

    // Beside the design: the simplest fraction that the digits `text` stand
    // for (EinfachsterBruch), written into numerator and denominator and
    // computed as after Enter, with the search told first in the
    // explanation. Errors in the message box; the fields stay as they were.
    void BruchZuZiffern(const QString& text, TLesart lesart);

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void BerechneDezimal();
    void BerechneBruch();
    bool PruefeZaehler();
    bool PruefeNenner();
    bool PruefeFeld(QLineEdit* feld, std::int64_t& wert, const std::function<QString()>& meldung);
    void FeldVerlassen(bool (TForm1::*pruefung)());
    void FeldpruefungFehlgeschlagen(QLineEdit* feld, const QString& meldung);
    void BruchRichtungWaehlen();
    // `notation`: the text a fraction was read from in the decimal direction.
    void MerkeBruch(TBruch bruch, std::optional<std::string> notation = std::nullopt);
    void DezDarstMenueErgaenzen(QMenu* menue);
    // The menu entry `name` that takes the field's digits to BruchZuZiffern;
    // disabled while the field is empty.
    void BruchZuZiffernEintrag(QMenu* menue, const QString& name, const QLineEdit* feld, TLesart lesart);
    void DezApproxMenue(const QPoint& wo);
    void DeziRichtungWaehlen();
    // Shift+F10: the context menu of the control with the focus, as the Menu key opens it.
    void KontextmenueDesFokus();
    void RichtungGewechselt();

    std::unique_ptr<Ui::Form1> ui;
    bool pruefungLaeuft_ = false;
    QPointer<QWidget> verworfenerKlick_;
    QPointer<QWidget> verworfeneFreigabe_;
    // The fraction of the last successful computation, in either direction.
    std::optional<TBruch> letzterBruch_;
    std::optional<std::string> letzteNotation_;
    QPointer<TErklaerungsfenster> erklaerung_;
    TErgebnisMenue* ergebnisMenue_ = nullptr;
    QPointer<QMenu> dezApproxMenue_;
    // The search behind the computation under way, and behind the last one.
    std::optional<TErklaerungsZeile> laufendeSuche_;
    std::optional<TErklaerungsZeile> suche_;
};

}  // namespace quotiva
