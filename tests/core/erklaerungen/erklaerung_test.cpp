/*
 * Checks the German explanations of a fraction and of a search, mostly word for word.
 * ErklaereBruch returns titled rows, which the tests look up by title through Zeile;
 * ErklaerungsText joins them into lines, and ErklaereSuche explains which interval a typed decimal
 * stands for. Fixed examples pin the wording, while loops over many fractions and bases compare
 * remainders, lengths and digits with long division done here or in referenz. Further tests cover
 * the decimal sign, the shortening of long quotations and the errors raised for unusable input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/quotiva.h"
#include "fehlererwartung.h"
#include "referenz.h"

using namespace quotiva;

namespace {

// Returns the text of the first row with this title. A missing row yields a sentence of its own
// instead of failing, so a test can also assert that a row is absent, as the one for 3/8 does with
// "Ordnung".
std::string Zeile(const std::vector<TErklaerungsZeile>& zeilen, const std::string& titel)
{
    for (const TErklaerungsZeile& z : zeilen) {
        if (z.Titel == titel) {
            return z.Text;
        }
    }
    return "(keine Zeile " + titel + ")";
}

TEST(ErklaereBruch, ExplainsOneTwentyEighth)
{
    // Typed unreduced on purpose: only the row "Bruch" shows 2/56, the others speak of the reduced
    // 1/28.
    const auto zeilen = ErklaereBruch(TBruch{2, 56});
    EXPECT_EQ(Zeile(zeilen, "Bruch"), "2/56 = 1/28 gekürzt");
    EXPECT_EQ(Zeile(zeilen, "Art"), "gemischt periodisch – der gekürzte Nenner 28 hat den Primfaktor 2 und dazu 7: "
                                    "2 gibt die Vorperiode, 7 die Periode");
    EXPECT_EQ(Zeile(zeilen, "Nenner"), "28 = 2² · 7");
    // 28 = 2² · 7 holds 2 twice and 5 not at all, so the larger exponent 2 is the length of the
    // pre-period, and 7 remains for the period.
    EXPECT_EQ(Zeile(zeilen, "Vorperiode"),
              "2 Stellen – die größere der Hochzahlen in 2² · 5⁰: erst 10² ist durch 2² · 5⁰ teilbar, nach diesen "
              "Stellen bleibt nur 7 als Nenner, der Nenner ohne die Faktoren 2 und 5");
    // Each remainder is ten times the one before, modulo 28: 10, then 100 - 84 = 16, then 160 -
    // 140 = 20. The first two belong to the pre-period, the six from 16 to 24 to the period.
    EXPECT_EQ(Zeile(zeilen, "Reste"),
              "Bei der Division durch 28 können nur die Reste 1 bis 27 vorkommen; sobald ein Rest wiederkehrt, "
              "wiederholen sich die Ziffern. Bei 1 : 28 sind es 1, 10, 16, 20, 4, 12, 8, 24, dann wieder 16.");
    // 16 is the remainder left after the two pre-period digits, so it is the one that comes back
    // and not the starting 1.
    EXPECT_EQ(Zeile(zeilen, "Periode"), "6 Stellen. Nach 6 Schritten kehrt der Rest 16 wieder");
    EXPECT_EQ(Zeile(zeilen, "Ziffern"), "0,03p571428");
    EXPECT_EQ(Zeile(zeilen, "Nenner ohne 2 und 5"), "7, eine Primzahl");
    // 10⁶ - 1 = 999999 is divisible by 7 and no smaller power of ten leaves the remainder 1.
    EXPECT_EQ(Zeile(zeilen, "Ordnung"),
              "6 ist die kleinste Zahl k mit 10ᵏ ≡ 1 (mod 7), die Ordnung von 10 modulo 7: die Länge der Periode");
    EXPECT_EQ(Zeile(zeilen, "Carmichael-Funktion"), "λ(7) = 6, und die Länge der Periode teilt λ(7)");
}

// The school's words first, the number theory after them in its own part;
// "Rest" is only ever the remainder of the division.
TEST(ErklaereBruch, LeadsWithTheSchoolAndKeepsTheNumberTheoryApart)
{
    // In base 10 these are purely periodic, mixed, terminating, whole and, with 2000003, too long
    // to be written in full.
    for (const TBruch b : {TBruch{1, 7}, TBruch{2, 56}, TBruch{-3, 8}, TBruch{14, 2}, TBruch{1, 2000003}}) {
        for (const int basis : {10, 16}) {
            const auto zeilen = ErklaereBruch(b, ',', basis);
            SCOPED_TRACE(std::to_string(b.Zaehler) + "/" + std::to_string(b.Nenner) + " zur Basis " +
                         std::to_string(basis));
            const auto erste = std::find_if(zeilen.begin(), zeilen.end(), [](const TErklaerungsZeile& z) {
                return z.Teil == TErklaerungsTeil::Fortgeschrittene;
            });
            ASSERT_NE(erste, zeilen.end());
            // From the first advanced row to the end there must be no school row again, since the
            // text form puts a single heading between the two parts.
            EXPECT_TRUE(std::all_of(erste, zeilen.end(), [](const TErklaerungsZeile& z) {
                return z.Teil == TErklaerungsTeil::Fortgeschrittene;
            }));
            EXPECT_EQ(zeilen.front().Titel, "Bruch");
            // Outside base 10 one more row stands between "Bruch" and "Art", which moves "Art"
            // from index 1 to 2.
            EXPECT_EQ(zeilen[basis == 10 ? 1 : 2].Titel, "Art");
            for (auto z = zeilen.begin(); z != erste; ++z) {
                EXPECT_EQ(z->Text.find("λ"), std::string::npos) << z->Titel;
                EXPECT_EQ(z->Text.find("≡"), std::string::npos) << z->Titel;
                EXPECT_NE(z->Titel, "Rest");
            }
            const std::vector<std::string> text = ErklaerungsText(zeilen);
            // The one extra line is the heading. It takes the index of the first advanced row, and
            // the rows from there on move down by one.
            ASSERT_EQ(text.size(), zeilen.size() + 1);
            const auto kopf = static_cast<std::size_t>(erste - zeilen.begin());
            EXPECT_EQ(text[kopf], FortgeschritteneTitel);
            EXPECT_EQ(text[kopf + 1], erste->Titel + ": " + erste->Text);
            EXPECT_EQ(text.front(), "Bruch: " + zeilen.front().Text);
        }
    }
}

// The kind of expansion from the prime factors of the reduced denominator.
TEST(ErklaereBruch, NamesTheKindByThePrimeFactors)
{
    // The sentence changes with how many primes the base has and how many of them divide the
    // reduced denominator. The cases therefore vary both: one, two and three primes in the base,
    // and none, one or both in the denominator. 21/3 reduces to a denominator of 1 and gets its
    // own wording.
    const struct {
        TBruch Bruch;
        int Basis;
        const char* Art;
    } faelle[] = {
        {{3, 8}, 10, "endlich – der gekürzte Nenner 8 hat keine anderen Primfaktoren als 2 und 5: darum geht die "
                     "Division auf"},
        {{21, 3}, 10, "endlich – der gekürzte Nenner ist 1: eine ganze Zahl"},
        {{1, 7}, 10, "rein periodisch – der gekürzte Nenner 7 hat weder 2 noch 5 als Primfaktor: darum beginnt die "
                     "Periode gleich nach dem Komma"},
        {{1, 6}, 10, "gemischt periodisch – der gekürzte Nenner 6 hat den Primfaktor 2 und dazu 3: 2 gibt die "
                     "Vorperiode, 3 die Periode"},
        {{-7, 30}, 10, "gemischt periodisch – der gekürzte Nenner 30 hat die Primfaktoren 2 und 5 und dazu 3: 2 und 5 "
                       "geben die Vorperiode, 3 die Periode"},
        {{1, 3}, 16, "rein periodisch – der gekürzte Nenner 3 hat den Primfaktor 2 nicht: darum beginnt die Periode "
                     "gleich nach dem Komma"},
        {{1, 7}, 30, "rein periodisch – der gekürzte Nenner 7 hat keinen der Primfaktoren 2, 3 und 5: darum beginnt "
                     "die Periode gleich nach dem Komma"},
        {{5, 6}, 6, "endlich – der gekürzte Nenner 6 hat keine anderen Primfaktoren als 2 und 3: darum geht die "
                    "Division auf"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Zeile(ErklaereBruch(f.Bruch, ',', f.Basis), "Art"), f.Art) << f.Bruch.Zaehler << "/" << f.Bruch.Nenner;
    }
    EXPECT_EQ(Zeile(ErklaereBruch(TBruch{1, 30}), "Nenner"), "30 = 2 · 3 · 5");
    EXPECT_EQ(Zeile(ErklaereBruch(TBruch{1, 7}), "Reste"),
              "Bei der Division durch 7 können nur die Reste 1 bis 6 vorkommen; sobald ein Rest wiederkehrt, "
              "wiederholen sich die Ziffern. Bei 1 : 7 sind es 1, 3, 2, 6, 4, 5, dann wieder 1.");
    EXPECT_EQ(Zeile(ErklaereBruch(TBruch{1, 7}), "Periode"), "6 Stellen. Nach 6 Schritten kehrt der Rest 1 wieder");
    // The remainders are those of the magnitude. 22 : 7 leaves 1 after the integer part 3, so the
    // list is the same as for 1 : 7.
    EXPECT_TRUE(Zeile(ErklaereBruch(TBruch{-22, 7}), "Reste").ends_with(" Bei 22 : 7 sind es 1, 3, 2, 6, 4, 5, dann wieder 1."));
    // 30 leaves 6, 60 leaves 4 and 40 leaves 0 on division by 8, so the list ends with 0 and not
    // with a remainder that returns.
    EXPECT_EQ(Zeile(ErklaereBruch(TBruch{3, 8}), "Reste"),
              "Bei der Division durch 8 bleibt einmal der Rest 0: dann geht sie auf, und die Ziffern enden. Bei 3 : 8 "
              "sind es 3, 6, 4, dann 0.");
    // Division by 1 leaves no remainder to list.
    EXPECT_EQ(Zeile(ErklaereBruch(TBruch{7, 1}), "Reste"), "keine – durch 1 geht jede Division auf");
    // More remainders than are listed: the first of them; a denominator too
    // long to read: none.
    const std::string lang = Zeile(ErklaereBruch(TBruch{1, 97}), "Reste");
    EXPECT_NE(lang.find(" Bei 1 : 97 beginnen sie mit 1, 10, 3, 30, 9, 90, 27, 76, "), std::string::npos) << lang;
    // The ellipsis takes three bytes in UTF-8, so together with the comma, the blank and the full
    // stop the tail is six bytes long.
    EXPECT_EQ(lang.substr(lang.size() - 6), ", ….");
    // The list above breaks off before the period closes, so this row speaks of the first
    // remainder of the period without giving its number, unlike the row for 1/7.
    EXPECT_EQ(Zeile(ErklaereBruch(TBruch{1, 97}), "Periode"),
              "96 Stellen. Nach 96 Schritten kehrt der erste Rest der Periode wieder");
    // For a denominator this long only the general rule is left; the example division is dropped.
    EXPECT_EQ(Zeile(ErklaereBruch(TBruch{1, 9223372036854775783}), "Reste"),
              "Bei der Division durch 9223372036854775783 können nur die Reste 1 bis 9223372036854775782 vorkommen; "
              "sobald ein Rest wiederkehrt, wiederholen sich die Ziffern.");
}

// The remainders listed are those of long division, the one that comes
// back where a period starts, and the kind agrees with the lengths.
TEST(ErklaereBruch, ListsTheRemaindersOfLongDivision)
{
    for (std::uint64_t n = 1; n < 130; ++n) {
        // The three numerators give a value below 1, one just below 1 and one with an integer
        // part. For n = 1 the second is 0, so a zero fraction is covered too.
        for (const std::uint64_t z : {std::uint64_t{1}, n - 1, 2 * n + 3}) {
            for (const unsigned basis : {10U, 2U, 12U}) {
                const auto zeilen = ErklaereBruch(TBruch{static_cast<std::int64_t>(z), static_cast<std::int64_t>(n)},
                                                  ',', static_cast<int>(basis));
                // The explanation works on lowest terms, so the expected remainders must start
                // from the reduced fraction as well; 2/4 is divided as 1 : 2.
                const TBruch g = Kuerzen(TBruch{static_cast<std::int64_t>(z), static_cast<std::int64_t>(n)});
                const auto zaehler = static_cast<std::uint64_t>(g.Zaehler);
                const auto nenner = static_cast<std::uint64_t>(g.Nenner);
                SCOPED_TRACE(std::to_string(zaehler) + "/" + std::to_string(nenner) + " zur Basis " +
                             std::to_string(basis));
                const referenz::Entwicklung e = referenz::InBasis(zaehler, nenner, basis);
                const std::string art = Zeile(zeilen, "Art");
                // The kind stands before the dash and must follow from which of the two digit
                // strings is empty: no period means terminating, a period without a pre-period
                // purely periodic.
                EXPECT_EQ(art.substr(0, art.find(" – ")),
                          e.periode.empty() ? "endlich" : e.vorperiode.empty() ? "rein periodisch" : "gemischt periodisch");
                // A whole number has a fixed sentence without a list, so there is nothing to
                // compare.
                if (nenner == 1) {
                    continue;
                }
                // Long division: the remainders until one comes back or 0.
                std::vector<std::uint64_t> reste{zaehler % nenner};
                std::string erwartet = std::to_string(reste.back());
                // At most MaxReste remainders, the one after them still
                // compared: a period of exactly MaxReste is listed whole.
                for (;;) {
                    // One step of long division in this base: bring down a zero, keep what is
                    // left. In base 10 with denominator 7, 3 becomes 30 mod 7 = 2.
                    const std::uint64_t r = reste.back() * basis % nenner;
                    // A zero ends the division and a known remainder closes the period; either way
                    // the number is named once more at the end of the list, with "wieder" only in
                    // the second case.
                    if (r == 0 || std::find(reste.begin(), reste.end(), r) != reste.end()) {
                        erwartet += (r == 0 ? ", dann " : ", dann wieder ") + std::to_string(r);
                        break;
                    }
                    if (reste.size() == MaxReste) {
                        erwartet += ", …";
                        break;
                    }
                    reste.push_back(r);
                    erwartet += ", " + std::to_string(r);
                }
                const std::string text = Zeile(zeilen, "Reste");
                // The trailing blank belongs to the pattern, so that the text after it starts
                // exactly at the verb.
                const std::string geteilt = " : " + std::to_string(nenner) + " ";
                const std::size_t bei = text.find(geteilt);
                ASSERT_NE(bei, std::string::npos) << text;
                // A list that was cut reads "beginnen sie mit", a complete one "sind es". The
                // comparison runs to the end of the row, so nothing may follow the list.
                EXPECT_EQ(text.substr(bei + geteilt.size()),
                          (erwartet.ends_with("…") ? "beginnen sie mit " : "sind es ") + erwartet + ".")
                    << text;
            }
        }
    }
}

TEST(ErklaereBruch, TerminatingAndWholeNumbers)
{
    // The negative sign shows only in the digits; the rows about the denominator speak of 8.
    const auto achtel = ErklaereBruch(TBruch{-3, 8});
    EXPECT_EQ(Zeile(achtel, "Nenner"), "8 = 2³");
    // 10³ = 1000 is the first power of ten that 8 divides, hence three digits, after which no
    // denominator is left.
    EXPECT_EQ(Zeile(achtel, "Vorperiode"), "3 Stellen – die größere der Hochzahlen in 2³ · 5⁰: erst 10³ ist durch "
                                           "2³ · 5⁰ teilbar, nach diesen Stellen geht die Division auf");
    EXPECT_EQ(Zeile(achtel, "Periode"), "keine – die Entwicklung bricht nach der Vorperiode ab");
    EXPECT_EQ(Zeile(achtel, "Ziffern"), "-0,375");
    const auto sieben = ErklaereBruch(TBruch{14, 2});
    EXPECT_EQ(Zeile(sieben, "Bruch"), "14/2 = 7 gekürzt");
    EXPECT_EQ(Zeile(sieben, "Periode"), "keine – der Bruch ist eine ganze Zahl");
    EXPECT_EQ(Zeile(sieben, "Ziffern"), "7");
    // What remains without 2 and 5 is 1 here and for 3/8 as well, but the reasons differ, and the
    // row has to give the right one.
    EXPECT_EQ(Zeile(sieben, "Nenner ohne 2 und 5"), "1 – der Nenner ist 1: eine ganze Zahl");
    EXPECT_EQ(Zeile(achtel, "Nenner ohne 2 und 5"), "1 – der Nenner hat keine anderen Primfaktoren als 2 und 5");
    // Without a period there is no order to explain, so the row is left out entirely.
    EXPECT_EQ(Zeile(achtel, "Ordnung"), "(keine Zeile Ordnung)");
    // A prime denominator is named as one instead of being repeated as its own factorisation.
    EXPECT_EQ(Zeile(ErklaereBruch(TBruch{1, 13}), "Nenner"), "13, eine Primzahl");
    EXPECT_EQ(Zeile(ErklaereBruch(TBruch{1, 63}), "Nenner ohne 2 und 5"), "63 = 3² · 7");
}

// Counts of digits in German digit groups, as the window's limits are written.
TEST(ErklaereBruch, CountsDigitsInGermanGroups)
{
    // The 33 characters are 19 digits, 6 dots and the word with its blank. The period has the
    // greatest possible length, the denominator minus 1.
    EXPECT_EQ(Zeile(ErklaereBruch(TBruch{1, 9223372036854775783}), "Periode").substr(0, 33),
              "9.223.372.036.854.775.782 Stellen");
    EXPECT_EQ(Zeile(ErklaereBruch(TBruch{1, 1240082341}), "Periode").substr(0, 17), "1.000.000 Stellen");
    // The cut at 11 characters falls inside the word; what matters is the dot in a four-digit
    // count.
    EXPECT_EQ(Zeile(ErklaereBruch(TBruch{1, 2017}), "Periode").substr(0, 11), "2.016 Stell");
    EXPECT_EQ(Zeile(ErklaereBruch(TBruch{1, 7}), "Periode").substr(0, 9), "6 Stellen");
}

TEST(ErklaereSuche, SaysWhatWasSearched)
{
    // Rounded text stands for half a unit of its last place to either side: 0,142857 ± 0,0000005.
    // 1/7 = 0,14285714... lies between these ends.
    EXPECT_EQ(ErklaereSuche("0,142857", TLesart::Gerundet, TBruch{1, 7}).Text,
              "0,142857 gerundet (ab 5 aufgerundet): einfachster Bruch von 0,1428565 einschließlich bis 0,1428575 "
              "ausschließlich ist 1/7 (genau 0,p142857)");
    // The rule and the end that belongs, mirrored for a negative value.
    EXPECT_EQ(ErklaereSuche("0,8", TLesart::Gerundet, TBruch{3, 4}).Text,
              "0,8 gerundet (ab 5 aufgerundet): einfachster Bruch von 0,75 einschließlich bis 0,85 ausschließlich "
              "ist 3/4 (genau 0,75)");
    // The ends change roles with the sign, so -0,75 belongs to the interval and -0,85 does not.
    // -3/4 lies exactly on the included end and would be lost if the positive rule were applied
    // unchanged.
    EXPECT_EQ(ErklaereSuche("-0,8", TLesart::Gerundet, TBruch{-3, 4}).Text,
              "-0,8 gerundet (ab 5 aufgerundet): einfachster Bruch von -0,85 ausschließlich bis -0,75 einschließlich "
              "ist -3/4 (genau -0,75)");
    // Cutting off moves towards zero, so -0,1 stands for the values from -0,2, excluded, to -0,1,
    // included; -1/6 = -0,1666... is one of them.
    EXPECT_EQ(ErklaereSuche("-0,1", TLesart::Abgeschnitten, TBruch{-1, 6}).Text,
              "-0,1 abgeschnitten: einfachster Bruch von -0,2 ausschließlich bis -0,1 einschließlich ist -1/6 "
              "(genau -0,1p6)");
    // A period mark makes the text exact, so no interval is mentioned even though a rounded
    // reading was asked for.
    EXPECT_EQ(ErklaereSuche("0,1p6", TLesart::Gerundet, TBruch{1, 6}).Text, "0,1p6: mit Periode genau 1/6");
    // A long exact notation is cut after 60 digits.
    const std::string lang = ErklaereSuche("0,0000004999", TLesart::Abgeschnitten, TBruch{1, 2000003}).Text;
    // Four bytes: the three of the ellipsis and the closing bracket.
    EXPECT_EQ(lang.substr(lang.size() - 4), "…)");
    EXPECT_NE(lang.find("(genau 0,p" + referenz::Nachkomma(1, 2000003, 60) + "…)"), std::string::npos) << lang;
    // A pre-period of exactly 60 digits and of more: the cut falls before the
    // period mark, which then has no digit to stand before, and the text is
    // never asked for more digits than the cut.
    for (const std::int64_t nenner : {std::int64_t{3} << 60, std::int64_t{3} << 61}) {
        // The power of 2 in the denominator sets the pre-period: 2^60 gives 60 digits, ending
        // exactly at the cut, and 2^61 gives 61, one beyond it.
        const std::string text = ErklaereSuche("0", TLesart::Abgeschnitten, TBruch{1, nenner}).Text;
        EXPECT_NE(text.find("(genau 0," + referenz::Nachkomma(1, static_cast<std::uint64_t>(nenner), 60) + "…)"), std::string::npos) << text;
    }
}

// For a caller that holds long lines, a text of up to LangesZitat
// characters is quoted whole, its ends too (which are longer by a digit); a
// longer one, and its ends, by their first and last characters, in either
// decimal sign, with a period mark as without. Other callers get it whole.
TEST(ErklaereSuche, QuotesALongTextByItsEnds)
{
    // Two characters plus 998 digits make 1000, the longest text still quoted whole; one more
    // digit, as in `lang` below, is shortened.
    const std::string drittel = "0," + std::string(998, '3');
    // The upper end is one unit of the last place higher, so only the final 3 turns into a 4.
    // Being no longer than the text, it is quoted whole too.
    EXPECT_EQ(ErklaereSuche(drittel, TLesart::Abgeschnitten, TBruch{1, 3}, ',', LangesZitat).Text,
              drittel + " abgeschnitten: einfachster Bruch von " + drittel + " einschließlich bis " +
                  drittel.substr(0, drittel.size() - 1) + "4 ausschließlich ist 1/3 (genau 0,p3)");
    const std::string vorn = "0," + std::string(28, '3') + "…";
    const std::string lang = drittel + "3";
    // The shortened form keeps 30 characters at the front and 30 at the back. The ends lie half a
    // unit away and so have one digit more: a final 3 becomes 25 below and 35 above.
    EXPECT_EQ(ErklaereSuche(lang, TLesart::Gerundet, TBruch{1, 3}, '.', LangesZitat).Text,
              "0." + std::string(28, '3') + "…" + std::string(30, '3') +
                  " gerundet (ab 5 aufgerundet): einfachster Bruch von 0." + std::string(28, '3') + "…" +
                  std::string(28, '3') + "25 einschließlich bis 0." + std::string(28, '3') + "…" +
                  std::string(28, '3') + "35 ausschließlich ist 1/3 (genau 0.p3)");
    // The period mark and its digit count among the last 30 characters, which leaves room for 28
    // threes.
    EXPECT_EQ(ErklaereSuche(lang + "p3", TLesart::Gerundet, TBruch{1, 3}, ',', LangesZitat).Text,
              vorn + std::string(28, '3') + "p3: mit Periode genau 1/3");
    // Without the length argument nothing is shortened; the next line shows that changing the
    // decimal sign does not alter this.
    EXPECT_EQ(ErklaereSuche(lang + "p3", TLesart::Gerundet, TBruch{1, 3}).Text, lang + "p3: mit Periode genau 1/3");
    EXPECT_EQ(ErklaereSuche(lang + "p3", TLesart::Gerundet, TBruch{1, 3}, '.').Text,
              "0." + lang.substr(2) + "p3: mit Periode genau 1/3");
}

// Its digits are those of the window wherever the window writes them all.
TEST(ErklaereBruch, DigitsAreTheWindowsDigits)
{
    for (const TBruch b : {TBruch{1, 7}, TBruch{Max, 23}, TBruch{1, 12767}, TBruch{1, 2017}, TBruch{1, 25534},
                           TBruch{Min, 3}, TBruch{-5, 9801}}) {
        const auto zeilen = ErklaereBruch(b);
        // The digit row has two titles, "Ziffern" when the digits are complete and one starting
        // with "Erste " when they are cut. The list has fractions on either side of that, so both
        // are searched for.
        const auto ziffern = std::find_if(zeilen.begin(), zeilen.end(), [](const TErklaerungsZeile& z) {
            return z.Titel == "Ziffern" || z.Titel.starts_with("Erste ");
        });
        ASSERT_NE(ziffern, zeilen.end());
        // Compares with the notation of BruchZuDeziErgebnis, so the two places that write digits
        // cannot drift apart.
        EXPECT_EQ(ziffern->Text, BruchZuDeziErgebnis(b).Notation) << b.Zaehler << "/" << b.Nenner;
    }
}

// The decimal sign asked for wherever a line writes one; a caller that has
// the analysis gets the reduced fraction's explanation without a second one.
TEST(ErklaereBruch, WritesTheDecimalSignAskedFor)
{
    EXPECT_EQ(Zeile(ErklaereBruch(TBruch{2, 56}, '.'), "Ziffern"), "0.03p571428");
    EXPECT_EQ(Zeile(ErklaereBruch(TBruch{-3, 8}, '.'), "Ziffern"), "-0.375");
    EXPECT_EQ(Zeile(ErklaereBruch(TBruch{1, 2000003}, '.'), "Erste 2000 Nachkommastellen").substr(0, 12), "0.p000000499");
    // 10 = 2 · 5, so base 2 has one pre-period digit, and the period is 4 long because 2⁴ = 16 is
    // the first power of 2 that leaves 1 modulo 5.
    EXPECT_EQ(ErklaereBasis(TBruch{1, 10}, 2, '.').Text, "Vorperiode 1 Stelle, Periode 4 Stellen: 0.0p0011");
    EXPECT_EQ(ErklaereSuche("0,142857", TLesart::Gerundet, TBruch{1, 7}, '.').Text,
              "0.142857 gerundet (ab 5 aufgerundet): einfachster Bruch von 0.1428565 einschließlich bis 0.1428575 "
              "ausschließlich ist 1/7 (genau 0.p142857)");
    // A decimal sign that is asked for replaces the typed one, in the quotation as well as in the
    // ends and the exact value.
    EXPECT_EQ(ErklaereSuche("0.142857", TLesart::Gerundet, TBruch{1, 7}, ',').Text,
              "0,142857 gerundet (ab 5 aufgerundet): einfachster Bruch von 0,1428565 einschließlich bis 0,1428575 "
              "ausschließlich ist 1/7 (genau 0,p142857)");
    // Without a sign asked for, the text stays as typed.
    EXPECT_EQ(ErklaereSuche("0.142857", TLesart::Gerundet, TBruch{1, 7}).Text.substr(0, 9), "0.142857 ");
    // Besides comma and point no sign is accepted; 'p' in particular would clash with the period
    // mark. All three functions have to refuse it.
    for (const char zeichen : {';', ' ', 'p'}) {
        EXPECT_THROW(ErklaereBruch(TBruch{1, 7}, zeichen), std::invalid_argument);
        EXPECT_THROW(ErklaereBasis(TBruch{1, 7}, 2, zeichen), std::invalid_argument);
        EXPECT_THROW(ErklaereSuche("0,1", TLesart::Gerundet, TBruch{1, 7}, zeichen), std::invalid_argument);
    }
    for (const TBruch b : {TBruch{2, 56}, TBruch{-6, 4}, TBruch{5, 1}, TBruch{1, 2000003}}) {
        // The analysis holds the reduced fraction and not the typed one, so its explanation must
        // match that of Kuerzen(b) row by row, without a hint of the original spelling.
        const auto gekuerzt = ErklaereBruch(Kuerzen(b), '.');
        const auto ausAnalyse = ErklaereBruch(AnalysiereBruch(b), '.');
        ASSERT_EQ(gekuerzt.size(), ausAnalyse.size());
        for (std::size_t i = 0; i < gekuerzt.size(); ++i) {
            EXPECT_EQ(gekuerzt[i].Titel, ausAnalyse[i].Titel);
            EXPECT_EQ(gekuerzt[i].Text, ausAnalyse[i].Text);
        }
        // As typed, with the analysis the caller has.
        EXPECT_EQ(ErklaerungsText(ErklaereBruch(b, AnalysiereBruch(b), '.')), ErklaerungsText(ErklaereBruch(b, '.')));
    }
}

TEST(ErklaereBruch, RaisesWhatReductionRaises)
{
    EXPECT_THROW(ErklaereBruch(TBruch{1, 0}), EDivByZero);
    // Min has no positive counterpart in 64 bits, so this denominator cannot be made positive.
    EXPECT_THROW(ErklaereBruch(TBruch{1, Min}), EIntOverflow);
    // Covers all ten digits because the superscripts do not follow one another in Unicode: ¹, ²
    // and ³ lie apart from the rest, so no fixed offset would do.
    EXPECT_EQ(Hochgestellt(1234567890), "¹²³⁴⁵⁶⁷⁸⁹⁰");
}

}  // namespace

namespace {

// In another base: the primes of the base, the pre-period as the rounded-up
// quotient of the exponents, the order of the base, its digits; and the
// lengths and digits against long division in the base.
TEST(ErklaereBruch, ExplainsEveryBase)
{
    // 96 = 2⁵ · 3 and 16 = 2⁴, so the exponents do not divide evenly. One digit in base 16 removes
    // only four of the five factors 2, which forces the second.
    const auto sechzehn = ErklaereBruch(TBruch{1, 96}, ',', 16);
    EXPECT_EQ(Zeile(sechzehn, "Basis"), "16 = 2⁴ – die Zahlen dieser Erklärung stehen zur Basis 10, die Ziffern zur Basis 16");
    EXPECT_EQ(Zeile(sechzehn, "Nenner"), "96 = 2⁵ · 3");
    EXPECT_EQ(Zeile(sechzehn, "Vorperiode"),
              "2 Stellen – für jeden Primfaktor der Basis die Hochzahl im Nenner geteilt durch die in der Basis, "
              "aufgerundet, und davon die größte: 2⁵ im Nenner, 2⁴ in 16: ⌈5/4⌉ = 2. Erst 16² ist durch 2⁵ teilbar, "
              "nach diesen Stellen bleibt nur 3 als Nenner, der Nenner ohne den Faktor 2");
    EXPECT_EQ(Zeile(sechzehn, "Nenner ohne 2"), "3, eine Primzahl");
    // The remainders are 1, 16, 256 mod 96 = 64 and 1024 mod 96 = 64 again, so the period closes
    // after one step. This also tests the singular forms.
    EXPECT_EQ(Zeile(sechzehn, "Periode"), "1 Stelle. Nach 1 Schritt kehrt der Rest 64 wieder");
    // 16 already leaves 1 modulo 3, which makes k = 1 the smallest possible.
    EXPECT_EQ(Zeile(sechzehn, "Ordnung"),
              "1 ist die kleinste Zahl k mit 16ᵏ ≡ 1 (mod 3), die Ordnung von 16 modulo 3: die Länge der Periode");
    EXPECT_EQ(Zeile(sechzehn, "Ziffern"), "0,02pA");
    const auto zwei = ErklaereBruch(TBruch{1, 10}, '.', 2);
    EXPECT_EQ(Zeile(zwei, "Periode").substr(0, 9), "4 Stellen");
    EXPECT_EQ(Zeile(zwei, "Ziffern"), "0.0p0011");
    EXPECT_EQ(Zeile(ErklaereBruch(TBruch{5, 6}, ',', 6), "Nenner ohne 2 und 3"),
              "1 – der Nenner hat keine anderen Primfaktoren als 2 und 3");
    // With several primes in the base the sentence lists them all, the last one joined by "und".
    EXPECT_EQ(Zeile(ErklaereBruch(TBruch{1, 7}, ',', 30), "Vorperiode"),
              "keine – der Nenner enthält keinen Primfaktor der Basis (2, 3 und 5), die Periode beginnt gleich nach dem Komma");
    // Joins titles and texts, so that a single comparison covers the number, the order and the
    // wording of the rows.
    const auto alsText = [](const std::vector<TErklaerungsZeile>& zeilen) {
        std::string text;
        for (const TErklaerungsZeile& z : zeilen) {
            text += z.Titel + ": " + z.Text + "\n";
        }
        return text;
    };
    // Base 10 given explicitly must not change anything, not even add the row "Basis".
    EXPECT_EQ(alsText(ErklaereBruch(TBruch{1, 28}, ',', 10)), alsText(ErklaereBruch(TBruch{1, 28})));
    EXPECT_THROW(ErklaereBruch(TBruch{1, 7}, ',', 37), std::invalid_argument);
    for (std::int64_t n = 1; n < 400; n += 7) {
        for (int basis = 2; basis <= 36; ++basis) {
            // n + 1 and n have no common factor, so n stays the reduced denominator and is the one
            // the reference divides by.
            const auto zeilen = ErklaereBruch(TBruch{n + 1, n}, ',', basis);
            const referenz::Entwicklung e =
                referenz::InBasis(static_cast<std::uint64_t>(n + 1), static_cast<std::uint64_t>(n), static_cast<unsigned>(basis));
            SCOPED_TRACE(std::to_string(n + 1) + "/" + std::to_string(n) + " zur Basis " + std::to_string(basis));
            // A count of 1 takes the singular, as the rows do.
            const auto stellen = [](std::size_t k) { return std::to_string(k) + (k == 1 ? " Stelle" : " Stellen"); };
            const std::string vp = Zeile(zeilen, "Vorperiode");
            // Only the start of the row is compared: five characters for "keine", otherwise the
            // count with its word. Since the comparison begins at the first digit, 6 cannot pass
            // for 16.
            EXPECT_EQ(vp.substr(0, e.vorperiode.empty() ? 5 : stellen(e.vorperiode.size()).size()),
                      e.vorperiode.empty() ? "keine" : stellen(e.vorperiode.size()));
            const std::string p = Zeile(zeilen, "Periode");
            EXPECT_EQ(p.substr(0, e.periode.empty() ? 5 : stellen(e.periode.size()).size()),
                      e.periode.empty() ? "keine" : stellen(e.periode.size()));
            // The title "Ziffern" is used for digits written in full; a row cut after 2000 digits
            // has another title and would not be found.
            if (e.vorperiode.size() + e.periode.size() <= 2000) {
                EXPECT_EQ(Zeile(zeilen, "Ziffern"), referenz::PForm(false, e));
            }
        }
    }
}

}  // namespace
