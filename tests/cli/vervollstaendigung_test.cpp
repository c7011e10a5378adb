// zsh and fish offer no option beside one already given that the program
// refuses with it, and none after "--". The pairs refused are found by
// running the program on every pair of options of the table, so that the
// completions are held to the parser itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cli/optionen.h"
#include "lauf.h"

namespace {

using quotiva::cli::Optionstabelle;
using quotiva::cli::TOption;

const std::string Ordner = std::string(QUOTIVA_QUELLEN) + "/packaging/vervollstaendigung/";

// An option as written on a command line, with a value the program takes
// where it needs one.
std::vector<std::string> MitWert(const TOption& o)
{
    static const std::map<std::string_view, std::string> werte = {
        {"--schreibweise", "p"}, {"--basis", "16"}, {"--ziffer", "1"}, {"--blatt", "laengen,1,1,x"}};
    if (o.Wert.empty()) {
        return {std::string(o.Name)};
    }
    const auto wert = werte.find(o.Name);
    return {std::string(o.Name), wert != werte.end() ? wert->second : "1"};
}

bool Verweigert(std::vector<std::string> argumente, bool mitEingabe)
{
    if (mitEingabe) {
        argumente.push_back("1/7");
    }
    return Starte(argumente).status == 2;
}

// An option is tried with an input where it takes one (--blatt takes none).
bool BrauchtKeineEingabe(const TOption& o)
{
    return Verweigert(MitWert(o), true) && !Verweigert(MitWert(o), false);
}

// Every pair of options (both orders) that the program refuses together.
const std::set<std::pair<std::string, std::string>>& VerweigertePaare()
{
    static const std::set<std::pair<std::string, std::string>> paare = [] {
        std::set<std::pair<std::string, std::string>> p;
        const std::vector<TOption>& tabelle = Optionstabelle();
        for (std::size_t i = 0; i < tabelle.size(); ++i) {
            for (std::size_t k = i + 1; k < tabelle.size(); ++k) {
                std::vector<std::string> argumente = MitWert(tabelle[i]);
                const std::vector<std::string> zweite = MitWert(tabelle[k]);
                argumente.insert(argumente.end(), zweite.begin(), zweite.end());
                const bool eingabe = !BrauchtKeineEingabe(tabelle[i]) && !BrauchtKeineEingabe(tabelle[k]);
                if (Verweigert(argumente, eingabe)) {
                    p.emplace(tabelle[i].Name, tabelle[k].Name);
                    p.emplace(tabelle[k].Name, tabelle[i].Name);
                }
            }
        }
        return p;
    }();
    return paare;
}

std::vector<std::string> Zeilen(const std::string& datei)
{
    std::istringstream text(Lies(Ordner + datei));
    std::vector<std::string> zeilen;
    for (std::string zeile; std::getline(text, zeile);) {
        zeilen.push_back(zeile);
    }
    return zeilen;
}

TEST(Vervollstaendigung, TheProgramRefusesPairs)
{
    // Without these the tests below would check nothing.
    const auto& paare = VerweigertePaare();
    EXPECT_TRUE(paare.count({"--gerundet", "--abgeschnitten"}));
    EXPECT_TRUE(paare.count({"--nur-laengen", "--ziffer"}));
    EXPECT_TRUE(paare.count({"--basis", "--gerundet"}));
    EXPECT_TRUE(paare.count({"--json", "--bild"}));
}

// zsh: the _arguments entry of each option begins with the list of what it excludes;
// "-" excludes every option, "*" the inputs.
TEST(Vervollstaendigung, ZshExcludesWhatTheProgramRefuses)
{
    std::map<std::string, std::string> ausschluss;  // option -> its list
    std::string eingabenAusschluss;
    for (const std::string& zeile : Zeilen("_quotiva-cli")) {
        const std::size_t auf = zeile.find("'(");
        const std::string liste =
            auf == std::string::npos ? "" : " " + zeile.substr(auf + 2, zeile.find(')', auf) - auf - 2) + " ";
        if (zeile.find(")*:") != std::string::npos) {
            eingabenAusschluss = liste;
        }
        for (const TOption& o : Optionstabelle()) {
            const std::string name(o.Name);
            if (zeile.find(name + "[") != std::string::npos || zeile.find(name + "=[") != std::string::npos ||
                zeile.find("," + name + "}") != std::string::npos) {
                ausschluss[name] = liste;
            }
        }
    }
    const auto schliesstAus = [&](const std::string& option, const std::string& andere) {
        const std::string& liste = ausschluss[option];
        return liste.find(" - ") != std::string::npos || liste.find(" " + andere + " ") != std::string::npos;
    };
    for (const auto& [eine, andere] : VerweigertePaare()) {
        EXPECT_TRUE(schliesstAus(eine, andere)) << eine << " leaves " << andere << " offered";
    }
    for (const TOption& o : Optionstabelle()) {
        if (BrauchtKeineEingabe(o)) {
            const std::string name(o.Name);
            EXPECT_NE(ausschluss[name].find(" * "), std::string::npos) << name << " leaves inputs offered";
            EXPECT_NE(eingabenAusschluss.find(" " + name + " "), std::string::npos) << "an input leaves " << name;
        }
    }
    // After "--" every word is an input.
    EXPECT_NE(Lies(Ordner + "_quotiva-cli").find("_arguments -S"), std::string::npos);
}

// What fish offers for the command line `zeile`, one candidate a line; empty
// where fish is not installed.
std::string FishBietet(const std::string& zeile)
{
    const std::string befehl = "fish -c 'source $argv[1]; complete -C $argv[2]' " + ShellWort(Ordner + "quotiva-cli.fish") +
                               " " + ShellWort(zeile) + " 2>&1";
    return Ausgabe(befehl);
}

TEST(Vervollstaendigung, FishOffersNothingTheProgramRefuses)
{
    if (std::system("command -v fish > /dev/null") != 0) {
        GTEST_SKIP() << "fish is not installed";
    }
    const std::string alle = FishBietet("quotiva-cli --");
    for (const TOption& o : Optionstabelle()) {
        EXPECT_TRUE(Enthaelt(alle, std::string(o.Name) + "\t")) << o.Name;
    }
    for (const auto& [eine, andere] : VerweigertePaare()) {
        std::string zeile = "quotiva-cli";
        const auto& tabelle = Optionstabelle();
        const auto option = std::find_if(tabelle.begin(), tabelle.end(), [&](const TOption& o) { return o.Name == eine; });
        for (const std::string& wort : MitWert(*option)) {
            zeile += " " + wort;
        }
        const std::string angebot = FishBietet(zeile + " --");
        EXPECT_EQ(angebot.find(andere + "\t"), std::string::npos) << zeile << " offers " << andere;
    }
    EXPECT_EQ(FishBietet("quotiva-cli -- --"), "");
    EXPECT_EQ(FishBietet("quotiva-cli --json -- 1/7 --"), "");
}

}  // namespace
