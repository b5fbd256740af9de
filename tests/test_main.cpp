// Main of every test binary. Test discovery runs the binary at build time without a display,
// and text metrics must not depend on the fonts of the machine, so both are pinned here.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <memory>

#if PLACARDO_TEST_APP == 2
#include <QApplication>
using TestApp = QApplication;
#elif PLACARDO_TEST_APP == 1
#include <QGuiApplication>
using TestApp = QGuiApplication;
#endif

// A hostile input whose guard regresses (a 100 GB sparse file read whole, /dev/zero as a file)
// must fail its test, not fill the machine's memory: every test process, and every program it
// starts, is held to 4 GB.
#ifdef __SANITIZE_ADDRESS__
// The sanitizer reserves terabytes of address space: its own limit of resident memory stands in.
#define PLACARDO_MEMORY_LIMIT "hard_rss_limit_mb=4096"
extern "C" const char* __asan_default_options() { return PLACARDO_MEMORY_LIMIT; }
#else
constexpr rlim_t kMemoryLimit = rlim_t{4} << 30;
#endif

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("FONTCONFIG_FILE", PLACARDO_TEST_FONTCONFIG, 1);
#ifdef __SANITIZE_ADDRESS__
    // A sanitizer report in a spawned placardo-batch must kill it, never pass for the exit code 1
    // of a refused file. (This process's own reports already fail its test.)
    setenv("ASAN_OPTIONS", "abort_on_error=1:detect_leaks=1:" PLACARDO_MEMORY_LIMIT, 0);
    setenv("UBSAN_OPTIONS", "abort_on_error=1:halt_on_error=1:print_stacktrace=1", 0);
#else
    const rlimit memory{kMemoryLimit, kMemoryLimit};
    ::setrlimit(RLIMIT_AS, &memory);
#endif
    ::testing::InitGoogleTest(&argc, argv);
#if PLACARDO_TEST_APP
    TestApp app(argc, argv);
#endif
    return RUN_ALL_TESTS();
}
