// quotiva-cli as a script meets it: both directions, every option, standard
// input with good and bad lines, exit statuses, hostile input.

#include <gtest/gtest.h>

#include <string>

#include "lauf.h"

namespace {

TEST(QuotivaCli, ConvertsArgumentsBothWays)
{
    const Lauf l = Starte({"1/7", "0,1p6", "-1,5", "7", "0.1(6)", "$FF/%101", " -22/7", "22/-7"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus, "0,p142857\n1/6\n-3/2\n7/1\n1/6\n51\n-3,p142857\n-3,p142857\n");
    EXPECT_EQ(l.fehler, "");
}

TEST(QuotivaCli, ReadsStandardInputLineByLine)
{
    const Lauf l = Starte({}, "1/6\n\n  \t\n1/0\n0,125\r\n12#4/7\n1/8\n5,p\n");
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.aus, "0,1p6\n1/8\n0,125\n");
    EXPECT_EQ(l.fehler,
              "quotiva-cli: Zeile 4: Der Nenner darf nicht 0 sein\n"
              "quotiva-cli: Zeile 6: Fehler im Zähler an Position 3\n"
              "quotiva-cli: Zeile 8: Periode zu lang\n");
}

TEST(QuotivaCli, ErrorsNameTheArgumentAndTheWindowsPositions)
{
    const Lauf l = Starte({"1/", "/7", "1/9223372036854775808", "1/12#", "1/-9223372036854775808", "12,5p", "1/2"});
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.aus, "0,5\n");
    EXPECT_EQ(l.fehler,
              "quotiva-cli: 1/: Fehler im Nenner an Position 1\n"
              "quotiva-cli: /7: Fehler im Zähler an Position 1\n"
              "quotiva-cli: 1/9223372036854775808: Fehler im Nenner an Position 19\n"
              "quotiva-cli: 1/12#: Fehler im Nenner an Position 3\n"
              "quotiva-cli: 1/-9223372036854775808: Fehler im Nenner an Position 20\n"
              "quotiva-cli: 12,5p: Division by zero\n");
}

TEST(QuotivaCli, PeriodMessagesGoToStandardErrorWithTheNotation)
{
    const Lauf l = Starte({"--laengen", "1/1000000000000000001", "1/4611686018427387904"});
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.aus, "0,p\t0\t\t3\n");
    EXPECT_EQ(l.fehler,
              "quotiva-cli: 1/1000000000000000001: Periode zu lang\n"
              "quotiva-cli: 1/4611686018427387904: Arithmetic overflow\n");
}

