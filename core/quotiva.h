#pragma once

// The fraction arithmetic core: exact signed 64-bit fractions, integer texts,
// and the conversions between a fraction and its period notation, in base 10
// and in bases 2 to 36. No Qt; every front end (window, command line, web)
// includes this header and nothing deeper.
//
// Two regimes live side by side. Pick by what the caller needs:
//
//   The window's functions: its limits, its messages, program-wide values
//     BruchZuDezi        fraction -> notation; writes VorperiodenLaenge,
//                        PeriodenLaenge and shows the search's message;
//                        at most MaxZiffern digits, a period up to MaxPeriode
//     DeziZuBruch        notation -> fraction, digit groups that fit in 64 bits
//     DeziApprox         the first ApproxStellen digits, cut
//     PeriodeDesRests    the step-by-step period search (MaxPeriode steps)
//     TextZuInt64, IntZuText, InitBruch, Kuerzen, Addiere   the fields' integers
//
//   Exact: any 64-bit fraction, any text length, a result instead of a
//   program-wide value, every failure raised (fehlerfaelle)
//     AnalysiereBruch    pre-period and period lengths, by factorising
//                        (TPeriodenAnalyse; hand it on rather than analyse again)
//     LaengenFuerNotation  the lengths alone, for writing: a short period
//                        without factorising (TPeriodenLaengen)
//     BruchZuDeziErgebnis  the window's notation without its side effects
//     SchreibeEntwicklung, InSchreibweise, NotationsLaenge
//                        the whole expansion, streamed or in one of four forms
//     SchreibeNotation   the one writer under all of them, in any base
//     Naeherung          the first n digits, cut
//     LiesDezimal        a decimal in any notation and base, exact or as rounded digits
//     DeziZuBruchGenau, AusSchreibweise, BruchAusText   reading notations and fractions
//     EinfachsterBruch   the simplest fraction behind rounded or cut digits
//     InBasis, SchreibeInBasis, AusBasis, LaengenInBasis, ZifferAn, SchreibeZiffern
//                        bases 2 to 36, any digit position
//     ErklaereBruch, SchriftlicheDivision, DivisionsBild, Gleichungsmethode
//                        why the period is what it is, and the school methods
//     Restekreis, RestekreisSvg   the division's remainders as a picture: its
//                        layout (TRestekreis) and that layout as an SVG document
//     ErzeugeAufgaben, PruefeAntwort, BlattAlsLatex, Rechne
//                        exercises from a seed, answers checked with the
//                        mistake named, worksheets, expressions with decimals
//
//   References, one step at a time, that the tests hold the fast paths to
//     PeriodeSchrittweise, DeziZiffernSchrittweise, DeziApproxSchrittweise
//
// The folders, each using only those before it: zahlen/ (checked arithmetic,
// fractions, integer texts, 128- and 256-bit words, the bases' limits, the
// typed failures), perioden/ (pre-period, period, the order of a base, the
// lengths in any base), schreiben/ (everything written: notations, digits,
// other bases), lesen/ (everything read: notations, fractions, other bases, the
// simplest fraction, expressions), basen/ (a base's single digits),
// erklaerungen/ (the explanation, the written division, the equation method,
// the remainder cycle), ueben/ (exercises, their checks, worksheets,
// computing with decimals).

// Numbers and fractions
#include "core/zahlen/bruch.h"
#include "core/zahlen/bruchrechnung.h"
#include "core/zahlen/exception.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/ganzzahltext.h"
#include "core/zahlen/gruppiert.h"
#include "core/zahlen/intzutext.h"
#include "core/zahlen/meldungaufdeutsch.h"
#include "core/zahlen/meldungsanzeige.h"
#include "core/zahlen/pruefebasis.h"
#include "core/zahlen/sichtbar.h"
#include "core/zahlen/systemfehler.h"
#include "core/zahlen/textzuint64.h"
#include "core/zahlen/zahlimbereich.h"

// Pre-period and period
#include "core/perioden/laengeninbasis.h"
#include "core/perioden/periode.h"
#include "core/perioden/periodenanalyse.h"
#include "core/perioden/periodenlaengen.h"

// Writing
#include "core/schreiben/bruchzudezi.h"
#include "core/schreiben/bruchzutext.h"
#include "core/schreiben/deziapprox.h"
#include "core/schreiben/entwicklung.h"
#include "core/schreiben/inbasis.h"
#include "core/schreiben/naeherung.h"
#include "core/schreiben/schreibenotation.h"
#include "core/schreiben/schreibweise.h"
#include "core/schreiben/zahlinbasis.h"
#include "core/schreiben/ziffernfolge.h"

// Reading
#include "core/lesen/ausbasis.h"
#include "core/lesen/ausschreibweise.h"
#include "core/lesen/bruchaustext.h"
#include "core/lesen/dezizubruch.h"
#include "core/lesen/dezizubruchgenau.h"
#include "core/lesen/einfachsterbruch.h"
#include "core/lesen/liesausdruck.h"
#include "core/lesen/liesdezimal.h"
#include "core/lesen/notation.h"
#include "core/lesen/suchintervall.h"

// Bases
#include "core/basen/basis.h"

// Explanations
#include "core/erklaerungen/basissatz.h"
#include "core/erklaerungen/divisionstafel.h"
#include "core/erklaerungen/erklaerung.h"
#include "core/erklaerungen/gleichungsmethode.h"
#include "core/erklaerungen/restekreis.h"
#include "core/erklaerungen/restekreissvg.h"
#include "core/erklaerungen/schriftlichedivision.h"

// Practice
#include "core/ueben/aufgabe.h"
#include "core/ueben/blatt.h"
#include "core/ueben/blattangabe.h"
#include "core/ueben/erzeugeaufgaben.h"
#include "core/ueben/pruefeantwort.h"
#include "core/ueben/rechne.h"
#include "core/ueben/zufall.h"
