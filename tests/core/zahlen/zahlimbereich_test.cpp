/*
 * Checks that ZahlImBereich reads plain decimal digits as an unsigned 64-bit number and returns it
 * only if it lies within two bounds, both included.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "core/quotiva.h"

using quotiva::ZahlImBereich;

TEST(ZahlImBereich, TakesPlainDigitsWithinTheRange)
{
    // "18446744073709551616" is 2^64: wrapped round it would be 0, which lies in the range, so
    // overflow has to be detected and not left to the bounds.
    const struct {
        const char* Text;
        std::uint64_t Von;
        std::uint64_t Bis;
        std::optional<std::uint64_t> Erwartet;
    } faelle[] = {
        {"16", 2, 36, 16},
        {"2", 2, 36, 2},
        {"36", 2, 36, 36},
        {"1", 2, 36, std::nullopt},
        {"37", 2, 36, std::nullopt},
        {"007", 0, 10, 7},
        {"18446744073709551615", 0, UINT64_MAX, UINT64_MAX},
        {"18446744073709551616", 0, UINT64_MAX, std::nullopt},
        {"99999999999999999999999", 0, UINT64_MAX, std::nullopt},
        {"", 0, 10, std::nullopt},
        {"+1", 0, 10, std::nullopt},
        {"-1", 0, 10, std::nullopt},
        {" 1", 0, 10, std::nullopt},
        {"1 ", 0, 10, std::nullopt},
        {"0x1", 0, 10, std::nullopt},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(ZahlImBereich(f.Text, f.Von, f.Bis), f.Erwartet) << f.Text;
    }
}
