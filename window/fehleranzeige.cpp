/*
 * Shows an exception's message in a modal box and, depending on the button clicked, returns to the
 * caller or ends the process.
 */
#include "window/fehleranzeige.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdlib>

#include "window/fenstertexte.h"
#include "window/meldungsbox.h"
#include "window/programmname.h"

namespace quotiva {

QString FehleranzeigeText(const QString& meldung)
{
    QString text = meldung;
    // A message already ending in a full stop keeps just that one.
    if (!text.endsWith(QLatin1Char('.'))) {
        text += QLatin1Char('.');
    }
    return text + QStringLiteral("\n\n") + fenstertext::FehlerOkZeile + QLatin1Char('\n') + fenstertext::FehlerAbortZeile;
}

void ZeigeFehleranzeige(const std::exception& fehler)
{
    QMessageBox box(QMessageBox::Critical, Programmname(), FehleranzeigeText(QString::fromUtf8(fehler.what())),
                    QMessageBox::Ok | QMessageBox::Abort, QApplication::activeWindow());
    ZeigeModal(box);
    if (box.clickedButton() == box.button(QMessageBox::Abort)) {
        // Ends without running destructors or atexit handlers, so nothing gets cleaned up here.
        std::_Exit(0);
    }
}

}  // namespace quotiva
