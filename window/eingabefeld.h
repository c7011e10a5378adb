#pragma once

#include <QLineEdit>
#include <QPointer>

class QMenu;

namespace quotiva {

// A one-line edit with the events the window's handlers bind to: a key press
// that hands the typed character over by reference (set to the null
// character, the key is discarded), a click, and leaving the field for
// another control of the same window. Its context menu shows no shortcuts,
// since the key filter discards them here.
class Eingabefeld : public QLineEdit {
    Q_OBJECT

public:
    explicit Eingabefeld(QWidget* parent = nullptr);

    // The context menu as it opens: the standard entries without their
    // shortcuts. The caller owns it.
    QMenu* Kontextmenue();

signals:
    void tastendruck(QChar& taste);
    void klick();
    void verlassen();
    // The context menu is about to open; entries may be added to it.
    void kontextmenue(QMenu* menue);

protected:
    void contextMenuEvent(QContextMenuEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;

private:
    void fokusGewechselt(QWidget* alt, QWidget* neu);

    bool gedrueckt_ = false;
    // The context menu shown last; a child of the field.
    QPointer<QMenu> letztesMenue_;
};

}  // namespace quotiva
