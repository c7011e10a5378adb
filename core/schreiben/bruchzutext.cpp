#include "core/schreiben/bruchzutext.h"

#include "core/zahlen/intzutext.h"

namespace quotiva {

std::string BruchZuText(TBruch b)
{
    return IntZuText(b.Zaehler) + "/" + IntZuText(b.Nenner);
}

}  // namespace quotiva
