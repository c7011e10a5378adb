/*
 * Looks an errno value up in one switch of German phrases and leaves every number without a case
 * to strerror.
 */
#include "core/zahlen/systemfehler.h"

#include <cerrno>
#include <cstring>

namespace quotiva {

std::string Systemfehler(int nummer)
{
    switch (nummer) {
    case ENOSPC: return "kein Platz mehr auf dem Datenträger";
#ifdef EDQUOT
    // Guarded because not every platform's errno.h defines EDQUOT.
    case EDQUOT: return "das Speicherkontingent ist erschöpft";
#endif
    case EACCES:
    case EPERM: return "keine Berechtigung";
    case ENOENT: return "Ordner fehlt";
    case ENOTDIR: return "ein Teil des Pfads ist kein Ordner";
    case EISDIR: return "ist ein Ordner";
    case EROFS: return "der Datenträger ist schreibgeschützt";
    case EPIPE: return "der Empfänger hat die Verbindung beendet";
    case EBADF: return "nicht geöffnet";
    case EIO: return "Ein-/Ausgabefehler des Geräts";
    case EFBIG: return "die Datei wird zu groß";
    case ENAMETOOLONG: return "der Name ist zu lang";
    default: break;
    }
    // Returning a std::string copies the text out of strerror's buffer, which a later call may
    // overwrite.
    return std::strerror(nummer);
}

}  // namespace quotiva
