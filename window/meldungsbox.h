#pragma once

#include <QString>

class QMessageBox;

namespace quotiva {

// Shows `box` modally with its text as it stands and OK as the default and
// the escape button, then gives the focus back to the control that had it.
void ZeigeModal(QMessageBox& box);

// The program's message box: modal, titled with the program's name, no icon,
// the text as it stands and one OK button (Enter, Escape and the close box
// dismiss it too). The focus returns where it was.
void ZeigeMeldungsbox(const QString& text);

// Routes the core's own messages into the message box.
void InstalliereMeldungsbox();

}  // namespace quotiva
