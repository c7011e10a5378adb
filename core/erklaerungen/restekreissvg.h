#pragma once

#include <string>

#include "core/erklaerungen/restekreis.h"

namespace quotiva {

// The picture as one complete SVG document (UTF-8, with its XML
// declaration): every remainder a <text> of class "rest" in its circle,
// every digit a <text> of class "ziffer" beside its arrow, the start marked,
// the heading above; `<title>` and the root's aria-label carry
// k.Beschreibung. For a TRestekreis with a Satz, a document showing that
// sentence.
std::string RestekreisSvg(const TRestekreis& k);

}  // namespace quotiva
