#pragma once

#include <QString>

// Every text the window itself shows; the core's messages are in core/fehlerfaelle.h.
namespace quotiva::fenstertext {

inline const QString VorperiodenLaenge = QStringLiteral("VorperiodenLänge = ");
inline const QString PeriodenLaenge = QStringLiteral("PeriodenLänge = ");
inline const QString StringLaenge = QStringLiteral("StringLänge = ");

inline const QString FehlerImZaehler = QStringLiteral("Fehler im Zähler an Position ");
inline const QString FehlerImNenner = QStringLiteral("Fehler im Nenner an Position ");

// The explanation window: its title before the program's name, its text
// before the first computation, and the context menu's entry that opens it.
inline const QString ErklaerungTitel = QStringLiteral("Erklärung – ");
inline const QString ErklaerungOhneBerechnung =
    QStringLiteral("Noch nichts berechnet: die Erklärung folgt der ersten Umwandlung.");
inline const QString ErklaerungMenue = QStringLiteral("Erklärung…");

// The two lines the standard error display adds below every message.
inline const QString FehlerOkZeile = QStringLiteral("Press OK to ignore and risk data corruption.");
inline const QString FehlerAbortZeile = QStringLiteral("Press Abort to kill the program.");

}  // namespace quotiva::fenstertext
