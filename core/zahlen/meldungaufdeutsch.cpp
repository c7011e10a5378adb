/*
 * Asks for one exception type after another and answers with the first match, so the order of the
 * tests decides the text. Types whose what() is not the wanted German come before the fallback at
 * the end, which passes what() on.
 */
#include "core/zahlen/meldungaufdeutsch.h"

#include <new>

#include "core/zahlen/exception.h"
#include "core/zahlen/fehlerfaelle.h"
#include "core/zahlen/gruppiert.h"
#include "core/zahlen/intzutext.h"
#include "core/zahlen/checked.h"

namespace quotiva {

std::string MeldungAufDeutsch(const std::exception& fehler, TZahlenGruppen gruppen)
{
    const bool punkte = gruppen == TZahlenGruppen::Punkte;
    const std::string hoechstens = punkte ? Gruppiert(checked::Max) : IntZuText(checked::Max);
    // The more special overflow first: it is an EIntOverflow too.
    if (dynamic_cast<const EZahlZuGross*>(&fehler) != nullptr ||
        (punkte && dynamic_cast<const EZahlZuGrossImText*>(&fehler) != nullptr)) {
        // With dots, a too large number inside a fraction's text lands here as well and loses its
        // position; without dots it goes on to the later tests. Only the plain form names the
        // negative limit.
        return "Die Zahl ist zu groß: höchstens " + hoechstens + (punkte ? "" : ", negativ bis " + IntZuText(checked::Min));
    }
    if (dynamic_cast<const EIntOverflow*>(&fehler) != nullptr) {
        return punkte ? "Das Ergebnis passt nicht: Zähler und Nenner dürfen höchstens " + hoechstens + " sein"
                      : "Das Ergebnis passt nicht in 64 Bit: Zähler und Nenner höchstens " + hoechstens;
    }
    if (dynamic_cast<const EDivByZero*>(&fehler) != nullptr) {
        return "Division durch null";
    }
    if (dynamic_cast<const Exception*>(&fehler) != nullptr) {
        return fehler.what();
    }
    // Art picks the German text, because what() holds the English one.
    if (const auto* aufruf = dynamic_cast<const EAufruffehler*>(&fehler)) {
        return AufruffehlerAufDeutsch(aufruf->Art());
    }
    if (dynamic_cast<const std::bad_alloc*>(&fehler) != nullptr) {
        return "Nicht genug Speicher für diese Rechnung";
    }
    return std::string("Interner Fehler: ") + fehler.what();
}

}  // namespace quotiva
