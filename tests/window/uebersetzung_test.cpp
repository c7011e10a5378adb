// Qt's own texts in German once the program loads Qt's German translation,
// whatever the system's locale.

#include <gtest/gtest.h>

#include <QContextMenuEvent>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>

#include "form1fixture.h"
#include "window/uebersetzung.h"

namespace {

// Keeps the installed translator in a member so that TearDown can take it out of the application
// again and delete it; otherwise the German texts would carry over into later tests of the same
// process.
class UebersetzungTest : public Form1Test {
protected:
    void TearDown() override
    {
        // Still null when the test installed nothing or the installation returned null; TearDown
        // also runs after a failed ASSERT.
        if (uebersetzung != nullptr) {
            QCoreApplication::removeTranslator(uebersetzung);
            delete uebersetzung;
        }
        Form1Test::TearDown();
    }

    QTranslator* uebersetzung = nullptr;
};

TEST_F(UebersetzungTest, TheStandardEntriesAndDialogsSpeakGerman)
{
    // With an English default locale, German texts cannot come from the machine's own settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    uebersetzung = quotiva::InstalliereQtUebersetzung();
    ASSERT_NE(uebersetzung, nullptr) << "qtbase_de missing (package qt6-translations-l10n)";

    for (QLineEdit* feld : {dezDarst(), dezApprox()}) {
        SCOPED_TRACE(feld->objectName().toStdString());
        feld->setFocus();
        feld->selectAll();
        QContextMenuEvent ereignis(QContextMenuEvent::Mouse, QPoint(5, 5), feld->mapToGlobal(QPoint(5, 5)));
        // sendEvent delivers synchronously, so the menu can be looked up as the active popup right
        // afterwards.
        QApplication::sendEvent(feld, &ereignis);
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menue, nullptr);
        QStringList texte;
        for (const QAction* a : menue->actions()) {
            // Drops the mnemonic mark and the shortcut after the tab: "&Copy\tCtrl+C" becomes
            // "Copy".
            texte << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        }
        EXPECT_TRUE(texte.contains("Kopieren")) << texte.join(" | ").toStdString();
        EXPECT_TRUE(texte.contains("Alles auswählen")) << texte.join(" | ").toStdString();
        EXPECT_FALSE(texte.contains("Copy")) << texte.join(" | ").toStdString();
        // Closed so that the next field's lookup cannot find this menu.
        menue->close();
    }

    // The toolkit's own file dialog, as the save uses it where the desktop has none.
    QFileDialog dialog(form.get());
    // Only the widget-based dialog has QPushButton children to search; AcceptSave below labels its
    // accept button for saving instead of opening.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList knoepfe;
    for (const QPushButton* k : dialog.findChildren<QPushButton*>()) {
        knoepfe << k->text().remove(QLatin1Char('&'));
    }
    EXPECT_TRUE(knoepfe.contains("Speichern")) << knoepfe.join(" | ").toStdString();
    EXPECT_TRUE(knoepfe.contains("Abbrechen")) << knoepfe.join(" | ").toStdString();
    QLocale::setDefault(QLocale::system());
}

}  // namespace
