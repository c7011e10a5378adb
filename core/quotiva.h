#pragma once

// The fraction arithmetic core: exact signed 64-bit fractions, integer texts,
// and the conversions between a fraction and its decimal period notation.

#include "core/basis.h"
#include "core/bruch.h"
#include "core/bruchzudezi.h"
#include "core/deziapprox.h"
#include "core/dezizubruch.h"
#include "core/dezizubruchgenau.h"
#include "core/einfachsterbruch.h"
#include "core/entwicklung.h"
#include "core/erklaerung.h"
#include "core/exception.h"
#include "core/fehlerfaelle.h"
#include "core/gleichungsmethode.h"
#include "core/intzutext.h"
#include "core/meldungsanzeige.h"
#include "core/naeherung.h"
#include "core/notation.h"
#include "core/periode.h"
#include "core/periodenanalyse.h"
#include "core/schreibweise.h"
#include "core/schriftlichedivision.h"
#include "core/systemfehler.h"
#include "core/textzuint64.h"
#include "core/ziffernfolge.h"
