/*
 * Splits the text with LiesNotation, then has LiesGenau turn the parts into the fraction.
 */
#include "core/lesen/dezizubruchgenau.h"

#include "core/lesen/liesgenau.h"
#include "core/lesen/notation.h"

namespace quotiva {

TBruch DeziZuBruchGenau(std::string_view text)
{
    return LiesGenau<TU128>(LiesNotation(text), 10);
}

}  // namespace quotiva
