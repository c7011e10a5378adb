// A long line takes at most about twice its length in memory, whatever the
// options: run under an address-space limit that holding the line a few
// times more would pass, the program still answers.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "lauf.h"

namespace {

constexpr long Laenge = 64L << 20;  // bytes of the long line

// The program on the file `ein`, its address space limited to `grenze`
// bytes (ulimit -v), standard error kept.
Lauf MitGrenze(const std::string& optionen, const std::filesystem::path& ein, long grenze)
{
    const std::filesystem::path aus = ein.string() + ".aus";
    const std::filesystem::path fehler = ein.string() + ".fehler";
    const std::string befehl = "ulimit -v " + std::to_string(grenze / 1024) + " && exec " + ShellWort(QUOTIVA_CLI) +
                               " " + optionen + " < " + ShellWort(ein.string()) + " > " + ShellWort(aus.string()) +
                               " 2> " + ShellWort(fehler.string());
    const int roh = std::system(("sh -c " + ShellWort(befehl)).c_str());
    Lauf l;
    l.status = WIFEXITED(roh) ? WEXITSTATUS(roh) : -1;
    l.aus = Lies(aus).substr(0, 200);
    l.fehler = Lies(fehler).substr(0, 400);
    std::filesystem::remove(aus);
    std::filesystem::remove(fehler);
    return l;
}

TEST(Speicher, ALongLineIsHeldAtMostTwice)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space";
#endif
    const auto datei = std::filesystem::temp_directory_path() / ("quotiva-speicher-" + std::to_string(::getpid()));
    // The line a few times over and the program's own libraries: the
    // line's buffer may reserve twice the line, which it does not touch.
    const long grenze = 4 * Laenge;
    {
        // Digits without a period: read exactly they are too many for 64
        // bits, rounded or cut they give 1/3.
        std::ofstream aus(datei, std::ios::binary);
        aus << "0," << std::string(Laenge, '3') << "\n1/8\n";
    }
    const std::pair<std::string, std::string> faelle[] = {
        {"--gerundet", "1/3\n0,125\n"},
        {"--abgeschnitten", "1/3\n0,125\n"},
        {"--gerundet --laengen --approx", "1/3\t0\t1\t4\t0,33333333333333333333333333333333333333333333333333\n"},
        {"", "0,125\n"},
    };
    for (const auto& [optionen, erwartet] : faelle) {
        SCOPED_TRACE(optionen);
        const Lauf l = MitGrenze(optionen, datei, grenze);
        EXPECT_EQ(l.aus.substr(0, erwartet.size()), erwartet);
        EXPECT_EQ(l.fehler.find("genug Speicher"), std::string::npos) << l.fehler;
    }
    // Megabytes of blanks before an input are not kept.
    {
        std::ofstream aus(datei, std::ios::binary);
        aus << "\xEF\xBB\xBF" << std::string(Laenge, ' ') << std::string(Laenge, '\t') << "1/7\n";
    }
    const Lauf leer = MitGrenze("", datei, Laenge);
    EXPECT_EQ(leer, (Lauf{0, "0,p142857\n", ""}));
    std::filesystem::remove(datei);
}

}  // namespace
