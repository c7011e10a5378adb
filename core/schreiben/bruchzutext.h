#pragma once

#include <string>

#include "core/zahlen/bruch.h"

namespace quotiva {

// "z/n" exactly as stored, also for a denominator of 1 ("3/1").
std::string BruchZuText(TBruch b);

// A fraction in lowest terms as a mixed number: "3 1/7", "-3 1/7"; a proper
// fraction as "1/2", an integer as "7".
std::string GemischterBruch(TBruch gekuerzt);

}  // namespace quotiva
