#pragma once

// The window with a field's context menu opened as a right click opens it;
// a menu still open when a test ends is closed before the window goes.

#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>

#include "form1fixture.h"

class KontextmenueTest : public Form1Test {
protected:
    QMenu* Menue(QLineEdit* feld)
    {
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, QPoint(5, 5), feld->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(feld, &ereignis);
        offen = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return offen;
    }

    void TearDown() override
    {
        if (offen != nullptr) {
            offen->close();
        }
        Form1Test::TearDown();
    }

    QPointer<QMenu> offen;
};