TEST(QuotivaCli, LengthsAndApproximation)
{
    const Lauf l = Starte({"--laengen", "--approx", "1/8", "9223372036854775807/23", "0,5"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus,
              "0,125\t3\t0\t5\t0,125\n"
              "401016175515425035,p0869565217391304347826\t0\t22\t42\t"
              "401016175515425035,08695652173913043478260869565217391304347826086956\n"
              "1/2\n");
    // The approximation that overflows makes the input fail as a whole.
    const Lauf ueber = Starte({"--approx", "1000000000000000000/3000000000000000000"});
    EXPECT_EQ(ueber.status, 1);
    EXPECT_EQ(ueber.aus, "");
    EXPECT_EQ(ueber.fehler, "quotiva-cli: 1000000000000000000/3000000000000000000: Arithmetic overflow\n");
}

TEST(QuotivaCli, JsonHasEveryFieldAndNullWhereNoneExists)
{
    const Lauf l = Starte({"--json"}, "1/7\n0,1p6\n1/0\n1/2000003\n\"\\\x01\xff\n");
    EXPECT_EQ(l.status, 1);
    const std::string erwartet =
        "{\"eingabe\":\"1/7\",\"bruch\":\"1/7\",\"notation\":\"0,p142857\",\"vorperiode\":0,\"periode\":6,"
        "\"stringlaenge\":9,\"approximation\":\"0,14285714285714285714285714285714285714285714285714\","
        "\"meldung\":null}\n"
        "{\"eingabe\":\"0,1p6\",\"bruch\":\"1/6\",\"notation\":null,\"vorperiode\":null,\"periode\":null,"
        "\"stringlaenge\":null,\"approximation\":null,\"meldung\":null}\n"
        "{\"eingabe\":\"1/0\",\"bruch\":null,\"notation\":null,\"vorperiode\":null,\"periode\":null,"
        "\"stringlaenge\":null,\"approximation\":null,\"meldung\":\"Der Nenner darf nicht 0 sein\"}\n";
    ASSERT_EQ(l.aus.substr(0, erwartet.size()), erwartet);
    EXPECT_NE(l.aus.find("{\"eingabe\":\"1/2000003\",\"bruch\":\"1/2000003\",\"notation\":\"0,p0000004999992500"),
              std::string::npos);
    EXPECT_NE(l.aus.find("\"vorperiode\":0,\"periode\":null,\"stringlaenge\":2003,"), std::string::npos);
    EXPECT_NE(l.aus.find("\"meldung\":\"Ganzzahlüberlauf\"}"), std::string::npos);
    // Quotes, backslashes and control characters escaped; bytes that are not UTF-8 replaced.
    EXPECT_NE(l.aus.find("{\"eingabe\":\"\\\"\\\\\\u0001\\ufffd\",\"bruch\":null"), std::string::npos);
}

TEST(QuotivaCli, OtherNotationsWithTheWholePeriod)
{
    const Lauf l = Starte({"--schreibweise", "klammern", "1/6", "--punkt", "-22/7", "1/2017"});
    EXPECT_EQ(l.status, 0);
    const std::size_t erste = l.aus.find('\n');
    EXPECT_EQ(l.aus.substr(0, erste), "0.1(6)");
    EXPECT_EQ(l.aus.substr(erste + 1, 12), "-3.(142857)\n");
    EXPECT_EQ(l.aus.size(), erste + 1 + 12 + 2016 + 5);
    EXPECT_EQ(Starte({"--schreibweise=latex", "1/6"}).aus, "0{,}1\\overline{6}\n");
    EXPECT_EQ(Starte({"--schreibweise=ueberstrich", "1/3"}).aus, "0,3\xCC\x85\n");
    EXPECT_EQ(Starte({"--punkt", "1/6"}).aus, "0.1p6\n");
    const Lauf lang = Starte({"--schreibweise", "p", "1/2000003"});
    EXPECT_EQ(lang.status, 1);
    EXPECT_EQ(lang.aus, "");
    EXPECT_NE(lang.fehler.find("Periode länger als 1000000 Stellen"), std::string::npos);
}

TEST(QuotivaCli, ExplainsOnRequest)
{
    const Lauf l = Starte({"--erklaerung", "1/28"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus.substr(0, 19), "0,03p571428\n\tBruch:");
    EXPECT_NE(l.aus.find("\tNenner: 28 = 2² · 7\n"), std::string::npos);
    EXPECT_NE(l.aus.find("\tZiffern: 0,03p571428\n"), std::string::npos);
}

TEST(QuotivaCli, HelpVersionAndUsageErrors)
{
    const Lauf hilfe = Starte({"--help"});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_EQ(hilfe.aus.substr(0, 44), "Aufruf: quotiva-cli [OPTION]... [EINGABE]...");
    EXPECT_EQ(Starte({"-h"}).aus, hilfe.aus);
    const Lauf version = Starte({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.aus, "quotiva-cli 1.0\n");
    for (const auto& falsch : {Starte({"--bogus", "1/7"}), Starte({"--schreibweise", "roemisch", "1/7"}),
                               Starte({"--schreibweise"})}) {
        EXPECT_EQ(falsch.status, 2);
        EXPECT_EQ(falsch.aus, "");
        EXPECT_NE(falsch.fehler.find("Mehr mit: quotiva-cli --help"), std::string::npos);
    }
    // After "--" everything is an input.
    EXPECT_EQ(Starte({"--", "--json"}).status, 1);
}

TEST(QuotivaCli, HostileInputIsRefusedLineByLine)
{
    std::string eingabe(10 * 1024 * 1024, '7');
    eingabe += "/3\n1/3\n";
    eingabe += std::string("1\0/2\n", 5);
    eingabe += "\xff\xfe/\x80\n";
    eingabe += std::string("0,5\0p\n", 6);
    const Lauf l = Starte({}, eingabe);
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(l.aus, "0,p3\n");
    EXPECT_EQ(l.fehler,
              "quotiva-cli: Zeile 1: Fehler im Zähler an Position 256\n"
              "quotiva-cli: Zeile 3: Fehler im Zähler an Position 2\n"
              "quotiva-cli: Zeile 4: Fehler im Zähler an Position 1\n"
              "quotiva-cli: Zeile 5: Periode zu lang\n");
}

TEST(QuotivaCli, AMillionLinesInOrder)
{
    std::string eingabe;
    std::string erwartet;
    for (int i = 1; i <= 1000000; ++i) {
        eingabe += std::to_string(i) + "/8\n";
    }
    const Lauf l = Starte({}, eingabe);
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.fehler, "");
    std::size_t zeilen = 0;
    for (const char c : l.aus) {
        zeilen += c == '\n' ? 1 : 0;
    }
    EXPECT_EQ(zeilen, 1000000u);
    EXPECT_EQ(l.aus.substr(0, 17), "0,125\n0,25\n0,375\n");
    EXPECT_EQ(l.aus.substr(l.aus.size() - 7), "125000\n");
}

}  // namespace
