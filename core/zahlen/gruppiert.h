#pragma once

#include <cstdint>
#include <string>

namespace quotiva {

// A count in German digit groups: "1.000.001".
std::string Gruppiert(std::uint64_t w);

}  // namespace quotiva
