// The conversion of one input line against the window's conversions: every
// integer syntax the fields accept, on random fractions.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "cli/wandlung.h"
#include "core/quotiva.h"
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
        const cli::TErgebnis e = cli::Wandle(zeile, o);
        ASSERT_TRUE(e.Umgewandelt) << e.Meldung.value_or("");
        EXPECT_EQ(e.Bruch, (TBruch{z, n}));
        const TDeziErgebnis d = BruchZuDeziErgebnis(TBruch{z, n});
        EXPECT_EQ(e.Notation, d.Notation);
        EXPECT_EQ(e.Vorperiode, d.Vorperiode);
        EXPECT_EQ(e.Periode, d.Periode);
        // And the notation reads back where it fits in 64 bits.
        if (referenz::GruppenPassen(referenz::Zerlege(d.Notation)) && !(Kuerzen(TBruch{z, n}) == TBruch{Min, 1})) {
            const cli::TErgebnis zurueck = cli::Wandle(d.Notation, o);
            ASSERT_TRUE(zurueck.Umgewandelt) << d.Notation;
            EXPECT_EQ(zurueck.Bruch, Kuerzen(TBruch{z, n}));
        }
    }
}

TEST(Zeile, NeverThrowsAndAFailureCarriesOnlyItsMessage)
{
    std::mt19937_64 zufall(41);
    const std::string zeichen = "0123456789/,.p$%&xX-+ \t#()\\{}";
    cli::TOptionen o;
    o.Approx = true;
    o.Erklaerung = true;
    for (int i = 0; i < 20000; ++i) {
        std::string zeile;
        for (std::uint64_t k = zufall() % 30; k > 0; --k) {
            zeile += zeichen[zufall() % zeichen.size()];
        }
        const cli::TErgebnis e = cli::Wandle(zeile, o);
        if (!e.Umgewandelt) {
            EXPECT_TRUE(e.Meldung.has_value()) << zeile;
            EXPECT_FALSE(e.Notation.has_value()) << zeile;
            EXPECT_FALSE(e.Approximation.has_value()) << zeile;
        } else {
            EXPECT_TRUE(e.Bruch.has_value()) << zeile;
        }
    }
}

}  // namespace
