#include <cstdio>

#include "cli/hauptprogramm.h"

// Whether the stream still has the buffering stdio gives by itself, chosen
// by no one before main (stdbuf -oL, -o0 or -oN chooses one). Where the C
// library cannot tell, no one could have chosen.
#if defined(__GLIBC__)
#include <stdio_ext.h>
#include <unistd.h>

namespace {
bool UngewaehlterPuffer(std::FILE* datei)
{
    // Before the first write a buffer nobody chose is not yet there.
    return ::__fbufsize(datei) == 0 && ::__flbf(datei) == 0 && ::isatty(::fileno(datei)) == 0;
}
}  // namespace
#elif defined(_WIN32)
#include <io.h>

namespace {
bool UngewaehlterPuffer(std::FILE* datei)
{
    return ::_isatty(::_fileno(datei)) == 0;
}
}  // namespace
#else
#include <unistd.h>

namespace {
bool UngewaehlterPuffer(std::FILE* datei)
{
    return ::isatty(::fileno(datei)) == 0;
}
}  // namespace
#endif

int main(int argc, char* argv[])
{
    // Into a pipe or file by blocks of 64 KiB, where stdio's own are one
    // page: a long expansion or a million answers then take a sixteenth of
    // the writes. A terminal stays line by line, and a buffering asked for
    // with stdbuf is kept; every answer is flushed anyway before a read
    // that may wait.
    if (UngewaehlterPuffer(stdout)) {
        static char puffer[1 << 16];
        static_cast<void>(std::setvbuf(stdout, puffer, _IOFBF, sizeof puffer));
    }
    return quotiva::cli::Hauptprogramm(argc, argv, stdin, stdout, stderr);
}
