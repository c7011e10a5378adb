#include "window/kontextmenue.h"

#include <QAction>
#include <QMenu>

namespace quotiva {

void ZeigeKontextmenue(QPointer<QMenu>& letztes, QMenu* menue, const QPoint& wo)
{
    delete letztes;
    letztes = menue;
    menue->popup(wo);
}

void Sperre(QAction* eintrag, const QString& grund)
{
    eintrag->setEnabled(false);
    eintrag->setToolTip(grund);
}

}  // namespace quotiva
