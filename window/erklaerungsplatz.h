#pragma once

#include <QRect>
#include <QSize>

namespace quotiva {

// Where a window of the frame size `groesse` goes beside the main window's
// frame `haupt` on the screen's available area `schirm`, as a frame
// rectangle: to the right of it, else to the left, below or above, wherever
// it fits whole without covering the main window; else on the side with the
// most room, made smaller down to `mindestens`; where not even that fits,
// whole on the screen where it covers the least of the main window.
QRect ErklaerungsPlatz(const QRect& haupt, const QSize& groesse, const QSize& mindestens, const QRect& schirm);

}  // namespace quotiva
