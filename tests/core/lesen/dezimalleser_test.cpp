// What both decimal readers read: the designed DeziZuBruch and the exact
// DeziZuBruchGenau, each against the one shared table.

#include <gtest/gtest.h>

#include <string>

#include "core/quotiva.h"
#include "faelle/faelle.h"

using namespace quotiva;

namespace {

TEST(Dezimalleser, BothReadTheSharedTable)
{
    for (const faelle::TZeile& zeile : faelle::Lies("dezimalzahlen.tsv")) {
        const std::string& text = zeile.at(0);
        SCOPED_TRACE("text \"" + text + "\"");
        EXPECT_TRUE(faelle::Erwartet([&] { return DeziZuBruch(text); }, zeile.at(1)));
        EXPECT_TRUE(faelle::Erwartet([&] { return DeziZuBruchGenau(text); }, zeile.at(1)));
    }
}

}  // namespace
