// --bild: one input's remainder cycle as the one SVG document on standard
// output, nothing else; any other call a usage error.

#include <gtest/gtest.h>

#include <string>

#include "core/erklaerungen/restekreis.h"
#include "core/erklaerungen/restekreissvg.h"
#include "lauf.h"

namespace {

using quotiva::Restekreis;
using quotiva::RestekreisSvg;

TEST(QuotivaCliBild, WritesTheSvgOfTheOneInput)
{
    // A fraction as typed, a decimal as the fraction it reads as.
    const std::pair<std::string, quotiva::TBruch> faelle[] = {
        {"1/7", {1, 7}}, {"-22/7", {-22, 7}}, {"2/6", {2, 6}}, {"0,1p6", {1, 6}}, {" 1/97 ", {1, 97}}};
    for (const auto& [eingabe, bruch] : faelle) {
        EXPECT_EQ(Starte({"--bild", eingabe}), (Lauf{0, RestekreisSvg(Restekreis(bruch)), ""})) << eingabe;
    }
    EXPECT_EQ(Starte({"1/7", "--bild"}).aus, Starte({"--bild", "1/7"}).aus);
}

TEST(QuotivaCliBild, ExactlyOneInputAndNoOtherOption)
{
    const std::string mehr = "\nMehr mit: quotiva-cli --help\n";
    const std::string eine = "quotiva-cli: --bild zeichnet genau eine Eingabe, etwa: quotiva-cli --bild 1/7" + mehr;
    for (const auto& aufruf : {Starte({"--bild"}, "1/7\n"), Starte({"--bild", "1/6", "1/7"}), Starte({"--bild", "-"}, "1/7\n")}) {
        EXPECT_EQ(aufruf, (Lauf{2, "", eine}));
    }
    const std::string allein = "quotiva-cli: --bild verträgt keine weitere Option: es schreibt nur das Bild" + mehr;
    for (const auto& aufruf : {Starte({"--rechenweg", "--bild", "1/7"}), Starte({"--bild", "--punkt"})}) {
        EXPECT_EQ(aufruf, (Lauf{2, "", allein}));
    }
    // With --json the usage error is a JSON line too.
    const Lauf json = Starte({"--bild", "--json", "1/7"});
    EXPECT_EQ(json.status, 2);
    EXPECT_EQ(json.fehler, allein);
    EXPECT_TRUE(Enthaelt(json.aus, "\"meldung\":\"--bild verträgt keine weitere Option: es schreibt nur das Bild\""));
}

TEST(QuotivaCliBild, AnInputThatFailsWritesNoPicture)
{
    EXPECT_EQ(Starte({"--bild", "1/0"}), (Lauf{1, "", "quotiva-cli: 1/0: Der Nenner darf nicht 0 sein\n"}));
    EXPECT_EQ(Starte({"--bild", "-9223372036854775808/1"}).status, 1);
    EXPECT_EQ(Starte({"--bild", "-9223372036854775808/1"}).aus, "");
}

}  // namespace
