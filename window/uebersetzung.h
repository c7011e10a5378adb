#pragma once

class QTranslator;

namespace quotiva {

// Qt's own texts (the standard context-menu entries, the file dialog, its
// questions, the progress dialog's button) in German, whatever the system's
// locale: the window is German. Loads Qt's German translation from Qt's
// translations folder and installs it; returns it, or null where it is
// missing (the texts then stay English).
QTranslator* InstalliereQtUebersetzung();

}  // namespace quotiva
