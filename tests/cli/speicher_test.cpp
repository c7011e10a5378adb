// A long line takes at most about twice its length in memory, whatever the
// options: run under an address-space limit that holding the line a few
// times more would pass, the program still answers.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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
    struct TFall {
        std::string optionen;
        std::string erwartet;  // the output's beginning
        int status;
    };
    const TFall faelle[] = {
        {"--gerundet", "1/3\n0,125\n", 0},
        {"--abgeschnitten", "1/3\n0,125\n", 0},
        {"--gerundet --laengen --approx", "1/3\t0\t1\t4\t0,33333333333333333333333333333333333333333333333333\n", 0},
        {"", "0,125\n", 1},
        // The search's sentence quotes the line and both ends of its interval.
        {"--gerundet --json", "{\"version\":1,\"eingabe\":\"0,3333", 0},
        {"--abgeschnitten --erklaerung", "1/3\n\tGesucht: 0,3333333333333333333333333333…3333", 0},
        {"--gerundet --rechenweg", "1/3\n\tKeine Gleichungsmethode: ", 0},
        {"--abgeschnitten --json --erklaerung --rechenweg --laengen --approx", "{\"version\":1,\"eingabe\":\"0,3333", 0},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.optionen);
        const Lauf l = MitGrenze(f.optionen, datei, grenze);
        EXPECT_EQ(l.aus.substr(0, f.erwartet.size()), f.erwartet);
        EXPECT_EQ(l.status, f.status) << l.fehler;
        EXPECT_EQ(l.fehler.find("genug Speicher"), std::string::npos) << l.fehler;
    }
    // Megabytes of blanks before an input are not kept.
    {
        std::ofstream aus(datei, std::ios::binary);
        aus << "\xEF\xBB\xBF" << std::string(Laenge, ' ') << std::string(Laenge, '\t') << "1/7\n";
    }
    const Lauf leer = MitGrenze("", datei, Laenge);
    EXPECT_EQ(leer, (Lauf{0, "0,p142857\n", ""}));
    // Nor are megabytes of leading zeros, after a sign too, the school
    // book's "−" among them; a wrong character after them is named where
    // it stands.
    {
        std::ofstream aus(datei, std::ios::binary);
        aus << std::string(Laenge, '0') << "1/7\n-" << std::string(Laenge, '0') << "1,5x\n\xE2\x88\x92"
            << std::string(Laenge, '0') << "22/7\n";
    }
    const Lauf nullen = MitGrenze("", datei, Laenge);
    EXPECT_EQ(nullen, (Lauf{1, "0,p142857\n-3,p142857\n",
                            "quotiva-cli: Zeile 2: keine Dezimalzahl: unerwartetes Zeichen an Position " +
                                std::to_string(Laenge + 5) + "\n"}));
    // The equation method of a decimal with them needs none of them either.
    {
        std::ofstream aus(datei, std::ios::binary);
        aus << std::string(Laenge, '0') << "1,25\n";
    }
    EXPECT_EQ(MitGrenze("--rechenweg", datei, Laenge),
              (Lauf{0, "5/4\n\tx = 1,25\n\t100·x = 125\n\tx = 125/100 = 5/4\n", ""}));
    // Nor the digits of a number already too large for 64 bits, whatever
    // follows them: a fraction bar, or a character that does not belong.
    {
        std::ofstream aus(datei, std::ios::binary);
        aus << std::string(Laenge, '9') << "/7\n" << std::string(Laenge, '9') << ",5x\n1/8\n";
    }
    const Lauf zuGross = MitGrenze("--gerundet", datei, Laenge);
    EXPECT_EQ(zuGross, (Lauf{1, "0,125\n",
                             "quotiva-cli: Zeile 1: kein Bruch: Zahl zu groß an Position 19\n"
                             "quotiva-cli: Zeile 2: keine Dezimalzahl: unerwartetes Zeichen an Position " +
                                 std::to_string(Laenge + 3) + "\n"}));
    std::filesystem::remove(datei);
}

