#pragma once

#include <QTextBrowser>

class QMimeData;

namespace quotiva {

// The explanation's text. Its digits drawn overlined are copied as the
// overline form writes them, each followed by U+0305, so that a copy keeps
// the period that the drawing marks.
class TErklaerungsText : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // The selection as plain text, the overlined characters marked.
    QString AuswahlText() const;

protected:
    QMimeData* createMimeDataFromSelection() const override;
};

}  // namespace quotiva
