// quotiva-cli against the same conversions in process, side by side: a file
// of random fractions is converted by the executable (standard input to
// /dev/null) and line by line here, alternately, and both medians printed.
// Run: build/bench/bench/quotiva_cli_vergleich [lines] [runs]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ausgabe.h"
#include "cli/wandlung.h"

namespace {

using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::time_point von)
{
    return std::chrono::duration<double>(Uhr::now() - von).count();
}

double Median(std::vector<double> werte)
{
    std::sort(werte.begin(), werte.end());
    return werte[werte.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    const long zeilen = argc > 1 ? std::atol(argv[1]) : 1000000;
    const int laeufe = argc > 2 ? std::atoi(argv[2]) : 3;
    const auto datei = std::filesystem::temp_directory_path() / "quotiva-cli-vergleich.txt";

    // Numerators from 1 to 10^6, denominators from 1 to 10^4: every period
    // is written whole, so the denominators keep the output at a few
    // gigabytes a run (periods below 10^4 digits).
    std::vector<std::string> eingaben;
    {
        std::mt19937_64 zufall(1);
        std::ofstream aus(datei);
        for (long i = 0; i < zeilen; ++i) {
            eingaben.push_back(std::to_string(zufall() % 1000000 + 1) + "/" + std::to_string(zufall() % 10000 + 1));
            aus << eingaben.back() << '\n';
        }
    }
    const std::string befehl = std::string(QUOTIVA_CLI) + " < " + datei.string() + " > /dev/null";
    const quotiva::cli::TOptionen optionen;
    // In process the text goes to /dev/null through the same buffering.
    std::FILE* leer = std::fopen("/dev/null", "w");
    static char puffer[1 << 16];
    static_cast<void>(std::setvbuf(leer, puffer, _IOFBF, sizeof puffer));
    const quotiva::TSenke senke = [&](std::string_view stueck) {
        static_cast<void>(std::fwrite(stueck.data(), 1, stueck.size(), leer));
    };
    std::vector<double> prozess;
    std::vector<double> programm;
    for (int lauf = 0; lauf < laeufe; ++lauf) {
        auto start = Uhr::now();
        for (const std::string& e : eingaben) {
            quotiva::cli::SchreibeText(quotiva::cli::Wandle(e, optionen), optionen, senke);
        }
        prozess.push_back(Sekunden(start));
        start = Uhr::now();
        if (std::system(befehl.c_str()) != 0) {
            std::fprintf(stderr, "quotiva-cli failed\n");
            return 1;
        }
        programm.push_back(Sekunden(start));
    }
    std::filesystem::remove(datei);
    const double p = Median(prozess);
    const double q = Median(programm);
    static_cast<void>(std::fclose(leer));
    std::printf("%ld fractions, median of %d runs\n", zeilen, laeufe);
    std::printf("in process:  %.2f s\nquotiva-cli: %.2f s\nratio:       %.2f\n", p, q, q / p);
    return 0;
}