// Leading zeros, and the digits of a number already too large for 64 bits
// beyond its first ones, are counted, not kept: whatever follows them, a line read
// from standard input (where a long one is read piece by piece) gives
// what the same text gives as an argument (which is read whole), and the
// messages name the positions they named before.
TEST(Speicher, DigitsLeftOutCountInPositions)
{
    // More than a block read at once, less than an argument may hold.
    constexpr std::size_t N = 70000;
    const std::string z(N, '0');
    const std::string neunen(N, '9');
    const std::string zuGross = "Die Zahl ist zu groß: höchstens 9223372036854775807, negativ bis -9223372036854775808";
    const auto an = [](std::size_t position) { return " an Position " + std::to_string(N + position); };
    struct TFall {
        std::vector<std::string> optionen;
        std::string zeile;
        std::string meldung;  // what standard error says after "Zeile 1: ", empty where it converts
    };
    const TFall faelle[] = {
        {{}, z + "1/7", ""},
        {{}, z + "1/x", "kein Bruch: Ziffer fehlt" + an(4)},
        {{}, "-" + z + "1,5x", "keine Dezimalzahl: unerwartetes Zeichen" + an(5)},
        {{}, z + "x1F", "keine Dezimalzahl: unerwartetes Zeichen" + an(1)},
        {{}, "+" + z + "0x1F/3", "kein Bruch: unerwartetes Zeichen" + an(3)},
        {{}, z + "1/0", "Der Nenner darf nicht 0 sein"},
        {{}, "+" + z + "99999999999999999999/7", "kein Bruch: Zahl zu groß" + an(20)},
        {{}, z + "99999999999999999999", "Die Zahl ist zu groß: höchstens 9223372036854775807, negativ bis -9223372036854775808"},
        {{}, z + "1,5p", "keine Dezimalzahl: Ziffer fehlt" + an(5)},
        {{}, z + "1/", "kein Bruch: Ziffer fehlt" + an(3)},
        {{}, "\xEF\xBB\xBF  \t" + z + "3/4", ""},
        {{}, z, ""},
        {{}, "-" + z + "12,5", ""},
        {{}, "\xE2\x88\x92" + z + "12,5", ""},
        {{}, "\xE2\x88\x92" + z + "1/x", "kein Bruch: Ziffer fehlt" + an(7)},
        {{}, "\xE2\x88\x92" + neunen + "/7", "kein Bruch: Zahl zu groß an Position 22"},
        // The minus sign between two numbers makes a computation: 1 − 2.
        {{}, z + "1\xE2\x88\x92" "2", ""},
        {{"--basis", "16"}, z + "1G", "keine Zahl zur Basis 16: „G“" + an(2) + " ist keine Ziffer dieser Basis"},
        {{"--basis", "16"}, z + "1/G", "kein Bruch: unerwartetes Zeichen" + an(3)},
        {{"--basis", "2"}, z + "12", "keine Zahl zur Basis 2: „2“" + an(2) + " ist keine Ziffer dieser Basis"},
        {{"--gerundet"}, z + "1,25x", "keine Dezimalzahl: unerwartetes Zeichen" + an(5)},
        {{"--rechenweg"}, z + "1,25", ""},
        {{"--gerundet", "--json"}, z + "1,25", ""},
        {{"--abgeschnitten", "--erklaerung"}, "-" + z + "0,3", ""},
        {{"--json"}, z + "1/7", ""},
        {{}, "0," + z + "1", "Das Ergebnis passt nicht in 64 Bit: Zähler und Nenner höchstens 9223372036854775807"},
        {{}, "0x" + z + "1", "keine Dezimalzahl: unerwartetes Zeichen an Position 2"},
        {{}, neunen + ",5x", "keine Dezimalzahl: unerwartetes Zeichen" + an(3)},
        {{}, "-" + neunen + "/7", "kein Bruch: Zahl zu groß an Position 20"},
        {{}, neunen + "/7x", "kein Bruch: Zahl zu groß an Position 19"},
        {{}, z.substr(N / 2) + neunen.substr(N / 2) + "p", "keine Dezimalzahl: unerwartetes Zeichen" + an(1)},
        {{"--gerundet"}, neunen, zuGross},
        {{"--abgeschnitten"}, "-" + neunen + ",5", zuGross},
        {{"--gerundet"}, neunen + ",5x", "keine Dezimalzahl: unerwartetes Zeichen" + an(3)},
        {{}, std::string(20, '1') + "/7", "kein Bruch: Zahl zu groß an Position 20"},
        {{}, "9223372036854775807" + z, zuGross},
    };
    for (const TFall& f : faelle) {
        const std::size_t rand = std::min<std::size_t>(f.zeile.size(), 30);
        SCOPED_TRACE((f.optionen.empty() ? "" : f.optionen.front() + " ") + f.zeile.substr(0, rand) + "…" +
                     f.zeile.substr(f.zeile.size() - rand));
        const Lauf zeile = Starte(f.optionen, f.zeile + "\n");
        std::vector<std::string> mitArgument = f.optionen;
        mitArgument.push_back("--");
        mitArgument.push_back(f.zeile);
        const Lauf argument = Starte(mitArgument);
        EXPECT_EQ(zeile.status, argument.status);
        EXPECT_EQ(zeile.aus, argument.aus);
        const std::string vorne = "quotiva-cli: Zeile 1: ";
        EXPECT_EQ(zeile.fehler, f.meldung.empty() ? "" : vorne + f.meldung + "\n");
    }
}

}  // namespace
