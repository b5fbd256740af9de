// Every seed and every input a fuzzer once failed on, run through its target's entry point.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "fuzz/fuzz_entries.h"

namespace placardo::test {
namespace {

namespace fs = std::filesystem;

// Replays stored fuzz inputs without a fuzzer. Each registered entry names a directory under this
// root, and each regular file in it goes through the entry's run function, which reports success
// as an empty string. The second test goes the other way, from directories to entries, so a corpus
// left behind by a renamed target is noticed.
const fs::path kCorpora = fs::path(PLACARDO_TEST_DATA) / "fuzz";

std::vector<uint8_t> Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(CorpusReplay, EveryInputKeepsItsTargetsInvariants) {
    for (const fuzz::FuzzEntry& entry : fuzz::FuzzEntries()) {
        const fs::path dir = kCorpora / entry.name;
        ASSERT_TRUE(fs::is_directory(dir)) << "no seed corpus for fuzz_" << entry.name;
        int inputs = 0;
        for (const fs::directory_entry& file : fs::directory_iterator(dir)) {
            if (!file.is_regular_file()) continue;
            ++inputs;
            const std::vector<uint8_t> bytes = Slurp(file.path());
            EXPECT_EQ(entry.run(bytes), "") << file.path();
        }
        // Without this count an empty directory would pass with nothing run.
        EXPECT_GT(inputs, 0) << dir;
    }
}

TEST(CorpusReplay, EveryCorpusHasATarget) {
    for (const fs::directory_entry& dir : fs::directory_iterator(kCorpora))
        EXPECT_NE(fuzz::FindFuzzEntry(dir.path().filename().string()), nullptr) << dir.path();
}

}  // namespace
}  // namespace placardo::test
