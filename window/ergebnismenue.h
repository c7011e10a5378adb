#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include "core/perioden/periodenanalyse.h"
#include "core/zahlen/bruch.h"

class QLineEdit;
class QMenu;
class QWidget;

namespace quotiva {

// The decimal field's context-menu entries beside the design: the last
// computed fraction copied in another notation with its whole period, its
// whole expansion saved to a file, and a notation of another form pasted
// into the field.
class TErgebnisMenue : public QObject {
    Q_OBJECT

public:
    TErgebnisMenue(QWidget* fenster, QLineEdit* dezDarst);

    // Adds the entries for `bruch` (nothing computed yet when empty).
    void Ergaenze(QMenu* menue, std::optional<TBruch> bruch);

    // Asks where to save; an empty answer cancels. The default is the
    // toolkit's file dialog.
    std::function<QString(const QString& vorschlag)> Dateiwahl;

    // How long saving may take before its progress is shown, in ms.
    int FortschrittNachMs = 500;

    // Asks for a base; nothing cancels. One outside 2 to 36 gets a message
    // and is asked for again. The default is the toolkit's number dialog.
    std::function<std::optional<int>()> Basiswahl;

private:
    void Kopiere(const TPeriodenAnalyse& analyse, int form);
    void KopiereInBasis(TBruch bruch, int basis);
    // `bruch` as the user gave it names the file; `analyse` is its analysis.
    void Speichere(TBruch bruch, const TPeriodenAnalyse& analyse);
    void FuegeEin();

    QWidget* fenster_;
    QLineEdit* dezDarst_;
};

}  // namespace quotiva
