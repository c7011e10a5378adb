#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class QLineEdit;

namespace Ui {
class Form1;
}

namespace quotiva {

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

    // Key filters: setting `key` to the null character discards it.
    void EditZaehlerKeyPress(QChar& key);
    void EditNennerKeyPress(QChar& key);
    void EditDezDarstKeyPress(QChar& key);
    void PruefeZifferTaste(QLineEdit* feld, QChar& key);
    void PruefeDeziTaste(QChar& key);

    // Field checks when the focus leaves a field for another control.
    void EditZaehlerExit();
    void EditNennerExit();

    // A click into a field selects the direction it belongs to.
    void EditZaehlerClick();
    void EditNennerClick();
    void EditDezDarstClick();
    void LabelHinweisClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void BerechneDezimal();
    void BerechneBruch();
    bool PruefeZaehler();
    bool PruefeNenner();
    void FeldpruefungFehlgeschlagen(QLineEdit* feld, const QString& meldung);
    void RichtungGewechselt();

    std::unique_ptr<Ui::Form1> ui;
    bool pruefungLaeuft_ = false;
    QPointer<QWidget> verworfenerKlick_;
    QPointer<QWidget> verworfeneFreigabe_;
};

}  // namespace quotiva
