// The manual's examples run in bash as they are written there and print
// what the manual shows; what it says of an option given twice holds.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "lauf.h"

namespace {

// A line of the manual's source as the reader sees it.
std::string OhneRoff(std::string zeile)
{
    const std::pair<std::string, std::string> zeichen[] = {{"\\-", "-"}, {"\\e", "\\"}, {"\\&", ""}, {"\\(dq", "\""}};
    for (const auto& [roff, text] : zeichen) {
        for (std::size_t von = 0; (von = zeile.find(roff, von)) != std::string::npos; von += text.size()) {
            zeile.replace(von, roff.size(), text);
        }
    }
    return zeile;
}

std::vector<std::string> Handbuchzeilen()
{
    std::ifstream datei(std::string(QUOTIVA_QUELLEN) + "/cli/quotiva-cli.1");
    std::vector<std::string> zeilen;
    for (std::string zeile; std::getline(datei, zeile);) {
        zeilen.push_back(zeile);
    }
    return zeilen;
}

// One example: the command after "$ " and the lines shown under it.
struct TBeispiel {
    std::string Befehl;
    std::string Aus;     // the lines of standard output
    std::string Fehler;  // the lines beginning "quotiva-cli:", standard error's
};

std::vector<TBeispiel> Beispiele()
{
    std::vector<TBeispiel> beispiele;
    bool drin = false;
    for (const std::string& roh : Handbuchzeilen()) {
        if (roh.rfind(".SH", 0) == 0) {
            drin = roh == ".SH BEISPIELE";
            continue;
        }
        if (!drin || roh.rfind('.', 0) == 0) {
            continue;
        }
        const std::string zeile = OhneRoff(roh);
        if (zeile.rfind("$ ", 0) == 0) {
            beispiele.push_back({zeile.substr(2), "", ""});
        } else if (!beispiele.empty()) {
            (zeile.rfind("quotiva-cli: ", 0) == 0 ? beispiele.back().Fehler : beispiele.back().Aus) += zeile + "\n";
        }
    }
    return beispiele;
}

// `befehl` run by bash in an empty folder of its own that also holds
// zeilen.txt, with the built quotiva-cli first on the PATH.
Lauf Bash(const std::string& befehl)
{
    const auto ordner = std::filesystem::temp_directory_path() / ("quotiva-handbuch-" + std::to_string(::getpid()));
    std::filesystem::create_directories(ordner);
    std::ofstream(ordner / "zeilen.txt") << "1/7\n1/8\n";
    const std::string bin = std::filesystem::path(QUOTIVA_CLI).parent_path().string();
    return LaufIn("cd " + ShellWort(ordner.string()) + " && PATH=" + ShellWort(bin) + ":\"$PATH\" bash -c " +
                      ShellWort(befehl),
                  ordner);
}

TEST(Handbuch, ExamplesRunAsWritten)
{
    const std::vector<TBeispiel> beispiele = Beispiele();
    ASSERT_GE(beispiele.size(), 10u);
    for (const TBeispiel& b : beispiele) {
        SCOPED_TRACE(b.Befehl);
        const Lauf l = Bash(b.Befehl);
        EXPECT_EQ(l.aus, b.Aus);
        EXPECT_EQ(l.fehler, b.Fehler);
        EXPECT_EQ(l.status, b.Fehler.empty() ? 0 : 1);
    }
}

// The commands quoted whole in the text ("quotiva-cli --bild 1/7 >
// siebtel.svg") run too, and are no usage errors.
TEST(Handbuch, CommandsInTheTextRun)
{
    std::vector<std::string> befehle;
    for (const std::string& roh : Handbuchzeilen()) {
        const std::string zeile = OhneRoff(roh);
        const std::size_t von = zeile.find("\"quotiva-cli ");
        if (roh.rfind('.', 0) == 0 && von != std::string::npos) {
            befehle.push_back(zeile.substr(von + 1, zeile.find('"', von + 1) - von - 1));
        }
    }
    ASSERT_GE(befehle.size(), 2u);
    for (const std::string& befehl : befehle) {
        SCOPED_TRACE(befehl);
        const Lauf l = Bash(befehl);
        EXPECT_EQ(l.status, 0);
        EXPECT_EQ(l.fehler, "");
    }
}

// An option with a value given twice: the last counts, each must be
// valid; a switch twice counts once, but --bild takes no other option,
// not even itself.
TEST(Handbuch, AnOptionGivenTwice)
{
    EXPECT_EQ(Starte({"--basis", "2", "--basis", "16", "1/10"}).aus, "0,1p9\n");
    EXPECT_EQ(Starte({"--schreibweise", "klammern", "--schreibweise=p", "1/6"}).aus, "0,1p6\n");
    EXPECT_EQ(Starte({"--ziffer", "1", "--ziffer", "2-3", "1/7"}).aus, "42\n");
    EXPECT_EQ(Starte({"--basis", "16", "-A,8", "--basis", "10"}).status, 2);  // "-A" as the last --basis sees it
    EXPECT_EQ(Starte({"--basis", "40", "--basis", "16", "1/10"}).status, 2);
    EXPECT_EQ(Starte({"--gerundet", "--gerundet", "0,17"}).aus, "1/6\n");
    EXPECT_EQ(Starte({"--bild", "--bild", "1/7"}).status, 2);
}

}  // namespace
