#pragma once

#include <QDialog>

#include <optional>

#include "core/bruch.h"
#include "core/erklaerung.h"

class QTextBrowser;

namespace quotiva {

// A window beside the main one that explains a fraction's pre-period and
// period in a few German lines. Its text can be selected and copied; Escape
// closes it. It does not block the main window.
class TErklaerungsfenster : public QDialog {
    Q_OBJECT

public:
    explicit TErklaerungsfenster(QWidget* parent = nullptr);

    // Explains `bruch`, or says that nothing has been computed yet; a line
    // `vorweg` (how the fraction was found) comes first.
    void Erklaere(std::optional<TBruch> bruch, const std::optional<TErklaerungsZeile>& vorweg = std::nullopt);

    // The text as shown, without formatting.
    QString Text() const;

private:
    QTextBrowser* text_;
};

}  // namespace quotiva
