#pragma once

#include <QRect>
#include <QSize>

namespace quotiva {

// Where a window of the frame size `groesse` goes beside the main window's
// frame `haupt` on the screen's available area `schirm`, as a frame
// rectangle: to the right of it, else to the left, below or above, wherever
// it fits whole without covering the main window; else on the side with the
// most room, made smaller down to `mindestens`. Where the main window leaves
// no such room, the same beside `sichtbar`, the part of the main window that
// must stay visible (its fields and results), covering only the rest of it;
// there made smaller down to half of `mindestens` if need be. Where not even
// that fits, whole on the screen where it covers the least of `sichtbar`.
QRect ErklaerungsPlatz(const QRect& haupt, const QRect& sichtbar, const QSize& groesse, const QSize& mindestens,
                       const QRect& schirm);

}  // namespace quotiva
