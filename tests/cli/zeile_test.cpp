// The conversion of one input line against the window's conversions: every
// integer syntax the fields accept, on random fractions.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>

#include "cli/ausgabe.h"
#include "cli/wandlung.h"
#include "core/quotiva.h"
#include "jsonform.h"
#include "tests/core/referenz.h"

using namespace quotiva;

namespace {

// `wert` written as the fields accept it: decimal, hexadecimal or binary,
// with blanks, a sign and leading zeros.
std::string Schreibe(std::int64_t wert, std::mt19937_64& zufall)
{
    const std::uint64_t betrag = referenz::Betrag(wert);
    std::string ziffern;
    switch (zufall() % 3) {
    case 0: ziffern = referenz::Dezimal(betrag); break;
    case 1: {
        char puffer[20];
        std::snprintf(puffer, sizeof puffer, "%llX", static_cast<unsigned long long>(betrag));
        ziffern = std::string(zufall() % 2 == 0 ? "$" : "0x") + puffer;
        break;
    }
    default:
        ziffern = "%";
        for (int bit = 63; bit >= 0; --bit) {
            if (betrag >> bit != 0) {
                ziffern += ((betrag >> bit) & 1U) != 0 ? '1' : '0';
            }
        }
        if (betrag == 0) {
            ziffern += '0';
        }
    }
    std::string text(zufall() % 3, zufall() % 2 == 0 ? ' ' : '\t');
    text += wert < 0 ? "-" : (zufall() % 4 == 0 ? "+" : "");
    return text + ziffern;
}

TEST(Zeile, ReadsEveryIntegerSyntaxOfTheFields)
{
    std::mt19937_64 zufall(40);
    cli::TOptionen o;
    o.Laengen = true;
    for (int i = 0; i < 5000; ++i) {
        const auto z = static_cast<std::int64_t>(zufall() >> (zufall() % 64)) * (i % 2 == 0 ? 1 : -1);
        const auto n = static_cast<std::int64_t>(zufall() % 100000) + 1;
        const std::string zeile = Schreibe(z, zufall) + "/" + Schreibe(n, zufall);
        SCOPED_TRACE(zeile);
        const cli::TErgebnis e = cli::Wandle(cli::OhneRand(zeile), o);
        ASSERT_TRUE(e.Umgewandelt()) << e.Meldung.value_or("");
        EXPECT_EQ(e.Analyse->Gekuerzt, Kuerzen(TBruch{z, n}));
        const TPeriodenAnalyse a = AnalysiereBruch(TBruch{z, n});
        EXPECT_EQ(e.Analyse->Vorperiode, a.Vorperiode);
        EXPECT_EQ(e.Analyse->Periode, a.Periode);
    }
}

// Everything printed for a fraction, in every form and with either decimal
// sign, is its exact notation and reads back into that fraction.
TEST(Zeile, WhatIsPrintedForAFractionReadsBack)
{
    std::mt19937_64 zufall(1919);
    for (int i = 0; i < 20000; ++i) {
        auto z = static_cast<std::int64_t>(zufall() >> (zufall() % 64));
        auto n = static_cast<std::int64_t>(zufall() >> (1 + zufall() % 63)) | 1;
        if (i % 4 == 0) {
            n = static_cast<std::int64_t>(zufall() % 5000) + 1;
        }
        if (i % 3 == 0) {
            z = -z;
        }
        if (AnalysiereBruch(TBruch{z, n}).Periode > 5000) {
            continue;
        }
        cli::TOptionen o;
        o.Schreibweise = static_cast<TSchreibweise>(i % 4);
        o.Punkt = zufall() % 2 == 0;
        o.Laengen = true;
        const std::string eingabe = std::to_string(z) + "/" + std::to_string(n);
        SCOPED_TRACE(eingabe);
        const std::string text = cli::AlsText(cli::Wandle(eingabe, o), o);
        const std::string notation = text.substr(0, text.find('\t'));
        ASSERT_EQ(notation, InSchreibweise(TBruch{z, n}, o.Schreibweise, o.Dezimalzeichen()));
        // The printed length is the notation's, in characters: bytes that do not continue one.
        const auto zeichen = std::count_if(notation.begin(), notation.end(),
                                           [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; });
        EXPECT_EQ(text.substr(text.rfind('\t') + 1), std::to_string(zeichen) + "\n");
        const cli::TErgebnis zurueck = cli::Wandle(notation, o);
        ASSERT_TRUE(zurueck.Umgewandelt()) << notation << ": " << zurueck.Meldung.value_or("");
        EXPECT_EQ(zurueck.Analyse->Gekuerzt, Kuerzen(TBruch{z, n}));
    }
}

// A failure carries the message of the reader that refused the line, or of
// the expression reader where that got further (or,
// for a fraction whose period is too long to print, its analysis beside
// the message) and prints nothing; a success prints; every JSON line
// parses into the one shape, with the message and fraction the result has.
TEST(Zeile, NeverThrowsAndAFailureCarriesTheReadersMessage)
{
    std::mt19937_64 zufall(41);
    const std::string zeichen = "0123456789/,.p$%&xX-+ \t#()\\{}:=";
    cli::TOptionen o;
    o.Approx = true;
    o.Erklaerung = true;
    for (int i = 0; i < 20000; ++i) {
        std::string zeile;
        for (std::uint64_t k = zufall() % 30; k > 0; --k) {
            zeile += zeichen[zufall() % zeichen.size()];
        }
        SCOPED_TRACE(zeile);
        const std::string_view text = cli::OhneRand(zeile);
        const bool bruch = text.find_first_of("/:") != std::string_view::npos;
        const cli::TErgebnis e = cli::Wandle(text, o);
        // What the reader of this kind of line says of it.
        std::optional<std::string> leser;
        try {
            if (bruch) {
                AnalysiereBruch(BruchAusText(text));
            } else {
                DeziZuBruchGenau(text);
            }
        } catch (const std::exception& fehler) {
            leser = fehler.what();
        }
        // What the expression reader says of it, which may read further.
        std::optional<TBruch> alsAusdruck;
        std::optional<std::string> ausdruck;
        try {
            alsAusdruck = RechneWert(LiesAusdruck(text));
        } catch (const std::exception& fehler) {
            ausdruck = fehler.what();
        }
        if (!e.Umgewandelt()) {
            EXPECT_EQ(cli::AlsText(e, o), "");
            ASSERT_FALSE(e.Meldung->empty());
            if (e.Analyse) {
                EXPECT_FALSE(leser.has_value());
                EXPECT_GT(e.Analyse->Periode, cli::MaxDruckPeriode);
            } else if (bruch || !AusSchreibweise(text)) {
                EXPECT_TRUE(e.Meldung == leser || e.Meldung == ausdruck) << *e.Meldung;
            } else {
                EXPECT_TRUE(leser.has_value());
            }
        } else {
            // A fraction its reader refuses is an expression.
            if (leser.has_value() && bruch) {
                ASSERT_TRUE(alsAusdruck.has_value());
                EXPECT_EQ(e.Analyse->Gekuerzt, *alsAusdruck);
            }
            ASSERT_TRUE(e.Analyse.has_value());
            EXPECT_NE(cli::AlsText(e, o), "");
        }
        const auto j = JsonZeilen(cli::AlsJson(zeile, e, o));
        ASSERT_EQ(j.size(), 1u);
        EXPECT_EQ(j[0]["meldung"].is_null(), !e.Meldung.has_value());
        if (e.Meldung) {
            EXPECT_EQ(j[0]["meldung"], *e.Meldung);
        }
        EXPECT_EQ(j[0]["bruch"].is_null(), !e.Analyse.has_value());
    }
}

}  // namespace
