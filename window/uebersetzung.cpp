/*
 * Creates the translator as a child of the application object, which must therefore exist before
 * the call and later deletes the translator.
 */
#include "window/uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace quotiva {

QTranslator* InstalliereQtUebersetzung()
{
    auto* uebersetzung = new QTranslator(QCoreApplication::instance());
    if (!uebersetzung->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzung;
        return nullptr;
    }
    QCoreApplication::installTranslator(uebersetzung);
    return uebersetzung;
}

}  // namespace quotiva
