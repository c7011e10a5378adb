#pragma once

#include <QString>

#include <exception>
#include <utility>

namespace quotiva {

// The text of the standard error display: the message, ended with a full
// stop, an empty line, and the two lines that explain the buttons.
QString FehleranzeigeText(const QString& meldung);

// The standard error display for an error that left a handler: a modal box
// with the error icon, OK (default, also Escape and the close box) returns to
// the window as the error left it, Abort ends the program at once with exit
// code 0. The error's type is never shown.
void ZeigeFehleranzeige(const std::exception& fehler);

// Runs a handler's body so that no error crosses into Qt: what escapes it is
// shown by the standard error display.
template <class Rumpf>
void MitFehleranzeige(Rumpf&& rumpf)
{
    try {
        std::forward<Rumpf>(rumpf)();
    } catch (const std::exception& fehler) {
        ZeigeFehleranzeige(fehler);
    }
}

}  // namespace quotiva
