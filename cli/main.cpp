#include <cstdio>
#include <iostream>

#include "cli/hauptprogramm.h"

int main(int argc, char* argv[])
{
    std::ios::sync_with_stdio(false);
    return quotiva::cli::Hauptprogramm(argc, argv, std::cin, stdout, stderr);
}
