// One libFuzzer target; PLACARDO_FUZZ_ENTRY names which entry it drives.

#include <cstdio>
#include <cstdlib>

#include "fuzz/fuzz_entries.h"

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
