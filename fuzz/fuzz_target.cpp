// One libFuzzer target; PLACARDO_FUZZ_ENTRY names which entry it drives.

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_entries.h"

// Surfaces measure text through Qt, which needs an application; fonts are pinned as in tests.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("FONTCONFIG_FILE", PLACARDO_FUZZ_FONTCONFIG, 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

// Fontconfig keeps the fallback fonts it matched for a picture's text until the process ends: a
// leak of a system library, and bounded, ignored as the test suite ignores D-Bus's.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const placardo::fuzz::FuzzEntry* const entry =
        placardo::fuzz::FindFuzzEntry(PLACARDO_FUZZ_ENTRY);
    if (!entry) std::abort();
    const std::string broken = entry->run({data, size});
    if (!broken.empty()) {
        std::fprintf(stderr, "fuzz_%s: %s\n", entry->name, broken.c_str());
        std::abort();
    }
    return 0;
}
