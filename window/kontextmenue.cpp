/*
 * Shows context menus that outlive their closing, and disables entries with a visible reason.
 */
#include "window/kontextmenue.h"

#include <QAction>
#include <QMenu>

namespace quotiva {

void ZeigeKontextmenue(QPointer<QMenu>& letztes, QMenu* menue, const QPoint& wo)
{
    // Null if that menu is already destroyed, for instance with its parent, so nothing is deleted
    // twice.
    delete letztes;
    letztes = menue;
    menue->popup(wo);
}

void Sperre(QAction* eintrag, const QString& grund)
{
    eintrag->setEnabled(false);
    eintrag->setToolTip(grund);
    // Menus show no tooltips unless told, submenus too.
    for (QObject* ort : eintrag->associatedObjects()) {
        if (auto* menue = qobject_cast<QMenu*>(ort)) {
            menue->setToolTipsVisible(true);
        }
    }
}

}  // namespace quotiva
