/*
 * Names the program after its executable, cutting only the last suffix: "a.b.exe" gives "a.b".
 */
#include "window/programmname.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quotiva {

QString Programmname()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

}  // namespace quotiva
