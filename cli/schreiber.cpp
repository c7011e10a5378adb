/*
 * Turns short writes and failed flushes into exceptions.
 */
#include "cli/schreiber.h"

#include <cerrno>

namespace quotiva::cli {

void TSchreiber::operator()(std::string_view text)
{
    if (text.empty()) {
        return;
    }
    // Cleared so that a failure which sets no errno carries 0, not an older call's number.
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), datei_) != text.size()) {
        throw TSchreibfehler{errno};
    }
}

void TSchreiber::Leere()
{
    errno = 0;
    if (std::fflush(datei_) != 0 || std::ferror(datei_) != 0) {
        throw TSchreibfehler{errno};
    }
}

}  // namespace quotiva::cli
