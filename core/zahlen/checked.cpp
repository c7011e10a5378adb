/*
 * Throws the arithmetic errors out of line, so checked.h needs no exception.h.
 */
#include "core/zahlen/checked.h"

#include "core/zahlen/exception.h"

namespace quotiva::checked {

void raiseOverflow()
{
    throw EIntOverflow();
}

void raiseDivByZero()
{
    throw EDivByZero();
}

}  // namespace quotiva::checked
