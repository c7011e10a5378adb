#pragma once

#include <string>

namespace quotiva {

// The sentence that opens a working in a base other than 10, so that its
// numbers are not read as decimal ones: "Zahlen zur Basis 16: 10 bedeutet 16."
std::string BasisSatz(int basis);

}  // namespace quotiva
