#include "cli/liesverfuegbar.h"

#include <algorithm>
#include <cerrno>
#include <climits>

#include "cli/schreiber.h"

// The one platform decision of the command line's reading: Windows has the
// same call under another name, with an unsigned count.
#if defined(_WIN32)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace quotiva::cli {

std::size_t LiesVerfuegbar(std::FILE* datei, char* puffer, std::size_t groesse)
{
    groesse = std::min<std::size_t>(groesse, INT_MAX);
    for (;;) {
#if defined(_WIN32)
        const int gelesen = ::_read(::_fileno(datei), puffer, static_cast<unsigned>(groesse));
#else
        const ::ssize_t gelesen = ::read(::fileno(datei), puffer, groesse);
#endif
        if (gelesen >= 0) {
            return static_cast<std::size_t>(gelesen);
        }
        if (errno != EINTR) {
            throw TLesefehler{errno};
        }
    }
}

}  // namespace quotiva::cli
