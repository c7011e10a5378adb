#pragma once

#include <optional>
#include <string_view>

#include "core/lesen/einfachsterbruch.h"
#include "core/lesen/intervallende.h"

namespace quotiva {

// The ends of the interval EinfachsterBruch searches, written as decimals
// with comma ("0,1428565" included and "0,1428575" not for "0,142857"
// rounded), and which of them belongs to it; nothing for a text with a
// period mark, whose value is exact. An exponent scales both ends as it
// scales the digits. The ends are views of `text`'s digits, which must
// outlive them. Raises what LiesNotation raises.
struct TSuchintervall {
    TIntervallEnde Von;
    TIntervallEnde Bis;
    bool VonEingeschlossen = true;
    bool BisEingeschlossen = false;
};
std::optional<TSuchintervall> Suchintervall(std::string_view text, TLesart lesart);

}  // namespace quotiva
