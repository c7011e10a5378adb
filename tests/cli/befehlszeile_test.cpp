// quotiva-cli as a script meets it: both directions, every option, standard
// input with good and bad lines, exit statuses, hostile input.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "core/quotiva.h"
#include "jsonform.h"
#include "lauf.h"

namespace {

// Runs quotiva-cli as a script would and compares exit status, standard output and standard error
// with exact German texts. Starte takes the arguments and, where a test needs it, the text for
// standard input, and returns a Lauf that holds status, output and errors in that order;
// JsonZeilen parses JSON output into one object per line. Status 0 means that the inputs were
// converted, 1 that an input, a read or a write failed, and 2 that the command line itself was
// wrong. The last tests go through Shell instead, because they need redirections and pipes around
// the program.
TEST(QuotivaCli, ConvertsArgumentsBothWays)
{
    // The form of an input decides the direction: with a slash it becomes a decimal, without one a
    // fraction, so a plain 7 gives 7/1. Prefixes work on both sides of the slash: $FF/%101 is
    // 255/5 = 51. A leading blank is ignored, and a negative denominator hands its sign to the
    // result.
    EXPECT_EQ(Starte({"1/7", "0,1p6", "-1,5", "7", "0.1(6)", "$FF/%101", " -22/7", "22/-7"}),
              (Lauf{0, "0,p142857\n1/6\n-3/2\n7/1\n1/6\n51\n-3,p142857\n-3,p142857\n", ""}));
}

TEST(QuotivaCli, ReadsStandardInputLineByLine)
{
    EXPECT_EQ(Starte({}, "\xEF\xBB\xBF" "1/6\n\n  \t\n1/0\n0,125\r\n12#4/7\n 1/8 \n5,p\n"),
              (Lauf{1, "0,1p6\n1/8\n0,125\n",
                    "quotiva-cli: Zeile 4: Der Nenner darf nicht 0 sein\n"
                    "quotiva-cli: Zeile 6: kein Bruch: unerwartetes Zeichen an Position 3\n"
                    "quotiva-cli: Zeile 8: keine Dezimalzahl: Ziffer fehlt an Position 4\n"}));
    // "-" stands for standard input among the arguments.
    EXPECT_EQ(Starte({"1/2", "-", "1/4"}, "1/3\n").aus, "0,5\n0,p3\n0,25\n");
}

TEST(QuotivaCli, ErrorsNameTheArgumentAndThePosition)
{
    // Positions count from 1, and a missing digit is reported just past the text: "1/" has two
    // characters, so position 3. 9223372036854775808 overflows at its last digit, the 21st
    // character of the input. With a minus the same denominator can be read, but moving the sign
    // up would need 2^63, so that error concerns the range and has no position.
    EXPECT_EQ(Starte({"1/", "/7", "1/9223372036854775808", "1/12#", "1/-9223372036854775808", "12,5p", "1/2",
                      "0x1.8", "1,5,5"}),
              (Lauf{1, "0,5\n",
                    "quotiva-cli: 1/: kein Bruch: Ziffer fehlt an Position 3\n"
                    "quotiva-cli: /7: kein Bruch: unerwartetes Zeichen an Position 1\n"
                    "quotiva-cli: 1/9223372036854775808: kein Bruch: Zahl zu groß an Position 21\n"
                    "quotiva-cli: 1/12#: kein Bruch: unerwartetes Zeichen an Position 5\n"
                    "quotiva-cli: 1/-9223372036854775808: Das Ergebnis passt nicht in 64 Bit: Zähler und Nenner "
                    "höchstens 9223372036854775807\n"
                    "quotiva-cli: 12,5p: keine Dezimalzahl: Ziffer fehlt an Position 6\n"
                    "quotiva-cli: 0x1.8: keine Dezimalzahl: unerwartetes Zeichen an Position 2\n"
                    "quotiva-cli: 1,5,5: keine Dezimalzahl: unerwartetes Zeichen an Position 4\n"}));
}

// Exact where the window stops: long periods whole, short expansions with
// large denominators, -2^63 as written; a period beyond 10^8 digits fails
// with its exact length and prints nothing.
TEST(QuotivaCli, PrintsTheExactExpansionWhereTheWindowStops)
{
    // The fields after the notation are the digits before the period, the period length and the
    // length of the decimal text. 1/2^62 needs 62 digits and 1/5^27 needs 27, and "0," adds 2 to
    // each. For the last input the output is a fraction, yet the length stays 20, the sign and 19
    // digits of the decimal, not the 22 characters printed.
    const Lauf l = Starte({"--laengen", "1/1000000000000000001", "1/4611686018427387904", "1/7450580596923828125",
                           "-9223372036854775808/1", "-9223372036854775808"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus,
              "0,p000000000000000000999999999999999999\t0\t36\t39\n"
              "0,00000000000000000021684043449710088680149056017398834228515625\t62\t0\t64\n"
              "0,000000000000000000134217728\t27\t0\t29\n"
              "-9223372036854775808\t0\t0\t20\n"
              "-9223372036854775808/1\t0\t0\t20\n");
    EXPECT_EQ(l.fehler, "");

    const Lauf lang = Starte({"--laengen", "1/2000003"});
    EXPECT_EQ(lang.status, 0);
    const std::string laengen = "\t0\t1000001\t1000004\n";
    // "0,p" takes 3 characters and the period 1000001, which together make the 1000004 in the last
    // field. Checking size and tail avoids a literal of a million digits.
    EXPECT_EQ(lang.aus.size(), 3 + 1000001 + laengen.size());
    EXPECT_EQ(lang.aus.substr(lang.aus.size() - laengen.size()), laengen);

    // The same refusal has to hold in the plain run and with options that change how the result is
    // written. The message still names the exact period length, here the denominator minus 1, so
    // the length is known without producing the digits.
    for (const auto& args : {std::initializer_list<std::string>{"1/9223372036854775783"},
                             std::initializer_list<std::string>{"--punkt", "1/9223372036854775783"},
                             std::initializer_list<std::string>{"--schreibweise", "p", "1/9223372036854775783"},
                             std::initializer_list<std::string>{"--erklaerung", "1/9223372036854775783"}}) {
        const Lauf zuLang = Starte(args);
        EXPECT_EQ(zuLang.status, 1);
        EXPECT_EQ(zuLang.aus, "");
        EXPECT_EQ(zuLang.fehler, "quotiva-cli: 1/9223372036854775783: die Periode hat 9223372036854775782 Stellen, "
                                 "mehr als die 100000000, die quotiva-cli schreibt\n");
    }
}

TEST(QuotivaCli, LengthsAndApproximation)
{
    // The options add their columns in a fixed order, first the three lengths, then the
    // approximation with up to 50 decimals. A terminating value is not padded with zeros, so 1/8
    // stays 0,125. In the second line the length 42 is 18 integer digits, the comma, the p and 22
    // period digits.
    const Lauf l = Starte({"--laengen", "--approx", "1/8", "9223372036854775807/23", "0,5"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus,
              "0,125\t3\t0\t5\t0,125\n"
              "401016175515425035,p0869565217391304347826\t0\t22\t42\t"
              "401016175515425035,08695652173913043478260869565217391304347826086956\n"
              "1/2\t1\t0\t3\t0,5\n");
    // The approximation of the reduced fraction: no step overflows, no "-0";
    // with the decimal sign asked for (options hold for every input).
    const Lauf ueber = Starte({"--approx", "1000000000000000000/3000000000000000000", "0/-5", "--punkt",
                               "-1/4611686018427387904"});
    EXPECT_EQ(ueber.status, 0);
    EXPECT_EQ(ueber.fehler, "");
    EXPECT_EQ(ueber.aus.substr(0, ueber.aus.find("\n0\t0\n") + 5),
              "0.p3\t0.33333333333333333333333333333333333333333333333333\n0\t0\n");
    // The 50 decimals are cut, not rounded: the next digit of 1/2^62 is an 8, yet the text ends in
    // 398 and not in 399. rfind picks the last column of the last line.
    EXPECT_EQ(ueber.aus.substr(ueber.aus.rfind('\t')), "\t-0.00000000000000000021684043449710088680149056017398\n");
    // A cut on a 0 of the period keeps it, in the text and in JSON.
    const std::string zehnElftel = "0," + [] {
        std::string s;
        // 25 pairs make exactly 50 decimals, so the cut falls right after a 0.
        for (int i = 0; i < 25; ++i) {
            s += "90";
        }
        return s;
    }();
    EXPECT_EQ(Starte({"--approx", "10/11", "-1/101"}).aus,
              "0,p90\t" + zehnElftel + "\n-0,p0099\t-0,00990099009900990099009900990099009900990099009900\n");
    // JSON carries the approximation even though --approx is not given here.
    EXPECT_EQ(JsonZeilen(Starte({"--json", "10/11"}).aus)[0]["approximation"], zehnElftel);
}

TEST(QuotivaCli, JsonHasEveryFieldAndNullWhereNoneExists)
{
    const Lauf l = Starte({"--json"}, "1/7\n0,1p6\n1/0\n1/9223372036854775783\n\"\\\x01\xff\n");
    EXPECT_EQ(l.status, 1);
    // The tail shared by the records below: the base and the fields of options that were not
    // given. It closes the object and the line, so the records can be joined into one text and
    // compared byte by byte, key order included.
    const std::string nichtGefragt =
        "\"basis\":10,\"ziffer\":null,\"suche\":null,\"erklaerung\":null,\"rechenweg\":null}\n";
    // Numerator, denominator, period and string length are strings, because a JSON reader that
    // stores numbers as doubles would round them beyond 2^53. A record has 19 keys, the number
    // that zeile_fuzz.cpp checks as well, so a new key must be added in both places. For the
    // period that is too long to print, "notation" is null and "meldung" is set, while the lengths
    // and the approximation stay filled.
    const std::string erwartet =
        "{\"version\":1,\"eingabe\":\"1/7\",\"gekuerzt\":false,\"lesart\":null,\"bruch\":\"1/7\",\"zaehler\":\"1\","
        "\"nenner\":\"7\",\"gemischt\":null,"
        "\"notation\":\"0,p142857\",\"vorperiode\":0,\"periode\":\"6\",\"stringlaenge\":\"9\","
        "\"approximation\":\"0,14285714285714285714285714285714285714285714285714\",\"meldung\":null," +
        nichtGefragt +
        "{\"version\":1,\"eingabe\":\"0,1p6\",\"gekuerzt\":false,\"lesart\":\"genau\",\"bruch\":\"1/6\","
        "\"zaehler\":\"1\",\"nenner\":\"6\",\"gemischt\":null,"
        "\"notation\":\"0,1p6\",\"vorperiode\":1,\"periode\":\"1\",\"stringlaenge\":\"5\","
        "\"approximation\":\"0,16666666666666666666666666666666666666666666666666\",\"meldung\":null," +
        nichtGefragt +
        "{\"version\":1,\"eingabe\":\"1/0\",\"gekuerzt\":false,\"lesart\":null,\"bruch\":null,\"zaehler\":null,"
        "\"nenner\":null,\"gemischt\":null,\"notation\":null,"
        "\"vorperiode\":null,\"periode\":null,\"stringlaenge\":null,\"approximation\":null,"
        "\"meldung\":\"Der Nenner darf nicht 0 sein\"," +
        nichtGefragt +
        // Too long to print, but the rest is known.
        "{\"version\":1,\"eingabe\":\"1/9223372036854775783\",\"gekuerzt\":false,\"lesart\":null,"
        "\"bruch\":\"1/9223372036854775783\","
        "\"zaehler\":\"1\",\"nenner\":\"9223372036854775783\",\"gemischt\":null,\"notation\":null,\"vorperiode\":0,"
        "\"periode\":\"9223372036854775782\",\"stringlaenge\":\"9223372036854775785\","
        "\"approximation\":\"0,00000000000000000010842021724855044369461886779256\",\"meldung\":\"die Periode hat "
        "9223372036854775782 Stellen, mehr als die 100000000, die quotiva-cli schreibt\"," +
        nichtGefragt +
        // Quotes, backslashes and control characters escaped; bytes that are not UTF-8 replaced.
        "{\"version\":1,\"eingabe\":\"\\\"\\\\\\u0001\\ufffd\",\"gekuerzt\":false,\"lesart\":null,\"bruch\":null,";
    // Only a prefix is compared: four whole records and the fifth up to "bruch", which leaves the
    // wording of its message open. The parsed comparison below checks that the escapes decode to
    // the input, with U+FFFD in place of the byte 0xFF.
    EXPECT_EQ(l.aus.substr(0, erwartet.size()), erwartet);
    const auto j = JsonZeilen(l.aus);
    ASSERT_EQ(j.size(), 5u);
    EXPECT_EQ(j[4]["eingabe"], "\"\\\x01\xEF\xBF\xBD");
    // The input as typed, blanks included.
    const auto halb = JsonZeilen(Starte({"--json", " 1/2 "}).aus).at(0);
    EXPECT_EQ(halb["eingabe"], " 1/2 ");
    EXPECT_EQ(halb["gekuerzt"], false);
    EXPECT_TRUE(halb["lesart"].is_null());
    // The -2^63 numerator as a string, and the LaTeX form's backslash escaped.
    const Lauf latex = Starte({"--json", "--schreibweise", "latex", "-9223372036854775808/3"});
    EXPECT_EQ(JsonZeilen(latex.aus).at(0)["notation"], "-3074457345618258602{,}\\overline{6}");
    // The parsed value above has one backslash, the raw line two. The string length 35 counts the
    // text before JSON escaping: 20 for sign and integer digits, 3 for {,}, 10 for \overline{ and
    // 2 for the digit and its closing brace.
    EXPECT_EQ(latex.aus,
              "{\"version\":1,\"eingabe\":\"-9223372036854775808/3\",\"gekuerzt\":false,\"lesart\":null,"
              "\"bruch\":\"-9223372036854775808/3\","
              "\"zaehler\":\"-9223372036854775808\",\"nenner\":\"3\",\"gemischt\":null,"
              "\"notation\":\"-3074457345618258602{,}\\\\overline{6}\",\"vorperiode\":0,\"periode\":\"1\","
              "\"stringlaenge\":\"35\",\"approximation\":\"-3074457345618258602,"
              "66666666666666666666666666666666666666666666666666\",\"meldung\":null," +
                  nichtGefragt);
}

TEST(QuotivaCli, OtherNotationsWithTheWholePeriod)
{
    // --punkt comes after 1/6 and still changes its output, so the options are collected before
    // the first conversion.
    const Lauf l = Starte({"--schreibweise", "klammern", "1/6", "--punkt", "-22/7", "1/2017"});
    EXPECT_EQ(l.status, 0);
    const std::size_t erste = l.aus.find('\n');
    EXPECT_EQ(l.aus.substr(0, erste), "0.1(6)");
    EXPECT_EQ(l.aus.substr(erste + 1, 12), "-3.(142857)\n");
    // The third line is 1/2017 with 2016 period digits; the other 5 characters are "0.(", the
    // closing bracket and the line feed.
    EXPECT_EQ(l.aus.size(), erste + 1 + 12 + 2016 + 5);
    EXPECT_EQ(Starte({"--schreibweise=latex", "1/6"}).aus, "0{,}1\\overline{6}\n");
    // The overline is the combining character U+0305, in UTF-8 the bytes CC 85, placed after the
    // digit it covers.
    EXPECT_EQ(Starte({"--schreibweise=ueberstrich", "1/3"}).aus, "0,3\xCC\x85\n");
    EXPECT_EQ(Starte({"--punkt", "1/6"}).aus, "0.1p6\n");
    // Beyond the million digits of the window's copies, whole.
    const Lauf lang = Starte({"--schreibweise", "klammern", "--laengen", "1/2000003"});
    EXPECT_EQ(lang.status, 0);
    const std::string laengen = ")\t0\t1000001\t1000005\n";
    EXPECT_EQ(lang.aus.substr(0, 12), "0,(000000499");
    EXPECT_EQ(lang.aus.substr(lang.aus.size() - laengen.size()), laengen);
}

// Decimals are read exactly, whatever the length of their groups, or as
// rounded or cut digits when asked; the lengths apply to them too.
TEST(QuotivaCli, ReadsDecimalsExactlyOrAsTheirDigitsSay)
{
    // Without an option the digits are taken literally, so 0,142857 is 142857/1000000 and not 1/7.
    // The lengths describe the decimal that was read, not the fraction that is printed: 0,p and 22
    // digits make 25.
    const Lauf l = Starte({"--laengen", "0,p0434782608695652173913", "0,142857", "-9223372036854775808"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus, "1/23\t0\t22\t25\n142857/1000000\t6\t0\t8\n-9223372036854775808/1\t0\t0\t20\n");
    const Lauf gerundet = Starte({"--gerundet", "0,142857", "71,47058824", "0,1p6", "0,1", "1/7"});
    EXPECT_EQ(gerundet.status, 0);
    // Rounded digits stand for an interval, and the fraction with the smallest denominator in it
    // wins: 0,1 covers 0,05 up to but not including 0,15, where 1/6 is too large and 1/7 fits. A
    // decimal with a marked period stays exact, and a fraction is converted as usual.
    EXPECT_EQ(gerundet.aus, "1/7\n1215/17\n1/6\n1/7\n0,p142857\n");
    // Cut digits begin at the value itself: 0,1 covers 0,1 up to but not including 0,2, so 1/5 is
    // just outside and 1/6 is the answer. For a negative number the interval is mirrored, which
    // gives -1/3 for -0,333.
    EXPECT_EQ(Starte({"--abgeschnitten", "0,1", "-0,333"}).aus, "1/6\n-1/3\n");
    const Lauf json = Starte({"--json", "--abgeschnitten", "--punkt", "0,1"});
    const auto j = JsonZeilen(json.aus);
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0]["lesart"], "abgeschnitten");
    EXPECT_EQ(j[0]["bruch"], "1/6");
    EXPECT_EQ(j[0]["suche"], "0.1 abgeschnitten: einfachster Bruch von 0.1 einschließlich bis 0.2 ausschließlich ist "
                             "1/6 (genau 0.1p6)");
    // The interval ends at 1,5·10^-20, so even a numerator of 1 would need a denominator above
    // 6·10^19, beyond the 64-bit limit of about 9,2·10^18.
    const Lauf ueber = Starte({"--gerundet", "0,00000000000000000001"});
    EXPECT_EQ(ueber.status, 1);
    EXPECT_EQ(ueber.fehler, "quotiva-cli: 0,00000000000000000001: Das Ergebnis passt nicht in 64 Bit: Zähler und "
                            "Nenner höchstens 9223372036854775807\n");
    // The two readings exclude each other, which is an error of the command line (2) and not of
    // the input (1).
    EXPECT_EQ(Starte({"--gerundet", "--abgeschnitten", "0,1"}).status, 2);
}

// Calculator digits too long for an exact 64-bit fraction keep their error,
// which says that --gerundet finds the fraction; where it finds none, or
// where the value itself is beyond 64 bits, the error stands alone.
TEST(QuotivaCli, TooManyDigitsPointToTheRoundedReading)
{
    const std::string hinweis =
        " (zu viele Ziffern für einen genauen Bruch in 64 Bit; --gerundet findet den Bruch hinter diesen Ziffern)\n";
    for (const char* text : {"0,3333333333333333333", "0,14285714285714285714", "-2,7182818284590452354"}) {
        const Lauf l = Starte({text});
        EXPECT_EQ(l.status, 1) << text;
        EXPECT_EQ(l.aus, "") << text;
        // This must stop the test first: the sizes are unsigned, so the subtraction below would
        // wrap around for a shorter error text. Only the start and the end of the line are pinned.
        // The 13 is the length of "quotiva-cli: ".
        ASSERT_GT(l.fehler.size(), hinweis.size());
        EXPECT_EQ(l.fehler.substr(0, 13 + std::string(text).size()), "quotiva-cli: " + std::string(text)) << l.fehler;
        EXPECT_EQ(l.fehler.substr(l.fehler.size() - hinweis.size()), hinweis) << l.fehler;
        const Lauf json = Starte({"--json", text});
        EXPECT_TRUE(Enthaelt(json.aus, "--gerundet findet den Bruch hinter diesen Ziffern")) << json.aus;
    }
    EXPECT_EQ(Starte({"--gerundet", "0,3333333333333333333"}).aus, "1/3\n");
    // The hint must not promise a fraction that --gerundet cannot find: the first value is itself
    // beyond 64 bits, the second is too small for a 64-bit denominator, and the third is a syntax
    // error.
    for (const char* text : {"99999999999999999999,5", "0,0000000000000000000000000000000000000000001", "0,1p2x"}) {
        const Lauf l = Starte({text});
        EXPECT_EQ(l.status, 1) << text;
        EXPECT_FALSE(Enthaelt(l.fehler, "--gerundet")) << l.fehler;
    }
}

// What is printed for a fraction reads back into it, through the program.
TEST(QuotivaCli, WhatItPrintsReadsBack)
{
    std::string brueche;
    // A fixed formula gives 429 fractions with mixed signs, the same in every run: for n = 1 it is
    // 7919 - 50000 = -42081. Many are not in lowest terms, and the three added below reach the
    // limits of 64 bits.
    for (std::int64_t n = 1; n <= 3000; n += 7) {
        brueche += std::to_string(n * 7919 % 100003 - 50000) + "/" + std::to_string(n) + "\n";
    }
    brueche += "1/4611686018427387904\n-9223372036854775808/7\n9223372036854775807/1240082341\n";
    for (const char* form : {"p", "klammern", "ueberstrich", "latex"}) {
        for (const bool punkt : {false, true}) {
            SCOPED_TRACE(std::string(form) + (punkt ? " with point" : ""));
            const Lauf hin = punkt ? Starte({"--schreibweise", form, "--punkt"}, brueche)
                                   : Starte({"--schreibweise", form}, brueche);
            ASSERT_EQ(hin.status, 0) << hin.fehler;
            // The printed lines go back in without options, so the reader must recognise notation
            // and decimal sign by itself. A whole number such as -42081 is printed without a
            // slash, is therefore read as a decimal and comes back as -42081/1.
            const Lauf zurueck = Starte({}, hin.aus);
            ASSERT_EQ(zurueck.status, 0) << zurueck.fehler.substr(0, 300);
            // The fractions in lowest terms, as the program writes them back.
            const Lauf gekuerzt = Starte({"--json"}, brueche);
            std::string erwartet;
            for (const auto& j : JsonZeilen(gekuerzt.aus)) {
                erwartet += j["bruch"].get<std::string>() + "\n";
            }
            EXPECT_EQ(zurueck.aus, erwartet);
        }
    }
}

TEST(QuotivaCli, ExplainsOnRequest)
{
    // 28 = 2² · 7 explains the shape of the result: two digits before the period from 2², six in
    // it from 7. Explanation lines follow the result and start with a tab, which sets them apart
    // from results.
    const Lauf l = Starte({"--erklaerung", "1/28"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus.substr(0, 19), "0,03p571428\n\tBruch:");
    EXPECT_TRUE(Enthaelt(l.aus, "\tArt: gemischt periodisch – der gekürzte Nenner 28 hat den Primfaktor 2 und dazu 7: "
                                "2 gibt die Vorperiode, 7 die Periode\n"));
    EXPECT_TRUE(Enthaelt(l.aus, "\tNenner: 28 = 2² · 7\n"));
    EXPECT_TRUE(Enthaelt(l.aus, "\tZiffern: 0,03p571428\n\tFür Fortgeschrittene\n\tNenner ohne 2 und 5: 7, eine "
                                "Primzahl\n\tOrdnung: 6 ist die kleinste Zahl k mit 10ᵏ ≡ 1 (mod 7), die Ordnung "
                                "von 10 modulo 7: die Länge der Periode\n"));
}

TEST(QuotivaCli, ShowsTheWayAPupilGetsThere)
{
    // A fraction is worked as a written division, a decimal by the equation method. The division
    // uses the numbers as typed, so 2/6 is shown as 2 : 6 although the result equals that of 1/3.
    // It stops at the first remainder seen before: for 1/6 the remainders are 1, 4, 4.
    const Lauf l = Starte({"--rechenweg", "1/6", "0,125", "2/6"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus,
              "0,1p6\n\t 1 : 6 = 0,16̅\n\t 10\n\t -6\n\t --\n\t  40\n\t -36\n\t ---\n\t   4\n"
              "\tDer Rest 4 kam schon vor: ab hier wiederholt sich 6.\n"
              "1/8\n\tx = 0,125\n\t1000·x = 125\n\tx = 125/1000 = 1/8\n"
              "0,p3\n\t 2 : 6 = 0,3̅\n\t 20\n\t-18\n\t---\n\t  2\n\tDer Rest 2 kam schon vor: ab hier wiederholt sich 3.\n");
    const Lauf json = Starte({"--rechenweg", "--json", "0,p3"});
    const auto j = JsonZeilen(json.aus);
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0]["rechenweg"], nlohmann::ordered_json({"x = 0,3333…", "10·x = 3,333…", "10·x − x = 3 − 0", "9·x = 3",
                                                         "x = 3/9 = 1/3"}));
    // Digit groups past 64 bits are written exactly; past 1000 period digits it says so.
    EXPECT_EQ(Starte({"--rechenweg", "0,p0434782608695652173913"}).aus,
              "1/23\n\tx = 0,0434782608695652173913043…\n\t10²²·x = 434782608695652173913,043…\n"
              "\t10²²·x − x = 434782608695652173913 − 0\n\t9999999999999999999999·x = 434782608695652173913\n"
              "\tx = 434782608695652173913/9999999999999999999999 = 1/23\n");
    // The period of 1/1019 has 1018 digits, so the library writes the input. The result is still
    // printed; a note takes the place of the equations.
    EXPECT_EQ(Starte({"--rechenweg", quotiva::InSchreibweise(quotiva::TBruch{1, 1019}, quotiva::TSchreibweise::P)}).aus,
              "1/1019\n\tDie Periode hat 1.018 Stellen, mehr als die 1.000, die die Gleichungsmethode ausschreibt.\n");
    // In another base, the working is in that base too.
    EXPECT_EQ(Starte({"--basis", "16", "--rechenweg", "A,8"}).aus,
              "21/2\n\tZahlen zur Basis 16: 10 bedeutet 16. Nach dem letzten „=“ steht der Wert zur Basis 10.\n"
              "\tx = A,8\n\t10·x = A8\n\tx = A8/10 = 15/2 = 21/2\n");
}

// Other bases both ways, and any digit without writing the ones before it.
TEST(QuotivaCli, OtherBasesAndAnyDigit)
{
    // The base applies to digits with a decimal sign, while fractions stay in base 10: 1/10 is one
    // tenth, and 0,0p0011 reads back as 1/10 because the binary period 0011 is 3/15 = 1/5, moved
    // one place to the right.
    const Lauf l = Starte({"--basis", "2", "--laengen", "1/10", "0,0p0011", "-1/3"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.aus, "0,0p0011\t1\t4\t8\n1/10\t1\t4\t8\n-0,p01\t0\t2\t6\n");
    EXPECT_EQ(Starte({"--basis=16", "255/16", "ff,8", "--schreibweise", "klammern", "1/3"}).aus, "F,F\n511/2\n0,(5)\n");
    // The digit is found without writing those before it, so the fraction whose period is too long
    // to print works too. For 1/7 the period is 6 and 10^18 leaves remainder 4, so the fourth
    // digit of 142857 is printed: 8.
    const Lauf ziffer = Starte({"--ziffer", "1000000000000000000", "1/7", "1/9223372036854775783", "0,1p6"});
    EXPECT_EQ(ziffer.status, 0);
    EXPECT_EQ(ziffer.aus, "8\n3\n6\n");  // 10 (10^(10^18 - 1) mod n) / n, checked independently
    EXPECT_EQ(Starte({"--ziffer=4", "--basis=2", "1/10"}).aus, "1\n");
    const auto j = JsonZeilen(Starte({"--json", "--basis", "16", "--ziffer", "1", "1/3"}).aus);
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0]["basis"], 16);
    EXPECT_EQ(j[0]["ziffer"], "5");
    const Lauf falsch = Starte({"--basis", "2", "0,12"});
    EXPECT_EQ(falsch.status, 1);
    EXPECT_EQ(falsch.fehler, "quotiva-cli: 0,12: keine Zahl zur Basis 2: „2“ an Position 4 ist keine Ziffer dieser Basis\n");
    // These sit just outside the accepted ranges: bases run from 2 to 36, digit positions from 1
    // to 2^64 - 1. Rounding together with base 2 and an option without its value are usage errors
    // as well.
    for (const auto& aufruf : {Starte({"--basis", "37", "1/3"}), Starte({"--basis", "1", "1/3"}),
                               Starte({"--ziffer", "0", "1/3"}), Starte({"--ziffer", "18446744073709551616", "1/3"}),
                               Starte({"--basis", "2", "--gerundet", "0,1"}), Starte({"--basis"})}) {
        EXPECT_EQ(aufruf.status, 2);
    }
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
    // Output stays empty even where a valid 1/7 comes before the bad option, so the whole command
    // line is checked before anything is converted. "-x" alone counts as an option, but "-x1F/2"
    // below is an input.
    for (const auto& falsch : {Starte({"--bogus", "1/7"}), Starte({"--schreibweise", "roemisch", "1/7"}),
                               Starte({"--schreibweise"}), Starte({"-v"}), Starte({"-x", "1/7"}),
                               Starte({"1/7", "-json"})}) {
        EXPECT_EQ(falsch.status, 2);
        EXPECT_EQ(falsch.aus, "");
        EXPECT_TRUE(Enthaelt(falsch.fehler, "Mehr mit: quotiva-cli --help"));
    }
    // After "--" everything is an input; a "-" before a digit, a decimal
    // sign or a base prefix starts a negative input.
    EXPECT_EQ(Starte({"--", "--json"}).status, 1);
    EXPECT_EQ(Starte({"-1/2", "-,5", "-$FF/3", "-0.5"}).aus, "-0,5\n-1/2\n-85\n-1/2\n");
    // Every base prefix the integer fields take, as after "--".
    for (const char* eingabe : {"-x1F/2", "-X1f/2", "-0x1F/2", "-$1F/2", "-%11111/2", "-&37/2"}) {
        const Lauf l = Starte({eingabe});
        EXPECT_EQ(l.status, 0) << eingabe << ": " << l.fehler;
        EXPECT_EQ(l.aus, "-15,5\n") << eingabe;
        EXPECT_EQ(l.aus, Starte({"--", eingabe}).aus) << eingabe;
    }
}

// --punkt writes a point for every decimal sign the command line writes:
// the notation, the explanation, the search, the written division and the
// equation method.
// With --json anywhere before "--", a usage error is one JSON line too,
// also where an earlier option is the error.
TEST(QuotivaCli, UsageErrorsInJson)
{
    const struct {
        std::vector<std::string> Argumente;
        std::string Meldung;
    } faelle[] = {
        {{"--json", "--basis", "40", "1/3"}, "--basis '40': eine Basis von 2 bis 36"},
        {{"--basis", "40", "--json", "1/3"}, "--basis '40': eine Basis von 2 bis 36"},
        {{"--json", "--ziffer", "x", "1/3"},
         "--ziffer 'x': eine Stelle von 1 bis 18446744073709551615, oder A-B mit A ≤ B, höchstens 100000000 Stellen"},
        {{"--bogus", "--json"}, "unbekannte Option '--bogus'"},
        {{"--json", "--bild"}, "--bild verträgt keine weitere Option: es schreibt nur das Bild"},
        {{"--bild", "--json", "--", "1/7"}, "--bild verträgt keine weitere Option: es schreibt nur das Bild"},
        {{"--gerundet", "--basis", "16", "--json", "1"}, "--gerundet und --abgeschnitten gelten nur zur Basis 10"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.Meldung);
        // The message goes to both streams: to standard error with the pointer to the help, and to
        // standard output as a JSON record. "eingabe" is null there because the error belongs to
        // the command line and not to an input.
        const Lauf l = Starte(f.Argumente);
        EXPECT_EQ(l.status, 2);
        EXPECT_TRUE(Enthaelt(l.fehler, f.Meldung + "\nMehr mit: quotiva-cli --help"));
        const auto j = JsonZeilen(l.aus);
        ASSERT_EQ(j.size(), 1U);
        EXPECT_EQ(j[0]["meldung"], f.Meldung);
        EXPECT_TRUE(j[0]["eingabe"].is_null());
    }
    // --json as a value, or after "--", asks for nothing.
    for (const auto& ohne : {Starte({"--basis", "40", "--", "--json"}), Starte({"--schreibweise", "--json"})}) {
        EXPECT_EQ(ohne.status, 2);
        EXPECT_EQ(ohne.aus, "");
    }
}

TEST(QuotivaCli, PointEverywhere)
{
    EXPECT_EQ(Starte({"--punkt", "--rechenweg", "1/6", "0,125"}).aus,
              "0.1p6\n\t 1 : 6 = 0.16̅\n\t 10\n\t -6\n\t --\n\t  40\n\t -36\n\t ---\n\t   4\n"
              "\tDer Rest 4 kam schon vor: ab hier wiederholt sich 6.\n"
              "1/8\n\tx = 0.125\n\t1000·x = 125\n\tx = 125/1000 = 1/8\n");
    const Lauf erklaert = Starte({"--punkt", "--erklaerung", "--rechenweg", "--gerundet", "0,1p6", "0,142857"});
    EXPECT_EQ(erklaert.status, 0);
    for (const char* zeile : {"\tx = 0.16666…\n\t10·x = 1.6666…\n\t100·x = 16.666…\n",
                              "\tGesucht: 0.142857 gerundet (ab 5 aufgerundet): einfachster Bruch von 0.1428565 "
                              "einschließlich bis 0.1428575 ausschließlich ist 1/7 (genau 0.p142857)\n",
                              "\tZiffern: 0.p142857\n"}) {
        EXPECT_TRUE(Enthaelt(erklaert.aus, zeile));
    }
    // No decimal comma is left: a comma stands only between words.
    for (std::size_t i = erklaert.aus.find(','); i != std::string::npos; i = erklaert.aus.find(',', i + 1)) {
        // A decimal comma would be followed by a digit, a comma between words by a blank, so the
        // next character tells them apart. The message shows the 20 characters before the comma
        // and as many from it on.
        EXPECT_EQ(erklaert.aus[i + 1], ' ') << erklaert.aus.substr(i < 20 ? 0 : i - 20, 40);
    }
    const auto j = JsonZeilen(Starte({"--json", "--punkt", "--rechenweg", "--erklaerung", "22/7"}).aus);
    ASSERT_EQ(j.size(), 1u);
    EXPECT_EQ(j[0]["rechenweg"][0], " 22 : 7 = 3.1̅4̅2̅8̅5̅7̅");
    const auto& erklaerung = j[0]["erklaerung"];
    // The position matters too: the advanced part must begin directly after the digits, and the
    // Carmichael line must close the list. The ASSERT keeps the iterator from being dereferenced
    // when the line is not found.
    const auto ziffern = std::find(erklaerung.begin(), erklaerung.end(), "Ziffern: 3.p142857");
    ASSERT_NE(ziffern, erklaerung.end());
    EXPECT_EQ(*std::next(ziffern), "Für Fortgeschrittene");
    EXPECT_EQ(erklaerung.back(), "Carmichael-Funktion: λ(7) = 6, und die Länge der Periode teilt λ(7)");
}

// Every message German; an input or a value quoted in one shows its control
// characters as escapes, so that it neither steers the terminal nor breaks
// the line.
TEST(QuotivaCli, SpeaksGermanAndQuotesInputHarmlessly)
{
    const std::string zuGross =
        ": Die Zahl ist zu groß: höchstens 9223372036854775807, negativ bis -9223372036854775808\n";
    // Positions refer to the input as typed, not to its escaped form: in 1/0 followed by an escape
    // character the fault is at position 4. The bytes C2 9B are U+009B, a control character that
    // terminals may treat like ESC [, and the lone byte FF is not valid UTF-8, hence the two kinds
    // of escape. The mixed number fails because its numerator would be 2·(2^63 - 1) + 1.
    const struct {
        std::vector<std::string> Argumente;
        int Status;
        std::string Fehler;
    } faelle[] = {
        {{"99999999999999999999,5"}, 1, "quotiva-cli: 99999999999999999999,5" + zuGross},
        {{"--basis", "16", "-10000000000000000"}, 1, "quotiva-cli: -10000000000000000" + zuGross},
        {{"--gerundet", "9223372036854775808"}, 1, "quotiva-cli: 9223372036854775808" + zuGross},
        {{"9223372036854775807 1/2"}, 1,
         "quotiva-cli: 9223372036854775807 1/2: Das Ergebnis passt nicht in 64 Bit: Zähler und Nenner höchstens "
         "9223372036854775807\n"},
        {{"1/0\x1b[31mX"}, 1, "quotiva-cli: 1/0\\x1b[31mX: kein Bruch: unerwartetes Zeichen an Position 4\n"},
        {{"1/0\nfoo"}, 1, "quotiva-cli: 1/0\\nfoo: kein Bruch: unerwartetes Zeichen an Position 4\n"},
        {{"\xC2\x9B" "2J\xff"}, 1,
         "quotiva-cli: \\u009b2J\\xff: keine Dezimalzahl: unerwartetes Zeichen an Position 1\n"},
        {{"--basis", "36", "1\a"}, 1,
         "quotiva-cli: 1\\x07: keine Zahl zur Basis 36: „\\x07“ an Position 2 gehört nicht dazu\n"},
        {{"--bas\x1b[2J"}, 2, "quotiva-cli: unbekannte Option '--bas\\x1b[2J'\nMehr mit: quotiva-cli --help\n"},
        {{"--basis", "3\r7", "1"}, 2,
         "quotiva-cli: --basis '3\\r7': eine Basis von 2 bis 36\nMehr mit: quotiva-cli --help\n"},
        {{"--schreibweise=p\x1b", "1/3"}, 2,
         "quotiva-cli: unbekannte Schreibweise 'p\\x1b': p, klammern, ueberstrich oder latex\nMehr mit: "
         "quotiva-cli --help\n"},
        {{"--ziffer", "\t1", "1/3"}, 2,
         "quotiva-cli: --ziffer '\\t1': eine Stelle von 1 bis 18446744073709551615, oder A-B mit A ≤ B, "
         "höchstens 100000000 Stellen\nMehr mit: quotiva-cli --help\n"},
    };
    for (const auto& f : faelle) {
        const Lauf l = Starte(f.Argumente);
        EXPECT_EQ(l.status, f.Status) << f.Fehler;
        EXPECT_EQ(l.fehler, f.Fehler);
    }
}

TEST(QuotivaCli, HostileInputIsRefusedLineByLine)
{
    // 19 sevens still fit into 64 bits, the 20th does not, so the ten-megabyte line is refused at
    // position 20 and the 1/3 after it is converted.
    std::string eingabe(10 * 1024 * 1024, '7');
    eingabe += "/3\n1/3\n";
    // The length is passed because construction from the bare literal would stop at the zero byte.
    // The program must not stop there either: it reports that byte as the unexpected character at
    // position 2.
    eingabe += std::string("1\0/2\n", 5);
    eingabe += "\xff\xfe/\x80\n";
    eingabe += std::string("0,5\0p\n", 6);
    EXPECT_EQ(Starte({}, eingabe),
              (Lauf{1, "0,p3\n",
                    "quotiva-cli: Zeile 1: kein Bruch: Zahl zu groß an Position 20\n"
                    "quotiva-cli: Zeile 3: kein Bruch: unerwartetes Zeichen an Position 2\n"
                    "quotiva-cli: Zeile 4: kein Bruch: unerwartetes Zeichen an Position 1\n"
                    "quotiva-cli: Zeile 5: keine Dezimalzahl: unerwartetes Zeichen an Position 4\n"}));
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
    // Counting line feeds and comparing both ends keeps a failure readable; comparing the whole
    // texts could print millions of characters. The last line is 1000000/8 = 125000.
    std::size_t zeilen = 0;
    for (const char c : l.aus) {
        zeilen += c == '\n' ? 1 : 0;
    }
    EXPECT_EQ(zeilen, 1000000u);
    EXPECT_EQ(l.aus.substr(0, 17), "0,125\n0,25\n0,375\n");
    EXPECT_EQ(l.aus.substr(l.aus.size() - 7), "125000\n");
}

}  // namespace

