/*
 * Compares the error display's finished text with the message passed in plus the fixed lines about
 * its buttons.
 */
#include <gtest/gtest.h>

#include "qstringdruck.h"
#include "window/fehleranzeige.h"

using quotiva::FehleranzeigeText;

TEST(Fehleranzeige, EndsTheMessageWithOneFullStopAndExplainsTheButtons)
{
    const QString zeilen = "\n\nPress OK to ignore and risk data corruption.\nPress Abort to kill the program.";
    EXPECT_EQ(FehleranzeigeText("Division by zero"), "Division by zero." + zeilen);
    EXPECT_EQ(FehleranzeigeText("Schon zu Ende."), "Schon zu Ende." + zeilen);
    // An empty message has no full stop yet, so it gets one.
    EXPECT_EQ(FehleranzeigeText(""), "." + zeilen);
}
