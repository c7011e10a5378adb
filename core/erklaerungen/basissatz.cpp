/*
 * Builds the sentence with the base in decimal both times, since 10 in base b is worth b.
 */
#include "core/erklaerungen/basissatz.h"

namespace quotiva {

std::string BasisSatz(int basis)
{
    const std::string b = std::to_string(basis);
    return "Zahlen zur Basis " + b + ": 10 bedeutet " + b + ".";
}

}  // namespace quotiva