namespace {

// A shell command's exit status and standard error.
Lauf Shell(const std::string& befehl)
{
    // The process number keeps test processes that run side by side apart. Calls within one
    // process share the name, so they must run one after another.
    const std::string fehler = std::filesystem::temp_directory_path() /
                               ("quotiva-cli-shell-" + std::to_string(::getpid()));
    // The brackets make the redirection cover a whole pipeline, including what an echo inside it
    // writes to standard error. Standard output is not captured, so aus stays empty and a command
    // has to send its output somewhere itself.
    const int roh = std::system(("( " + befehl + " ) 2> " + ShellWort(fehler)).c_str());
    Lauf l;
    // A shell ended by a signal has no exit status; -1 matches none of the expected values.
    l.status = WIFEXITED(roh) ? WEXITSTATUS(roh) : -1;
    l.fehler = Lies(fehler);
    std::filesystem::remove(fehler);
    return l;
}

const std::string Cli = ShellWort(QUOTIVA_CLI);

TEST(QuotivaCli, FailedWritesAndReadsAreFailures)
{
    // On Linux /dev/full accepts the open and fails the write with "no space left". The texts are
    // short, so with buffered output the error may appear only at the final flush, and the program
    // must check that before it reports success.
    for (const std::string& befehl : {Cli + " 1/7 > /dev/full", Cli + " --help > /dev/full",
                                      Cli + " --json 1/7 > /dev/full"}) {
        SCOPED_TRACE(befehl);
        const Lauf l = Shell(befehl);
        EXPECT_EQ(l.status, 1);
        EXPECT_EQ(l.fehler, "quotiva-cli: Schreibfehler auf der Standardausgabe: kein Platz mehr auf dem "
                            "Datenträger\n");
    }
    // Opening a directory for reading succeeds and only the read fails, whereas <&- below starts
    // the program with no standard input at all. Both must differ from an empty input, which would
    // be no error.
    const Lauf ordner = Shell(Cli + " < / > /dev/null");
    EXPECT_EQ(ordner.status, 1);
    EXPECT_EQ(ordner.fehler, "quotiva-cli: Lesefehler auf der Standardeingabe: ist ein Ordner\n");
    const Lauf zu = Shell(Cli + " <&- > /dev/null");
    EXPECT_EQ(zu.status, 1);
    EXPECT_EQ(zu.fehler, "quotiva-cli: Lesefehler auf der Standardeingabe: nicht geöffnet\n");
}

// With SIGPIPE ignored, a reader that has gone ends the program at the next
// write it notices, instead of converting the rest for nobody.
TEST(QuotivaCli, AReaderThatHasGoneEndsTheProgram)
{
    // An ignored signal stays ignored in the programs the shell starts, so a write to the closed
    // pipe returns an error instead of killing the program. Two million lines are far more than a
    // pipe holds, so writing must go on after head has taken its one byte and left. The pipeline's
    // own status would be that of head, so the program's status is sent through standard error.
    const Lauf pipe = Shell("trap '' PIPE; yes 1/7 | head -n 2000000 | { " + Cli +
                            "; echo \"status $?\" >&2; } | head -c 1 > /dev/null");
    // Only a part is compared, because yes and head run with the signal ignored too and may add
    // messages of their own.
    EXPECT_TRUE(Enthaelt(pipe.fehler, "quotiva-cli: Schreibfehler auf der Standardausgabe: der Empfänger hat die "
                                      "Verbindung beendet\n"));
    EXPECT_TRUE(Enthaelt(pipe.fehler, "status 1"));
}

}  // namespace
