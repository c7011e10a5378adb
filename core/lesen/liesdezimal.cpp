/*
 * Reads the text as it stands and, only after a syntax error, rewrites it and puts the result
 * through the same reader.
 */
#include "core/lesen/liesdezimal.h"

#include "core/lesen/ausbasis.h"
#include "core/lesen/ausschreibweise.h"
#include "core/lesen/dezizubruchgenau.h"
#include "core/zahlen/exception.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/pruefebasis.h"

namespace quotiva {

TDezimal LiesDezimal(std::string_view text, int basis, std::optional<TLesart> lesart)
{
    PruefeBasis(basis);
    // AusBasis takes no reading mode, so a lesart would otherwise be dropped unnoticed.
    if (lesart && basis != 10) {
        Aufruffehler(TAufruffehler::LesartNurZurBasis10);
    }
    TDezimal d{TBruch{}, text, std::nullopt};
    const auto lies = [&](std::string_view t) {
        if (basis != 10) {
            return AusBasis(t, basis);
        }
        return lesart ? EinfachsterBruch(t, *lesart) : DeziZuBruchGenau(t);
    };
    try {
        d.Wert = lies(text);
    } catch (const ESyntaxException&) {
        // Other exception types pass through without a second reading.
        d.Eigene = AusSchreibweise(text, basis);
        if (!d.Eigene) {
            throw;
        }
        d.Wert = lies(*d.Eigene);
    }
    return d;
}

}  // namespace quotiva
