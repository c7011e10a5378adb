#include <unistd.h>

#include <cstdio>

#include "cli/hauptprogramm.h"

int main(int argc, char* argv[])
{
    // Block-buffered into a pipe or file, line by line on a terminal.
    static char puffer[1 << 16];
    static_cast<void>(std::setvbuf(stdout, puffer, ::isatty(STDOUT_FILENO) != 0 ? _IOLBF : _IOFBF, sizeof puffer));
    return quotiva::cli::Hauptprogramm(argc, argv, stdin, stdout, stderr);
}
