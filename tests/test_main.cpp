// Main of every test binary. Test discovery runs the binary at build time without a display,
// and text metrics must not depend on the fonts of the machine, so both are pinned here.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#if PLACARDO_TEST_APP == 2
#include <QApplication>
using TestApp = QApplication;
#elif PLACARDO_TEST_APP == 1
#include <QGuiApplication>
using TestApp = QGuiApplication;
#endif

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("FONTCONFIG_FILE", PLACARDO_TEST_FONTCONFIG, 1);
    ::testing::InitGoogleTest(&argc, argv);
#if PLACARDO_TEST_APP
    TestApp app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
