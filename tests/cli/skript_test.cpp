// quotiva-cli as scripts use it: mixed numbers in and out, every fraction
// that fits once reduced, lengths without digits, digit ranges, options
// that combine, one JSON shape read by a real JSON parser, long lines.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "cli/optionen.h"
#include "jsonform.h"
#include "lauf.h"
#include "tests/core/referenz.h"

namespace {

// The lines of a text, without their line breaks.
std::vector<std::string> Zeilen(const std::string& text)
{
    std::vector<std::string> zeilen;
    for (std::size_t von = 0; von < text.size();) {
        const std::size_t bis = text.find('\n', von);
        zeilen.push_back(text.substr(von, bis - von));
        von = bis == std::string::npos ? text.size() : bis + 1;
    }
    return zeilen;
}

TEST(Skript, WhatTheCommandLineMustShow)
{
    const Lauf gekuerzt = Starte({"--", "-9223372036854775808/-2"});
    EXPECT_EQ(gekuerzt.status, 0);
    EXPECT_EQ(gekuerzt.aus, "4611686018427387904\n");

    const Lauf laengen = Starte({"--nur-laengen", "1/100000007"});
    EXPECT_EQ(laengen.status, 0);
    EXPECT_EQ(laengen.aus, "0\t100000006\t100000009\n");
    EXPECT_EQ(laengen.fehler, "");

    const Lauf ziffern = Starte({"--ziffer", "999999-1000010", "1/1240082341"});
    EXPECT_EQ(ziffern.status, 0);
    EXPECT_EQ(ziffern.aus, referenz::Nachkomma(1, 1240082341, 1000010).substr(999998) + "\n");
    EXPECT_EQ(ziffern.aus.size(), 13u);

    const Lauf basis = Starte({"--basis", "16", "-A,8"});
    EXPECT_EQ(basis.status, 0);
    EXPECT_EQ(basis.aus, "-21/2\n");
}

// The string cases a fraction library's users bring, as Fraction.js reads
// them: mixed numbers, a leading "+", a trailing point, blanks around "/".
TEST(Skript, ReadsWhatScriptsBring)
{
    const std::pair<std::string, std::string> faelle[] = {
        {"3 1/7", "22/7"},          {"-19 123/456", "-2929/152"}, {"+33.3(3)", "100/3"},
        {"123.", "123/1"},          {"+0,5", "1/2"},              {"-123.", "-123/1"},
        {"1 /3", "1/3"},            {"1/ 3", "1/3"},              {"1 / 3", "1/3"},
        {"-1/-3", "1/3"},           {"+1/2", "1/2"},              {"0.5", "1/2"},
        {".5", "1/2"},              {"-.5", "-1/2"},              {"1.5(3)", "23/15"},
        {"0.(142857)", "1/7"},      {"-0.(3)", "-1/3"},           {"123.(456)", "41111/333"},
        {"0", "0/1"},               {"-0", "0/1"},                {"7", "7/1"},
        {"4611686018427387904/-9223372036854775808", "-1/2"},
    };
    for (const auto& [eingabe, bruch] : faelle) {
        SCOPED_TRACE(eingabe);
        const Lauf l = Starte({"--json", "--", eingabe});
        ASSERT_EQ(l.status, 0) << l.fehler;
        EXPECT_EQ(JsonZeilen(l.aus).at(0)["bruch"], bruch);
    }
}

// Fraction.js's own test suite, its cases that read a string and write it
// back with the period in brackets (its quote notation and its refusal of
// a leading blank, which the fields allow, are not compared): read, then
// written in that form with a point, each text is what Fraction.js writes;
// what it refuses, this refuses too.
TEST(Skript, AgreesWithFractionJsOnItsStringCases)
{
    const std::pair<std::string, std::string> faelle[] = {
        {".5", "0.5"},
        {"-.5", "-0.5"},
        {"123", "123"},
        {"-123", "-123"},
        {"123.4", "123.4"},
        {"-123.4", "-123.4"},
        {"123.", "123"},
        {"-123.", "-123"},
        {"123.4(56)", "123.4(56)"},
        {"-123.4(56)", "-123.4(56)"},
        {"123.(4)", "123.(4)"},
        {"-123.(4)", "-123.(4)"},
        {"123/456", "0.269(736842105263157894)"},
        {"-123/456", "-0.269(736842105263157894)"},
        {"19 123/456", "19.269(736842105263157894)"},
        {"-19 123/456", "-19.269(736842105263157894)"},
        {"+33.3(3)", "33.(3)"},
        {"355/113",
         "3.(1415929203539823008849557522123893805309734513274336283185840707964601769911504424778761061946902654867256637"
         "168)"},
        {"3 1/7", "3.(142857)"},
        {"9/12", "0.75"},
        {"0.09(33)", "0.09(3)"},
        {"0.00002", "0.00002"},
        {"-92332.1192", "-92332.1192"},
        {"88.92933(12111)", "88.92933(12111)"},
        {"-192322.823(123)", "-192322.8(231)"},
        {"", ""},
        {"foo", ""},
        {" - ", ""},
        {"0/0", ""},
        {"9/0", ""},
        {"123.(22)123", ""},
        {"123.(((", ""},
        {"123.((", ""},
        {"123.()", ""},
    };
    for (const auto& [eingabe, erwartet] : faelle) {
        SCOPED_TRACE(eingabe);
        const Lauf gelesen = Starte({"--json", "--", eingabe});
        const nlohmann::ordered_json j = JsonZeilen(gelesen.aus).at(0);
        if (erwartet.empty()) {
            EXPECT_EQ(gelesen.status, 1);
            EXPECT_TRUE(j["bruch"].is_null());
            continue;
        }
        ASSERT_EQ(gelesen.status, 0) << gelesen.fehler;
        const Lauf geschrieben = Starte({"--schreibweise", "klammern", "--punkt", "--", j["bruch"].get<std::string>()});
        EXPECT_EQ(geschrieben.aus, erwartet + "\n");
    }
}

TEST(Skript, MixedNumbersOut)
{
    const Lauf l = Starte({"--gemischt", "3,p142857", "-3,p142857", "0,5", "7", "-9223372036854775808", "-0,5"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus, "3 1/7\n-3 1/7\n1/2\n7\n-9223372036854775808\n-1/2\n");
    // What it writes reads back as a fraction.
    EXPECT_EQ(Starte({"--", "3 1/7", "-3 1/7"}).aus, "3,p142857\n-3,p142857\n");
    EXPECT_EQ(Starte({"--gemischt", "--laengen", "22/7"}).aus, "3,p142857\t0\t6\t9\n");
}

// A division as school writes it, and the Rechenweg's head line pasted
// back: the same fraction, the same output as with "/".
TEST(Skript, ReadsADivisionAsSchoolWritesIt)
{
    const Lauf l = Starte({"1:7", "1 : 7", "1÷7", "−1/3", "−22 : 7", "1234 : 7 = 176,2̅8̅5̅7̅1̅4̅",
                           "22 : (−7) = −3,1̅4̅2̅8̅5̅7̅", "14 : 7 = 2"});
    EXPECT_EQ(l.status, 0) << l.fehler;
    EXPECT_EQ(l.aus, Starte({"--", "1/7", "1/7", "1/7", "-1/3", "-22/7", "1234/7", "22/-7", "14/7"}).aus);
    EXPECT_EQ(l.aus, "0,p142857\n0,p142857\n0,p142857\n-0,p3\n-3,p142857\n176,p285714\n-3,p142857\n2\n");

    // The mixed number where the command line has its place.
    const nlohmann::ordered_json j = JsonZeilen(Starte({"--json", "--gemischt", "22 : 7"}).aus).at(0);
    EXPECT_EQ(j["bruch"], "22/7");
    EXPECT_EQ(j["gemischt"], "3 1/7");

    const Lauf falsch = Starte({"1 : : 7", "= 3", "1:0"});
    EXPECT_EQ(falsch.status, 1);
    EXPECT_EQ(falsch.aus, "");
    EXPECT_TRUE(Enthaelt(falsch.fehler, "kein Bruch: unerwartetes Zeichen an Position 5"));
    EXPECT_TRUE(Enthaelt(falsch.fehler, "keine Dezimalzahl: unerwartetes Zeichen an Position 1"));
    EXPECT_TRUE(Enthaelt(falsch.fehler, "Der Nenner darf nicht 0 sein"));

    // A line refused early is a fraction by a "÷" whose two bytes the
    // reading in blocks of 64 KiB cuts apart.
    std::string lang = "1x" + std::string(65533, '0') + "\xC3\xB7" "7\n";
    ASSERT_EQ(lang.substr(65535, 2), "\xC3\xB7");
    EXPECT_EQ(Starte({}, lang).fehler, "quotiva-cli: Zeile 1: kein Bruch: unerwartetes Zeichen an Position 2\n");
}

TEST(Skript, LengthsWithoutTheDigits)
{
    const Lauf l = Starte({"--nur-laengen", "1/9223372036854775783", "0,1p6", "1/8", "--approx"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.fehler, "");
    EXPECT_EQ(Zeilen(l.aus), (std::vector<std::string>{
                                 "0\t9223372036854775782\t9223372036854775785\t"
                                 "0,00000000000000000010842021724855044369461886779256",
                                 "1\t1\t5\t0,16666666666666666666666666666666666666666666666666",
                                 "3\t0\t5\t0,125",
                             }));
    // Characters, not bytes: each overlined digit is the digit and U+0305.
    EXPECT_EQ(Starte({"--nur-laengen", "--schreibweise", "ueberstrich", "1/7"}).aus, "0\t6\t14\n");
    EXPECT_EQ(Starte({"--laengen", "--schreibweise", "ueberstrich", "1/3"}).aus, "0,3\xCC\x85\t0\t1\t4\n");
    EXPECT_EQ(Starte({"--nur-laengen", "--basis", "2", "1/10"}).aus, "1\t4\t8\n");
}

TEST(Skript, DigitRanges)
{
    EXPECT_EQ(Starte({"--ziffer", "1-6", "-1/7", "1/8"}).aus, "142857\n125000\n");
    EXPECT_EQ(Starte({"--ziffer", "18446744073709551610-18446744073709551615", "1/7"}).aus,
              "857142\n");  // (2^64 - 7) mod 6 = 3: from the fourth digit of 142857 on
    EXPECT_EQ(Starte({"--basis", "2", "--ziffer", "1-9", "1/10"}).aus, "000110011\n");
    EXPECT_EQ(Starte({"--ziffer=3", "1/7"}).aus, "2\n");
    const Lauf viele = Starte({"--ziffer", "1-100000", "1/999983"});
    EXPECT_EQ(viele.aus, referenz::Nachkomma(1, 999983, 100000) + "\n");
    for (const char* falsch : {"0-5", "5-3", "1-100000001", "-5", "5-", "1-2-3", "a-b"}) {
        const Lauf l = Starte({"--ziffer", falsch, "1/7"});
        EXPECT_EQ(l.status, 2) << falsch;
        EXPECT_EQ(l.aus, "") << falsch;
    }
}

TEST(Skript, OptionsCombineAsWritten)
{
    EXPECT_EQ(Starte({"--ziffer", "2", "--laengen", "--approx", "1/7"}).aus,
              "4\t0\t6\t9\t0,14285714285714285714285714285714285714285714285714\n");
    EXPECT_EQ(Starte({"--ziffer", "1-3", "--laengen", "0,1p6"}).aus, "166\t1\t1\t5\n");
    EXPECT_EQ(Starte({"--ziffer", "1", "--erklaerung", "1/7"}).aus.substr(0, 9), "1\n\tBruch:");
    const Lauf beides = Starte({"--nur-laengen", "--ziffer", "1", "1/7"});
    EXPECT_EQ(beides.status, 2);
    EXPECT_TRUE(Enthaelt(beides.fehler, "--nur-laengen und --ziffer schließen einander aus"));
    // A "-" before a digit of the base starts an input, wherever --basis stands.
    EXPECT_EQ(Starte({"--basis", "16", "-a,8", "-FF"}).aus, "-21/2\n-255/1\n");
    EXPECT_EQ(Starte({"-A,8", "--basis=16"}).aus, "-21/2\n");
    EXPECT_EQ(Starte({"--basis", "10", "-A,8"}).status, 2);
    EXPECT_EQ(Starte({"--basis", "36", "-h"}).aus.substr(0, 7), "Aufruf:");
}

// Every line of a mixed batch, successes and failures under every option,
// has the same keys in the same order, each of one JSON type.
TEST(Skript, OneJsonShape)
{
    const std::string eingaben = "1/7\n0,1p6\n1/0\nx\n1/9223372036854775783\n3 1/7\n-9223372036854775808/-2\n"
                                 "+33.3(3)\n123.\n0,1\n1/-9223372036854775808\n" +
                                 std::string(5000, '1') + "\n";
    const std::vector<std::vector<std::string>> optionen = {
        {},
        {"--laengen", "--approx", "--gemischt"},
        {"--nur-laengen", "--schreibweise", "latex"},
        {"--ziffer", "3-8"},
        {"--gerundet", "--erklaerung", "--rechenweg"},
        {"--abgeschnitten", "--punkt", "--schreibweise", "ueberstrich"},
        {"--basis", "16"},
    };
    std::size_t zeilen = 0;
    for (const std::vector<std::string>& o : optionen) {
        std::string befehl = ShellWort(QUOTIVA_CLI) + " --json";
        for (const std::string& a : o) {
            befehl += " " + ShellWort(a);
        }
        const auto datei = std::filesystem::temp_directory_path() / ("quotiva-skript-" + std::to_string(::getpid()));
        std::ofstream(datei, std::ios::binary) << eingaben;
        const std::string aus = datei.string() + ".aus";
        const int status =
            std::system((befehl + " < " + ShellWort(datei.string()) + " > " + ShellWort(aus) + " 2>/dev/null").c_str());
        ASSERT_EQ(WEXITSTATUS(status), 1);
        SCOPED_TRACE(befehl);
        zeilen += JsonZeilen(Lies(aus)).size();
        std::filesystem::remove(datei);
        std::filesystem::remove(aus);
    }
    EXPECT_EQ(zeilen, optionen.size() * 12);
}

// Each shell completes every option of the table; bash is tried.
TEST(Skript, ShellsCompleteEveryOption)
{
    std::vector<std::string> optionen;
    for (const quotiva::cli::TOption& o : quotiva::cli::Optionstabelle()) {
        optionen.emplace_back(o.Name);
    }
    const std::string ordner = std::string(QUOTIVA_QUELLEN) + "/packaging/vervollstaendigung/";
    for (const char* datei : {"quotiva-cli.bash", "_quotiva-cli", "quotiva-cli.fish"}) {
        const std::string text = Lies(ordner + datei);
        // And no option the table lacks.
        for (std::size_t von = 0; (von = text.find("--", von)) != std::string::npos;) {
            const std::size_t bis = text.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", von + 2);
            const std::string name = text.substr(von, bis - von);
            von = bis;
            if (name.size() > 2) {
                EXPECT_NE(std::find(optionen.begin(), optionen.end(), name), optionen.end()) << datei << " " << name;
            }
        }
        for (const std::string& option : optionen) {
            const bool fish = std::string(datei).find("fish") != std::string::npos;
            EXPECT_NE(text.find(fish ? "-l " + option.substr(2) + " " : option), std::string::npos) << datei << " " << option;
        }
    }
    // What bash offers for the last of `woerter`.
    const auto ergaenze = [&](const std::string& woerter) {
        const std::string befehl = "bash -c 'source \"$1\"; COMP_WORDS=(" + woerter +
                                   "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _quotiva_cli; echo \"${COMPREPLY[*]}\"' sh " +
                                   ShellWort(ordner + "quotiva-cli.bash");
        return Ausgabe(befehl);
    };
    EXPECT_EQ(ergaenze("quotiva-cli --nur"), "--nur-laengen\n");
    EXPECT_EQ(ergaenze("quotiva-cli --json --schreibweise \"\""), "p klammern ueberstrich latex\n");
    EXPECT_EQ(ergaenze("quotiva-cli --schreibweise = ue"), "ueberstrich\n");
    EXPECT_EQ(ergaenze("quotiva-cli --basis 3"), "3 30 31 32 33 34 35 36\n");
    EXPECT_EQ(ergaenze("quotiva-cli 1/7"), "\n");
    EXPECT_EQ(ergaenze("quotiva-cli -h"), "-h\n");
    // After "--" every word is an input, "--json" too.
    EXPECT_EQ(ergaenze("quotiva-cli -- --js"), "\n");
    EXPECT_EQ(ergaenze("quotiva-cli --js"), "--json\n");
}

// The help and the manual name every option of the table, and the manual
// describes no option the table lacks.
TEST(Skript, HelpAndManualNameEveryOption)
{
    const std::string hilfe = Starte({"--help"}).aus;
    const std::string handbuch = Lies(std::string(QUOTIVA_QUELLEN) + "/cli/quotiva-cli.1");
    const auto roff = [](std::string_view name) {
        std::string text;
        for (const char c : name) {
            text += c == '-' ? std::string("\\-") : std::string(1, c);
        }
        return text;
    };
    std::vector<std::string> beschrieben;
    for (std::size_t von = 0; (von = handbuch.find("\n.TP\n.B", von)) != std::string::npos;) {
        von = handbuch.find("\\-\\-", von);
        beschrieben.push_back(handbuch.substr(von, handbuch.find_first_of(" \n", von) - von));
    }
    for (const quotiva::cli::TOption& o : quotiva::cli::Optionstabelle()) {
        EXPECT_NE(hilfe.find("  " + (o.Kurzname.empty() ? "" : std::string(o.Kurzname) + ", ") + std::string(o.Name)),
                  std::string::npos)
            << o.Name;
        EXPECT_NE(std::find(beschrieben.begin(), beschrieben.end(), roff(o.Name)), beschrieben.end()) << o.Name;
    }
    for (const std::string& name : beschrieben) {
        const auto& tabelle = quotiva::cli::Optionstabelle();
        EXPECT_TRUE(std::any_of(tabelle.begin(), tabelle.end(), [&](const auto& o) { return roff(o.Name) == name; }))
            << name;
    }
}

// The peak resident memory of one shell command, in bytes, measured in a
// child process of its own so that no earlier command counts. The shell
// it starts takes over the pages of this test program at first, so only
// a peak above theirs (a run with a short input measures them) is the
// command's own.
long SpitzeSpeicher(const std::string& befehl)
{
    int rohr[2];
    if (::pipe(rohr) != 0) {
        return -1;
    }
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        static_cast<void>(std::system(befehl.c_str()));
        rusage nutzung{};
        ::getrusage(RUSAGE_CHILDREN, &nutzung);
        const long bytes = nutzung.ru_maxrss * 1024;
        static_cast<void>(::write(rohr[1], &bytes, sizeof bytes));
        ::_exit(0);
    }
    ::close(rohr[1]);
    long bytes = -1;
    static_cast<void>(::read(rohr[0], &bytes, sizeof bytes));
    ::close(rohr[0]);
    ::waitpid(kind, nullptr, 0);
    return bytes;
}

// A valid long line is held once; a wrong one is refused at its first
// wrong character without the rest being kept.
TEST(Skript, ALongLineIsHeldOnceAndRefusedEarly)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer holds every freed block in its quarantine";
#endif
    constexpr long Laenge = 20000000;
    const auto datei = std::filesystem::temp_directory_path() / ("quotiva-lang-" + std::to_string(::getpid()));
    {
        std::ofstream aus(datei, std::ios::binary);
        aus << "0," << std::string(Laenge, '3') << "p3\n";
    }
    const std::string ergebnis = datei.string() + ".aus";
    const long sockel = SpitzeSpeicher("echo 1/3 | " + ShellWort(QUOTIVA_CLI) + " > /dev/null");
    const std::pair<std::string, std::string> laeufe[] = {{"", "1/3\n"}, {" --json", "{\"ve"}, {" --laengen", "1/3\t"}};
    for (const auto& [option, anfang] : laeufe) {
        SCOPED_TRACE(option);
        const long spitze = SpitzeSpeicher(ShellWort(QUOTIVA_CLI) + option + " < " + ShellWort(datei.string()) + " > " +
                                           ShellWort(ergebnis));
        EXPECT_LT(spitze, std::max(sockel, Laenge) + Laenge / 2);  // held twice, it would be 2 * Laenge
        EXPECT_EQ(Lies(ergebnis).substr(0, 4), anfang);
    }
    // JSON carries the input's beginning and says it is cut.
    ASSERT_EQ(std::system((ShellWort(QUOTIVA_CLI) + " --json < " + ShellWort(datei.string()) + " > " +
                           ShellWort(ergebnis))
                              .c_str()),
              0);
    const nlohmann::ordered_json j = JsonZeilen(Lies(ergebnis)).at(0);
    EXPECT_EQ(j["eingabe"], "0," + std::string(4094, '3'));
    EXPECT_EQ(j["gekuerzt"], true);
    EXPECT_EQ(j["bruch"], "1/3");
    std::filesystem::remove(datei);

    // 50 MB after a wrong first character, then a line that converts.
    const std::string falsch = "{ printf x; head -c 50000000 /dev/zero | tr '\\0' 7; printf '\\n1/7\\n'; } | " +
                               ShellWort(QUOTIVA_CLI) + " > " + ShellWort(ergebnis) + " 2> " +
                               ShellWort(ergebnis + ".fehler");
    EXPECT_LT(SpitzeSpeicher(falsch), sockel + (8L << 20));
    EXPECT_EQ(Lies(ergebnis), "0,p142857\n");
    EXPECT_EQ(Lies(ergebnis + ".fehler"), "quotiva-cli: Zeile 1: keine Dezimalzahl: unerwartetes Zeichen an Position 1\n");
    // With a "/" it is a fraction, whose reader names its own first wrong character.
    const std::string bruch = "{ printf 1/#; head -c 50000000 /dev/zero | tr '\\0' 7; echo; } | " +
                              ShellWort(QUOTIVA_CLI) + " 2> " + ShellWort(ergebnis + ".fehler");
    EXPECT_LT(SpitzeSpeicher(bruch), sockel + (8L << 20));
    EXPECT_EQ(Lies(ergebnis + ".fehler"), "quotiva-cli: Zeile 1: kein Bruch: unerwartetes Zeichen an Position 3\n");
    std::filesystem::remove(ergebnis);
    std::filesystem::remove(ergebnis + ".fehler");
}

}  // namespace
