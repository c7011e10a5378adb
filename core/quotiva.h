#pragma once

// The fraction arithmetic core: exact signed 64-bit fractions, integer texts,
// and the conversions between a fraction and its decimal period notation.

#include "core/basen/basis.h"
#include "core/zahlen/bruch.h"
#include "core/lesen/bruchaustext.h"
#include "core/schreiben/bruchzudezi.h"
#include "core/schreiben/deziapprox.h"
#include "core/lesen/dezizubruch.h"
#include "core/lesen/dezizubruchgenau.h"
#include "core/lesen/einfachsterbruch.h"
#include "core/schreiben/entwicklung.h"
#include "core/erklaerungen/erklaerung.h"
#include "core/zahlen/exception.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/erklaerungen/gleichungsmethode.h"
#include "core/zahlen/intzutext.h"
#include "core/zahlen/meldungsanzeige.h"
#include "core/schreiben/naeherung.h"
#include "core/lesen/notation.h"
#include "core/perioden/periode.h"
#include "core/perioden/periodenanalyse.h"
#include "core/schreiben/schreibweise.h"
#include "core/erklaerungen/schriftlichedivision.h"
#include "core/zahlen/systemfehler.h"
#include "core/zahlen/textzuint64.h"
#include "core/schreiben/ziffernfolge.h"
