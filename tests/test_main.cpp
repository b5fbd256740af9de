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
#ifdef __SANITIZE_ADDRESS__
    // A sanitizer report in a spawned placardo-batch must kill it, never pass for the exit code 1
    // of a refused file. (This process's own reports already fail its test.)
    setenv("ASAN_OPTIONS", "abort_on_error=1:detect_leaks=1", 0);
    setenv("UBSAN_OPTIONS", "abort_on_error=1:halt_on_error=1:print_stacktrace=1", 0);
#endif
    ::testing::InitGoogleTest(&argc, argv);
#if PLACARDO_TEST_APP
    TestApp app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
