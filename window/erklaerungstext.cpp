/*
 * Rebuilds the selection as plain text one character at a time, because the overline exists only
 * in each character's format and not in its text.
 */
#include "window/erklaerungstext.h"

#include <QMimeData>
#include <QTextCursor>

namespace quotiva {

QString TErklaerungsText::AuswahlText() const
{
    const QTextCursor auswahl = textCursor();
    QTextCursor zeichen(document());
    QString text;
    for (int i = auswahl.selectionStart(); i < auswahl.selectionEnd(); ++i) {
        zeichen.setPosition(i);
        // charFormat() describes the character before the cursor's position, so the cursor must
        // end at i + 1.
        zeichen.setPosition(i + 1, QTextCursor::KeepAnchor);
        const QString z = zeichen.selectedText();
        // Paragraphs and lines end as a plain text ends them.
        text += z == QChar(QChar::ParagraphSeparator) || z == QChar(QChar::LineSeparator) ? QStringLiteral("\n") : z;
        if (zeichen.charFormat().fontOverline()) {
            text += QChar(0x0305);
        }
    }
    return text;
}

QMimeData* TErklaerungsText::createMimeDataFromSelection() const
{
    QMimeData* daten = QTextBrowser::createMimeDataFromSelection();
    // Replaces the plain text alone; other formats from the base class stay.
    daten->setText(AuswahlText());
    return daten;
}

}  // namespace quotiva
