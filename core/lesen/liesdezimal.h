#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/lesen/einfachsterbruch.h"
#include "core/zahlen/bruch.h"

namespace quotiva {

// A decimal read, with the text that was read in the program's own form.
struct TDezimal {
    TBruch Wert;                        // in lowest terms
    std::string_view Roh;               // the text given (it must outlive the result)
    std::optional<std::string> Eigene;  // the text rewritten into the program's own form, where it was another form

    // The decimal in the program's own form, for what works on that form
    // (the equation method, the search's sentence).
    std::string_view Notation() const { return Eigene ? std::string_view(*Eigene) : Roh; }
};

// A decimal as a person or a script writes it, in any notation: in base 10
// the program's own form as it stands (a long text is held once), and where
// the text is not that form, any other form (AusSchreibweise) rewritten
// into it; where none of them reads it, the first reading's ESyntaxException,
// which names the first character of the text that does not belong. In
// another base (2 to 36) the same, with AusBasis reading the program's own
// shape and AusSchreibweise the other forms in that base's digits.
//
// Read exactly (DeziZuBruchGenau, AusBasis), or with `lesart` as rounded or
// cut digits (EinfachsterBruch), which base 10 alone knows. Raises what
// those raise; std::invalid_argument for a base outside 2 to 36 or a
// `lesart` in another base.
TDezimal LiesDezimal(std::string_view text, int basis, std::optional<TLesart> lesart = std::nullopt);

}  // namespace quotiva
