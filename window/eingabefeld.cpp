#include "window/eingabefeld.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

#include "window/kontextmenue.h"

namespace quotiva {
namespace {

// The character a key types, as the keyboard delivers it: control keys as
// their control characters (Ctrl+C is 3, Ctrl+V is 22), Backspace 8. Keys
// that type nothing (arrows, Home, End, Delete) give an empty text and pass
// unfiltered.
QString GetippterText(const QKeyEvent& ereignis)
{
    const int taste = ereignis.key();
    if ((ereignis.modifiers() & Qt::ControlModifier) != 0 && taste >= Qt::Key_A && taste <= Qt::Key_Z) {
        return QString(QChar(taste - Qt::Key_A + 1));
    }
    switch (taste) {
    case Qt::Key_Backspace: return QString(QChar(8));
    case Qt::Key_Delete: return {};
    default: break;
    }
    QString text = ereignis.text();
    if (text.size() == 1 && text.at(0).unicode() == 127) {
        return {};  // some keyboards send Delete as DEL
    }
    return text;
}

}  // namespace

Eingabefeld::Eingabefeld(QWidget* parent) : QLineEdit(parent)
{
    // Composed input would bypass the key press and so the character check.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(qApp, &QApplication::focusChanged, this, &Eingabefeld::fokusGewechselt);
}

void Eingabefeld::keyPressEvent(QKeyEvent* ereignis)
{
    // Enter and Escape belong to the window (the default button, and
    // nothing); as on a platform where the default button reacts to the key
    // going down, they reach it before any character filter and are never
    // inserted.
    if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter || ereignis->key() == Qt::Key_Escape) {
        ereignis->ignore();
        return;
    }
    const QString text = GetippterText(*ereignis);
    if (text.isEmpty()) {
        QLineEdit::keyPressEvent(ereignis);
        return;
    }
    for (const QChar zeichen : text) {
        QChar taste = zeichen;
        emit tastendruck(taste);
        if (taste.isNull()) {
            ereignis->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(ereignis);
}

void Eingabefeld::mousePressEvent(QMouseEvent* ereignis)
{
    gedrueckt_ = ereignis->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(ereignis);
}

void Eingabefeld::mouseReleaseEvent(QMouseEvent* ereignis)
{
    const bool geklickt = gedrueckt_ && ereignis->button() == Qt::LeftButton && rect().contains(ereignis->position().toPoint());
    gedrueckt_ = false;
    QLineEdit::mouseReleaseEvent(ereignis);
    if (geklickt) {
        emit klick();
    }
}

QMenu* Eingabefeld::Kontextmenue()
{
    QMenu* menue = createStandardContextMenu();
    // The standard entries name their shortcut after a tab; here the key
    // filter discards those keys, so the menu does not offer them.
    for (QAction* eintrag : menue->actions()) {
        const QString text = eintrag->text();
        const qsizetype tab = text.indexOf(QLatin1Char('\t'));
        if (tab >= 0) {
            eintrag->setText(text.left(tab));
        }
        eintrag->setShortcut(QKeySequence());
    }
    emit kontextmenue(menue);
    return menue;
}

void Eingabefeld::contextMenuEvent(QContextMenuEvent* ereignis)
{
    ZeigeKontextmenue(letztesMenue_, Kontextmenue(), ereignis->globalPos());
}

void Eingabefeld::fokusGewechselt(QWidget* alt, QWidget* neu)
{
    // Only another control of this window counts: a message box or another
    // application taking the focus is not leaving the field.
    if (alt == this && neu != nullptr && neu != this && neu->window() == window()) {
        emit verlassen();
    }
}

}  // namespace quotiva
