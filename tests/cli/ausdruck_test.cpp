// What quotiva-cli reads beyond one fraction or decimal: expressions with
// an operator between numbers, exponents, and every form it writes in any
// base; one number keeps its reading and output.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "jsonform.h"
#include "lauf.h"

namespace {

struct TFall {
    std::vector<std::string> Argumente;
    std::string Aus;
    std::string Fehler = {};  // empty: none
    int Status = 0;
};

void Pruefe(const std::vector<TFall>& faelle)
{
    for (const TFall& f : faelle) {
        std::string aufruf;
        for (const std::string& a : f.Argumente) {
            aufruf += " '" + a + "'";
        }
        SCOPED_TRACE(aufruf);
        const Lauf l = Starte(f.Argumente);
        EXPECT_EQ(l.aus, f.Aus);
        EXPECT_EQ(l.fehler, f.Fehler.empty() ? "" : "quotiva-cli: " + f.Fehler + "\n");
        EXPECT_EQ(l.status, f.Status);
    }
}

TEST(Ausdruck, ComputesAndWritesFractionAndNotation)
{
    Pruefe({
        {{"0,p3 + 0,p6"}, "1/1\t1\n"},
        {{"0,p3 + 0,1p6"}, "1/2\t0,5\n"},
        {{"1/3 : 7/9"}, "3/7\t0,p428571\n"},
        {{"(1+2)/3/4"}, "4/1\t4\n"},
        {{"1/2/3"}, "1/6\t0,1p6\n"},
        {{"2 − 0,p9"}, "1/1\t1\n"},
        {{"3 1/7 · 7"}, "22/1\t22\n"},
        {{"--", "-0,1(6) · 6"}, "-1/1\t-1\n"},
        {{"(0,p1 + 1/9) : 2"}, "1/9\t0,p1\n"},
        {{"1/2,5"}, "2/5\t0,4\n"},
        // A division written as at school is one fraction, as "1/7" is.
        {{"1 : 7"}, "0,p142857\n"},
        {{"1 : 7 + 1"}, "8/7\t1,p142857\n"},
        // The options as for a fraction: the form, the sign, the mixed number, the fields after it.
        {{"--schreibweise", "klammern", "--punkt", "1/3 + 1"}, "4/3\t1.(3)\n"},
        {{"--gemischt", "--laengen", "--approx", "1/3 + 1"},
         "1 1/3\t1,p3\t0\t1\t4\t1,33333333333333333333333333333333333333333333333333\n"},
        {{"--ziffer", "2-3", "1/3 + 1/6"}, "00\n"},
        {{"--nur-laengen", "1/3 + 1/6"}, "1\t0\t3\n"},
        // The errors name the step.
        {{"0,5 + 1/0"}, "", "0,5 + 1/0: Division durch 0 bei 1/0", 1},
        {{"1/3 : (1/2 - 0,5)"}, "", "1/3 : (1/2 - 0,5): Division durch 0 bei 1/3 : 0", 1},
        {{"9223372036854775807 + 1"},
         "",
         "9223372036854775807 + 1: Überlauf bei 9223372036854775807 + 1: das gekürzte Ergebnis passt nicht in 64 Bit",
         1},
        {{"0,5 + x"}, "", "0,5 + x: kein Ausdruck: unerwartetes Zeichen an Position 7", 1},
        {{"0,5 +"}, "", "0,5 +: kein Ausdruck: Zahl fehlt an Position 6", 1},
        {{"(1 + 2"}, "", "(1 + 2: kein Ausdruck: Klammer fehlt an Position 7", 1},
    });
}

// One number keeps its reading and its output, its errors their messages.
TEST(Ausdruck, OneNumberStaysAsItWas)
{
    Pruefe({
        {{"1/7", "1 / 3", "3 1/7", "1/-2", "0,1(6)", "7"}, "0,p142857\n0,p3\n3,p142857\n-0,5\n1/6\n7/1\n"},
        {{"1/12#"}, "", "1/12#: kein Bruch: unerwartetes Zeichen an Position 5", 1},
        {{"0x1.8"}, "", "0x1.8: keine Dezimalzahl: unerwartetes Zeichen an Position 2", 1},
        {{"99999999999999999999/3"}, "", "99999999999999999999/3: kein Bruch: Zahl zu groß an Position 19", 1},
        {{"1/0"}, "", "1/0: Der Nenner darf nicht 0 sein", 1},
        // In another base and with rounded digits a text is one number.
        {{"--basis", "16", "1/3 + 1/6"}, "", "1/3 + 1/6: kein Bruch: unerwartetes Zeichen an Position 5", 1},
        {{"--gerundet", "0,5 + 0,5"}, "", "0,5 + 0,5: keine Dezimalzahl: unerwartetes Zeichen an Position 4", 1},
    });
}

TEST(Ausdruck, JsonAndTheWay)
{
    const auto j = JsonZeilen(Starte({"--json", "--rechenweg", "0,p3 + 0,1p6", "1/0 + 1"}).aus);
    ASSERT_EQ(j.size(), 2U);
    EXPECT_EQ(j[0]["bruch"], "1/2");
    EXPECT_EQ(j[0]["notation"], "0,5");
    EXPECT_TRUE(j[0]["lesart"].is_null());
    EXPECT_EQ(j[0]["rechenweg"],
              nlohmann::ordered_json({"0,p3 = 3/9 = 1/3", "0,1p6 = 15/90 = 1/6", "1/3 + 1/6 = 2/6 + 1/6 = 3/6 = 1/2",
                                      "1/2 = 0,5"}));
    EXPECT_TRUE(j[1]["bruch"].is_null());
    EXPECT_TRUE(j[1]["meldung"].is_string());
    // The way with the point asked for.
    EXPECT_EQ(Starte({"--rechenweg", "--punkt", "0,5 · 2"}).aus, "1/1\t1\n\t0.5 = 5/10 = 1/2\n\t1/2 · 2 = 2/2 = 1\n");
}

// A long line that is an expression is read whole, not given up early.
TEST(Ausdruck, ALongExpressionIsReadWhole)
{
    const Lauf l = Starte({}, "0," + std::string(300000, '3') + "p3 + 1/3\n");
    EXPECT_EQ(l.aus, "2/3\t0,p6\n");
    EXPECT_EQ(l.fehler, "");
}

TEST(Exponent, ReadsAsFractionDoesInBase10Only)
{
    Pruefe({
        {{"1e-3", "1,5e3", "-2.5E-2", "+7E+2", "0,1p6e1", "0e99999999999999999999"},
         "1/1000\n1500/1\n-1/40\n700/1\n5/3\n0/1\n"},
        {{"1e99999999999999999999"},
         "",
         "1e99999999999999999999: Die Zahl ist zu groß: höchstens 9223372036854775807, negativ bis "
         "-9223372036854775808",
         1},
        {{"--abgeschnitten", "1e-99999999999999999999"},
         "",
         "1e-99999999999999999999: Das Ergebnis passt nicht in 64 Bit: Zähler und Nenner höchstens "
         "9223372036854775807",
         1},
        {{"--basis", "16", "1E", "1e,8"}, "30/1\n61/2\n"},
        {{"--rechenweg", "1,5e-1"}, "3/20\n\tx = 0,15\n\t100·x = 15\n\tx = 15/100 = 3/20\n"},
    });
    // Rounded, the exponent scales the interval the digits stand for.
    EXPECT_TRUE(Enthaelt(Starte({"--gerundet", "--erklaerung", "1,23e-5"}).aus,
                         "1/80972\n\tGesucht: 1,23e-5 gerundet (ab 5 aufgerundet): einfachster Bruch von 0,00001225 "
                         "einschließlich bis 0,00001235 ausschließlich ist 1/80972"));
    // 0 is 0 whatever its exponent, and its explanation says so too: an end
    // too large to write out keeps the exponent.
    const Lauf null = Starte({"--abgeschnitten", "--erklaerung", "0,0e99"});
    EXPECT_EQ(null.status, 0) << null.fehler;
    EXPECT_TRUE(Enthaelt(null.aus, "0/1\n\tGesucht: 0,0e99 abgeschnitten: einfachster Bruch von 0,0 einschließlich "
                                   "bis 0,1e99 ausschließlich ist 0 (genau 0)\n"));
}

// What quotiva-cli writes in a base, it reads in that base, in every form.
TEST(Rundreise, EveryFormThroughAPipe)
{
    const std::string cli = ShellWort(QUOTIVA_CLI);
    for (const char* form : {"p", "klammern", "ueberstrich", "latex"}) {
        for (const char* basis : {"2", "16", "36"}) {
            SCOPED_TRACE(std::string(form) + " " + basis);
            const std::string befehl = cli + " --basis " + basis + " --schreibweise " + form +
                                       " 1/6 -22/7 100/3 5/1 | " + cli + " --basis " + basis;
            std::FILE* rohr = ::popen(befehl.c_str(), "r");
            ASSERT_NE(rohr, nullptr);
            std::string aus;
            char puffer[256];
            for (std::size_t n; (n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0;) {
                aus.append(puffer, n);
            }
            EXPECT_EQ(::pclose(rohr), 0);
            EXPECT_EQ(aus, "1/6\n-22/7\n100/3\n5/1\n");
        }
    }
}

}  // namespace
