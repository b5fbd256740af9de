#pragma once
// Every outside input the program reads, as one entry point over raw bytes. The libFuzzer
// targets and the corpus replay test both call these, so what is fuzzed is what CI replays.

#include <cstdint>
#include <span>
#include <string>

namespace placardo::fuzz {

struct FuzzEntry {
    const char* name;  // the target is fuzz_<name>; its seeds are in tests/data/fuzz/<name>/
    // Drives the input through the program; returns what broken invariant it saw, or "".
    std::string (*run)(std::span<const uint8_t> bytes);
};

std::span<const FuzzEntry> FuzzEntries();
const FuzzEntry* FindFuzzEntry(std::string_view name);

std::string RunRecord(std::span<const uint8_t> bytes);
std::string RunFToD(std::span<const uint8_t> bytes);
std::string RunSymbol(std::span<const uint8_t> bytes);
std::string RunSettings(std::span<const uint8_t> bytes);
std::string RunTextImport(std::span<const uint8_t> bytes);
std::string RunCsvImport(std::span<const uint8_t> bytes);
std::string RunSvgLogo(std::span<const uint8_t> bytes);
std::string RunSvgExport(std::span<const uint8_t> bytes);

}  // namespace placardo::fuzz
