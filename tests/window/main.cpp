#include <gtest/gtest.h>

#include <QApplication>

#include <cstdlib>

#include "window/meldungsbox.h"

int main(int argc, char* argv[])
{
    // Headless unless told otherwise.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    // Death tests re-run this program for the one test, so Qt starts afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QApplication app(argc, argv);
    quotiva::InstalliereMeldungsbox();
    return RUN_ALL_TESTS();
}
