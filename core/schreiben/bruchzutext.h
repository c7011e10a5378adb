#pragma once

#include <string>

#include "core/zahlen/bruch.h"

namespace quotiva {

// "z/n" exactly as stored, also for a denominator of 1 ("3/1").
std::string BruchZuText(TBruch b);

}  // namespace quotiva
