/*
 * Runs modal message boxes that hand the focus back, and registers them as the display for
 * messages from the core.
 */
#include "window/meldungsbox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

#include "core/zahlen/meldungsanzeige.h"
#include "window/programmname.h"

namespace quotiva {

void ZeigeModal(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // exec() runs a nested event loop in which this control may be destroyed; the pointer then
    // turns null and the focus step is skipped.
    const QPointer<QWidget> fokus = QApplication::focusWidget();
    box.exec();
    if (fokus != nullptr) {
        fokus->activateWindow();
        fokus->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void ZeigeMeldungsbox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, Programmname(), text, QMessageBox::Ok, QApplication::activeWindow());
    ZeigeModal(box);
}

void InstalliereMeldungsbox()
{
    SetzeMeldungsanzeige([](const std::string& meldung) { ZeigeMeldungsbox(QString::fromStdString(meldung)); });
}

}  // namespace quotiva
