#pragma once

#include <QLineEdit>

namespace quotiva {

// A one-line edit with the events the window's handlers bind to: a key press
// that hands the typed character over by reference (set to the null
// character, the key is discarded), a click, and leaving the field for
// another control of the same window.
class Eingabefeld : public QLineEdit {
    Q_OBJECT

public:
    explicit Eingabefeld(QWidget* parent = nullptr);

signals:
    void tastendruck(QChar& taste);
    void klick();
    void verlassen();

protected:
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    void fokusGewechselt(QWidget* alt, QWidget* neu);

    bool gedrueckt_ = false;
};

}  // namespace quotiva
