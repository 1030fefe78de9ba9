/*
 * Runs all the tests without a display; Qt's platform and rendering backend must be chosen before
 * the application object exists.
 */
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "platform/text/Log.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    Log::Install();
    return RUN_ALL_TESTS();
}
