// The one writer of every notation against an independent assembly from
// 128-bit long division in the base, in every base, form, decimal sign and
// cut; streamed against whole; and the window's way of raising an overflow
// against the exact digits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/quotiva.h"
#include "fehlererwartung.h"
#include "referenz.h"

using namespace quotiva;

namespace {

using referenz::U128;

// The random test picks with zufall() % 4, so a form added here needs that number changed as well.
constexpr TSchreibweise Formen[] = {TSchreibweise::P, TSchreibweise::Klammern, TSchreibweise::Ueberstrich,
                                    TSchreibweise::LaTeX};

// The value must be below 36, the length of the digit string; 10 becomes A and 35 becomes Z.
char Zeichen(U128 wert)
{
    return "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[static_cast<int>(wert)];
}

// Pre-period and period of r/n in base b by watching the remainders repeat.
TBasisLaengen Brutal(std::uint64_t r, std::uint64_t n, std::uint64_t b)
{
    const referenz::Perioden p = referenz::Brutal(r, n, static_cast<unsigned>(b));
    return {static_cast<std::uint64_t>(p.vorperiode), static_cast<std::uint64_t>(p.periode)};
}

// The notation put together here from its parts, the marks spelt out.
std::string Erwartet(TBruch g, std::uint64_t b, TBasisLaengen l, TSchreibweise form, char dz, std::uint64_t max,
                     const std::string& auslassung)
{
    // Unsigned, because the magnitude of Min is 2^63 and has no signed 64-bit form.
    const std::uint64_t betrag = referenz::Betrag(g.Zaehler);
    const auto n = static_cast<std::uint64_t>(g.Nenner);
    std::string ganz;
    // Digits come out lowest first and are put in front. The test for the end stands after the
    // insert, so a whole part of 0 still gives "0".
    for (std::uint64_t w = betrag / n;; w /= b) {
        ganz.insert(ganz.begin(), Zeichen(w % b));
        if (w < b) {
            break;
        }
    }
    std::string text = (g.Zaehler < 0 ? "-" : "") + ganz;
    const std::uint64_t anzahl = std::min(l.Vorperiode + l.Periode, max);
    std::string ziffern;
    U128 r = betrag % n;
    for (std::uint64_t i = 0; i < anzahl; ++i) {
        // The remainder is below n, so times a base of at most 36 it fits easily in 128 bits,
        // while 64 bits could wrap for large denominators.
        r *= b;
        ziffern += Zeichen(r / n);
        r %= n;
    }
    const bool abgeschnitten = anzahl < l.Vorperiode + l.Periode;
    // Without digits there is no decimal sign either: 1/6 cut at 0 is "0…" and 5/1 is plain "5".
    if (anzahl == 0) {
        return text + (abgeschnitten ? auslassung : "");
    }
    // In LaTeX math mode a bare comma is set with a space after it; the braces prevent that. A
    // point needs none.
    text += dz == '.' ? "." : form == TSchreibweise::LaTeX ? "{,}" : ",";
    // No digit of the period is reached, either because the expansion ends or because the cut
    // comes first, so no mark is written: 1/6 cut at 1 is "0,1…".
    if (anzahl <= l.Vorperiode) {
        return text + ziffern + (abgeschnitten ? auslassung : "");
    }
    text += ziffern.substr(0, l.Vorperiode);
    const std::string periode = ziffern.substr(l.Vorperiode);
    const std::string rest = abgeschnitten ? auslassung : "";
    // The omission sign stands inside brackets and the LaTeX overline, since it replaces digits of
    // the period, and the closing mark still follows it.
    switch (form) {
    case TSchreibweise::P: return text + "p" + periode + rest;
    case TSchreibweise::Klammern: return text + "(" + periode + rest + ")";
    case TSchreibweise::LaTeX: return text + "\\overline{" + periode + rest + "}";
    case TSchreibweise::Ueberstrich:
        for (const char c : periode) {
            text += c;
            // The combining overline belongs to the character before it, so it follows every
            // single digit.
            text += "\u0305";
        }
        return text + rest;
    }
    return text;
}

// Counts characters rather than bytes: UTF-8 continuation bytes have the form 10xxxxxx and are
// skipped. A digit with its overline is three bytes but two code points.
std::uint64_t Codepunkte(const std::string& text)
{
    return static_cast<std::uint64_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

TEST(SchreibeNotation, EveryBaseFormAndCutAsTheLongDivision)
{
    std::mt19937_64 zufall(35);
    for (int i = 0; i < 6000; ++i) {
        // The random shift spreads the numerators over all bit lengths; without it nearly all
        // would be close to 2^63.
        const auto z = static_cast<std::int64_t>(zufall() >> (zufall() % 64)) * (zufall() % 3 == 0 ? -1 : 1);
        // Small denominators for lengths found by brute force, large ones
        // with the lengths as the core finds them, cut short.
        const bool klein = i % 3 != 0;
        const auto n = static_cast<std::int64_t>(klein ? zufall() % 5000 + 1 : (zufall() >> (1 + zufall() % 40)) + 1);
        // Base 10 comes every fourth time, otherwise anything from 2 to 36.
        const int basis = i % 4 == 0 ? 10 : static_cast<int>(zufall() % 35 + 2);
        const TBruch g = Kuerzen(TBruch{z, n});
        const auto bn = static_cast<std::uint64_t>(g.Nenner);
        // For small denominators the lengths come from watching remainders, independent of the
        // core. Large ones could have periods far too long for that.
        const TBasisLaengen l = klein ? Brutal(referenz::Betrag(g.Zaehler) % bn, bn, static_cast<std::uint64_t>(basis))
                                      : LaengenInBasis(g, basis);
        TNotationsAngaben a;
        a.Gekuerzt = g;
        a.Basis = basis;
        a.Vorperiode = l.Vorperiode;
        a.Periode = l.Periode;
        a.Form = Formen[zufall() % 4];
        a.Dezimalzeichen = zufall() % 2 == 0 ? ',' : '.';
        // Only small denominators may be written without a limit. Large ones are held to 79 digits
        // at most, because their full period could not be written out.
        const std::uint64_t max = klein && zufall() % 2 == 0 ? UINT64_MAX : zufall() % 80;
        a.MaxZiffern = max;
        a.Auslassung = zufall() % 2 == 0 ? "…" : "";
        SCOPED_TRACE(testing::Message() << z << "/" << n << " Basis " << basis << " Form "
                                        << static_cast<int>(a.Form) << " bis " << max);
        const std::string text = SchreibeNotation(a);
        ASSERT_EQ(text, Erwartet(g, static_cast<std::uint64_t>(basis), l, a.Form, a.Dezimalzeichen, max,
                                 std::string(a.Auslassung)));

        std::string gestreamt;
        std::uint64_t zuletzt = 0;
        int gefragt = 0;
        ASSERT_TRUE(SchreibeNotation(
            a, [&](std::string_view s) { gestreamt += s; },
            [&](std::uint64_t geschrieben, std::uint64_t gesamt) {
                // The count of digits written may never fall or pass the total, and its last value
                // must be exactly the digits of the cut text.
                EXPECT_GE(geschrieben, zuletzt);
                EXPECT_LE(geschrieben, gesamt);
                zuletzt = geschrieben;
                ++gefragt;
                return true;
            }));
        ASSERT_EQ(gestreamt, text);
        EXPECT_GE(gefragt, 1);
        EXPECT_EQ(zuletzt, std::min(l.Vorperiode + l.Periode, max));
        if (max == UINT64_MAX) {
            // FormLaenge gets no limit and no sign, so it is compared only for uncut texts, and
            // the minus has to be counted in the length of the whole part.
            EXPECT_EQ(FormLaenge(GanzteilInBasis(g, basis).size(), l.Vorperiode, l.Periode, a.Form, a.Dezimalzeichen),
                      Codepunkte(text));
        }
    }
}

TEST(SchreibeNotation, WhereItCutsAndHowItMarks)
{
    // The lengths are handed to the writer rather than computed. offen stands for a period whose
    // length is unknown: the mark is written with no digits after it.
    struct Fall {
        TBruch b;
        int basis;
        std::uint64_t vorperiode, periode, max;
        TSchreibweise form;
        bool offen;
        const char* erwartet;
    };
    constexpr std::uint64_t Alle = UINT64_MAX;
    // 1/10 in base 2 has the denominator 2 * 5: one pre-period digit from the 2, then period 4
    // because 2^4 leaves 1 modulo 5, hence 0,0p0011. -255/16 is -15 15/16, which is -F,F in base
    // 16.
    const Fall faelle[] = {
        {{1, 6}, 10, 1, 1, 0, TSchreibweise::P, false, "0…"},
        {{1, 6}, 10, 1, 1, 1, TSchreibweise::P, false, "0,1…"},  // no mark before a period not reached
        {{1, 6}, 10, 1, 1, 2, TSchreibweise::P, false, "0,1p6"},
        {{-1, 12}, 10, 2, 1, 2, TSchreibweise::Klammern, false, "-0,08…"},
        {{1, 7}, 10, 0, 6, 3, TSchreibweise::Klammern, false, "0,(142…)"},
        {{1, 7}, 10, 0, 6, 3, TSchreibweise::LaTeX, false, "0{,}\\overline{142…}"},
        {{1, 7}, 10, 0, 6, 2, TSchreibweise::Ueberstrich, false, "0,1\u03054\u0305…"},
        {{1, 6}, 10, 1, 0, Alle, TSchreibweise::P, true, "0,1p"},
        {{1, 3}, 10, 0, 0, Alle, TSchreibweise::P, true, "0,p"},
        {{5, 1}, 10, 0, 0, Alle, TSchreibweise::P, false, "5"},
        {{1, 12}, 10, 2, 0, 1, TSchreibweise::P, true, "0,0…"},  // an open period cut before it starts
        {{1, 10}, 2, 1, 4, Alle, TSchreibweise::P, false, "0,0p0011"},
        {{-255, 16}, 16, 1, 0, Alle, TSchreibweise::P, false, "-F,F"},
        {{1, 2}, 3, 0, 1, Alle, TSchreibweise::LaTeX, false, "0{,}\\overline{1}"},
        {{Min, 1}, 2, 0, 0, Alle, TSchreibweise::P, false, "-1000000000000000000000000000000000000000000000000000000000000000"},
        {{Max, 1}, 36, 0, 0, Alle, TSchreibweise::P, false, "1Y2P0IJ32E8E7"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        TNotationsAngaben a;
        a.Gekuerzt = f.b;
        a.Basis = f.basis;
        a.Vorperiode = f.vorperiode;
        a.Periode = f.periode;
        a.MaxZiffern = f.max;
        a.Form = f.form;
        a.PeriodeOffen = f.offen;
        a.Auslassung = "…";
        EXPECT_EQ(SchreibeNotation(a), f.erwartet);
        std::string gestreamt;
        // The progress callback is optional; without it the pieces must add up to the same text.
        SchreibeNotation(a, [&](std::string_view s) { gestreamt += s; });
        EXPECT_EQ(gestreamt, f.erwartet);
    }
    TNotationsAngaben falsch;
    falsch.Gekuerzt = TBruch{1, 3};
    falsch.Basis = 37;
    // 36 is the last base with a digit character. Both the whole and the streaming writer must
    // refuse bad settings with the same exception type.
    EXPECT_THROW(SchreibeNotation(falsch), std::invalid_argument);
    falsch.Basis = 10;
    falsch.Dezimalzeichen = ';';
    EXPECT_THROW(SchreibeNotation(falsch, [](std::string_view) {}), std::invalid_argument);
}

TEST(SchreibeNotation, TheWindowsDigitsOverflowWhereItsDivisionDoes)
{
    // Denominators above RestGrenze + 1, where a remainder times 10 can leave
    // 64 bits: the window's way raises where the step-by-step division does,
    // the exact way writes the digits.
    std::mt19937_64 zufall(1024);
    int ueberlaeufe = 0;
    for (int i = 0; i < 3000; ++i) {
        // The offset runs up to Max - RestGrenze - 2, so n covers RestGrenze + 2 to Max inclusive
        // and cannot overflow itself.
        const auto n = static_cast<std::int64_t>(RestGrenze + 2 + static_cast<std::int64_t>(zufall() % (Max - RestGrenze - 1)));
        const auto z = static_cast<std::int64_t>(zufall() >> (zufall() % 64)) * (i % 2 == 0 ? 1 : -1);
        // Reducing can bring the denominator back below the critical range, which is why only some
        // of the draws overflow.
        const TBruch g = Kuerzen(TBruch{z, n});
        const std::uint64_t anzahl = i % 5 == 0 ? zufall() % 40 : zufall() % 2000;
        TNotationsAngaben a;
        a.Gekuerzt = g;
        // All digits are passed as a period that starts right after the comma. The writer does not
        // check the length against the fraction, so any number of digits can be asked for.
        a.Vorperiode = 0;
        a.Periode = anzahl;
        a.WieDasFenster = true;
        SCOPED_TRACE(testing::Message() << z << "/" << n << " " << anzahl);
        // DeziZiffernSchrittweise gives only the digits and the mark, so sign and whole part are
        // put in front here.
        const std::string vorn = (g.Zaehler < 0 ? "-" : "") + referenz::Dezimal(referenz::Betrag(g.Zaehler) /
                                                                                   static_cast<std::uint64_t>(g.Nenner));
        const std::string fenster = Ausgang([&] { return SchreibeNotation(a); });
        const std::string schritte = Ausgang([&] {
            const std::string ziffern = DeziZiffernSchrittweise(g, 0, static_cast<std::int64_t>(anzahl));
            return ziffern.empty() ? vorn : vorn + "," + ziffern;
        });
        ASSERT_EQ(fenster, schritte);
        // Ausgang turns an exception into a text starting with "raised", so results and errors can
        // be compared as strings.
        ueberlaeufe += fenster.rfind("raised", 0) == 0 ? 1 : 0;
        a.WieDasFenster = false;
        // With the same settings the exact way must deliver every digit, also where the window's
        // way has just raised.
        ASSERT_EQ(SchreibeNotation(a), Erwartet(g, 10, {0, anzahl}, TSchreibweise::P, ',', UINT64_MAX, ""));
    }
    // Guards the test itself: without enough overflows in the draw the comparison would prove
    // little.
    EXPECT_GT(ueberlaeufe, 100);
}

TEST(SchreibeNotation, StreamsTheLongPeriodInPiecesAndStopsWhenCancelled)
{
    // -1/2480164682: one pre-period digit, then the million-digit period of 1/1240082341.
    TNotationsAngaben a;
    a.Gekuerzt = TBruch{-1, 2480164682};
    a.Vorperiode = 1;
    a.Periode = 1000000;
    a.Form = TSchreibweise::Ueberstrich;
    std::vector<std::string> stuecke;
    std::vector<std::uint64_t> stand;
    ASSERT_TRUE(SchreibeNotation(
        a, [&](std::string_view s) { stuecke.emplace_back(s); },
        [&](std::uint64_t geschrieben, std::uint64_t gesamt) {
            EXPECT_EQ(gesamt, 1000001u);
            stand.push_back(geschrieben);
            return true;
        }));
    ASSERT_GE(stuecke.size(), 2u);
    // Sign, whole part, comma and the single pre-period digit come as one piece before the period.
    EXPECT_EQ(stuecke.front(), "-0,0");  // up to the period's digits
    std::string ganz;
    for (std::size_t i = 0; i < stuecke.size(); ++i) {
        ganz += stuecke[i];
        if (i > 0) {
            // A digit takes one byte and its overline two, so this allows 65536 digits for each
            // piece.
            EXPECT_LE(stuecke[i].size(), 65536u * 3);
        }
    }
    EXPECT_EQ(ganz, SchreibeNotation(a));
    // Progress is reported once for each piece of the period, not for the first piece.
    EXPECT_EQ(stand.size(), stuecke.size() - 1);
    EXPECT_EQ(stand.back(), 1000001u);

    a.Form = TSchreibweise::Klammern;
    std::string text;
    int aufrufe = 0;
    // The second progress call returns false, which must end the writing and make the function
    // return false.
    EXPECT_FALSE(SchreibeNotation(
        a, [&](std::string_view s) { text += s; }, [&](std::uint64_t, std::uint64_t) { return ++aufrufe < 2; }));
    EXPECT_EQ(aufrufe, 2);
    // A closing bracket would make the broken-off text look complete.
    EXPECT_NE(text.back(), ')');  // nothing written after the cancel
    EXPECT_LT(text.size(), 1000000u);
}

}  // namespace
