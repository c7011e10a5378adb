#pragma once

#include <QString>

#include "core/zahlen/pruefebasis.h"

// Every text the window itself shows; the core's messages are in core/zahlen/fehlerfaelle.h.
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
// Its field for any digit of the expansion.
inline const QString ZifferAnStelle = QStringLiteral("Ziffer an Stelle");
inline const QString ZifferIst = QStringLiteral("ist %1");
inline const QString StelleNull = QStringLiteral("die Stellen zählen ab 1, der ersten nach dem Komma");
inline const QString StelleZuGross = QStringLiteral("höchstens 18446744073709551615");
// Its second part: the way a pupil gets there.
inline const QString Rechenweg = QStringLiteral("Rechenweg");
inline const QString SchriftlicheDivision = QStringLiteral("Schriftliche Division:");
inline const QString Gleichungsmethode = QStringLiteral("Gleichungsmethode:");
inline const QString KeineSchriftlicheDivision = QStringLiteral("Keine schriftliche Division: ");
inline const QString KeinRestekreis = QStringLiteral("Kein Restekreis: ");

// The decimal field's entries for other notations and the whole expansion.
inline const QString KopierenAls = QStringLiteral("Kopieren als");
inline const QString FormPKomma = QStringLiteral("p-Schreibweise mit Komma (0,1p6)");
inline const QString FormPPunkt = QStringLiteral("p-Schreibweise mit Punkt (0.1p6)");
inline const QString FormKlammernKomma = QStringLiteral("Klammern mit Komma (0,1(6))");
inline const QString FormKlammernPunkt = QStringLiteral("Klammern mit Punkt (0.1(6))");
inline const QString FormUeberstrichKomma = QStringLiteral("Überstrich mit Komma (0,16\u0305)");
inline const QString FormUeberstrichPunkt = QStringLiteral("Überstrich mit Punkt (0.16\u0305)");
inline const QString FormLaTeXKomma = QStringLiteral("LaTeX mit Komma (0{,}1\\overline{6})");
inline const QString FormLaTeXPunkt = QStringLiteral("LaTeX mit Punkt (0.1\\overline{6})");
inline const QString KopierenInBasis = QStringLiteral("Kopieren in anderer Basis");
inline const QString Binaer = QStringLiteral("Binär (Basis 2)");
inline const QString Oktal = QStringLiteral("Oktal (Basis 8)");
inline const QString Hexadezimal = QStringLiteral("Hexadezimal (Basis 16)");
inline const QString AndereBasis = QStringLiteral("Andere Basis…");
inline const QString AndereBasisTitel = QStringLiteral("Kopieren in anderer Basis");
inline const QString AndereBasisFrage =
    QStringLiteral("Basis (%1 bis %2):").arg(quotiva::MinBasis).arg(quotiva::MaxBasis);
// %1: the base asked for.
inline const QString BasisAusserhalb = QStringLiteral("Die Basis %1 gibt es nicht: sie liegt zwischen ") +
                                       QString::number(quotiva::MinBasis) + QStringLiteral(" und ") +
                                       QString::number(quotiva::MaxBasis) + QStringLiteral(".");
// Counts in German digit groups, as the explanation writes them.
inline const QString PeriodeInBasisUeberEineMillion =
    QStringLiteral("Die Periode hat zur Basis %1 mehr als 1.000.000 Stellen");
inline const QString GanzeEntwicklungSpeichern = QStringLiteral("Ganze Entwicklung speichern…");
inline const QString EinfuegenAusAndererSchreibweise = QStringLiteral("Einfügen aus anderer Schreibweise");
inline const QString NochNichtsBerechnet = QStringLiteral("Noch nichts berechnet");
inline const QString PeriodeUeberEineMillion = QStringLiteral("Die Periode hat mehr als 1.000.000 Stellen");
inline const QString PeriodeUeberHundertMillionen = QStringLiteral("Die Periode hat mehr als 100.000.000 Stellen");
inline const QString SpeichernTitel = QStringLiteral("Ganze Entwicklung speichern");
inline const QString SpeichernFilter = QStringLiteral("Textdateien (*.txt);;Alle Dateien (*)");
inline const QString SpeichernLaeuft = QStringLiteral("Die ganze Entwicklung wird gespeichert …");
inline const QString Abbrechen = QStringLiteral("Abbrechen");
inline const QString SpeichernFehlgeschlagen = QStringLiteral("Die Datei %1 konnte nicht gespeichert werden: %2");
inline const QString ZuLangFuerDasFeld =
    QStringLiteral("Die Dezimalzahl in der Zwischenablage hat %1 Zeichen, das Feld fasst höchstens %2.");
inline const QString KeineBekannteSchreibweise =
    QStringLiteral("Die Zwischenablage enthält keine Dezimalzahl in einer bekannten Schreibweise.");

// The simplest fraction behind the digits of the approximation (cut) and of
// the decimal field (rounded).
inline const QString BruchZuDiesenZiffern = QStringLiteral("Bruch zu diesen Ziffern");
inline const QString EinfachsterBruchGerundet = QStringLiteral("Einfachster Bruch zu diesen Ziffern (gerundet)");
inline const QString FeldLeer = QStringLiteral("Das Feld ist leer");
inline const QString KeinBruchPasst =
    QStringLiteral("Zu diesen Ziffern passt kein Bruch, dessen Zähler und Nenner in 64 Bit passen.");

// The two lines the standard error display adds below every message.
inline const QString FehlerOkZeile = QStringLiteral("Press OK to ignore and risk data corruption.");
inline const QString FehlerAbortZeile = QStringLiteral("Press Abort to kill the program.");

}  // namespace quotiva::fenstertext
