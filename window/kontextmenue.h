#pragma once

#include <QPoint>
#include <QPointer>

class QAction;
class QMenu;
class QString;

namespace quotiva {

// Shows `menue` as a context menu at the global position `wo` and keeps it
// until the next one shown through the same `letztes`, which it deletes.
// An entry may run a dialog's event loop from inside the menu's own
// activation (the file dialog, a save's progress, a message box): a menu
// deleted on close would be freed in that loop and touched again when the
// entry returns.
void ZeigeKontextmenue(QPointer<QMenu>& letztes, QMenu* menue, const QPoint& wo);

// Disables an entry that cannot act, with the reason as its tooltip, shown
// in every menu the entry stands in, submenus too. Call it once the entry
// is in its menu.
void Sperre(QAction* eintrag, const QString& grund);

}  // namespace quotiva
