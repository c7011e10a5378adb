/*
 * Admits 2 and 36 themselves; 1 or 37 ends in Aufruffehler, which throws.
 */
#include "core/zahlen/pruefebasis.h"

#include "core/zahlen/fehlerfaelle.h"

namespace quotiva {

void PruefeBasis(int basis)
{
    if (basis < MinBasis || basis > MaxBasis) {
        Aufruffehler(TAufruffehler::BasisUngueltig);
    }
}

}  // namespace quotiva
