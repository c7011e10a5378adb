#pragma once

#include <QDialog>

#include <cstddef>
#include <optional>
#include <string>

#include "core/zahlen/bruch.h"
#include "core/erklaerungen/erklaerung.h"

class QLabel;
class QLineEdit;

namespace quotiva {

class TErklaerungsText;
class TRestekreisBild;

// A window beside the main one that explains a fraction's pre-period and
// period in a few German lines. Its text can be selected and copied; Escape
// closes it. It does not block the main window, and does not stay above it.
class TErklaerungsfenster : public QDialog {
    Q_OBJECT

public:
    explicit TErklaerungsfenster(QWidget* parent = nullptr);

    // Explains `bruch`, or says that nothing has been computed yet; a line
    // `vorweg` (how the fraction was found) comes first. Below, the
    // "Rechenweg" as a pupil writes it: the equation method for a fraction
    // read from `notation`, else the written division of `bruch` as typed.
    void Erklaere(std::optional<TBruch> bruch, const std::optional<TErklaerungsZeile>& vorweg = std::nullopt,
                  const std::optional<std::string>& notation = std::nullopt);

    // The smallest size it is made to fit beside the main window; half of it
    // where it must leave only the fields and results of the main window free.
    static constexpr QSize MindestGroesse{480, 200};

    // Steps of the written division shown at most.
    static constexpr std::size_t MaxSchritte = 60;

    // The text as shown, without formatting.
    QString Text() const;

    // The text itself, whose copies mark the overlined period.
    TErklaerungsText* TextFeld() const { return text_; }

    // The field "Ziffer an Stelle" and what it shows.
    QLineEdit* StelleFeld() const { return stelle_; }
    QString ZifferText() const;

    // The remainder cycle beside the text.
    TRestekreisBild* Bild() const { return bild_; }

private:
    void ZeigeZiffer();

    TErklaerungsText* text_;
    QLineEdit* stelle_;
    QLabel* ziffer_;
    TRestekreisBild* bild_;
    std::optional<TBruch> bruch_;
};

}  // namespace quotiva
