#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quotiva {

// Where a window of the frame size `groesse` goes beside the main window's
// frame `haupt` on the screen's available area `schirm`: to the right of it,
// else to the left, below or above, wherever it fits whole without covering
// the main window; where none does, the place on the screen that covers the
// least of it.
QPoint ErklaerungsPlatz(const QRect& haupt, const QSize& groesse, const QRect& schirm);

}  // namespace quotiva
