/*
 * Throws the overflow and division-by-zero exceptions; neither function returns to its caller.
 */
#include "core/checked.h"

#include "core/exception.h"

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
