/*
 * Maps each entry's name to the function that runs it, for listing or for lookup by name.
 */
#include "fuzz/fuzz_entries.h"

namespace placardo::fuzz {
namespace {

const FuzzEntry kEntries[] = {
    {"record", RunRecord},     {"ftod", RunFToD},       {"symbol", RunSymbol},
    {"settings", RunSettings}, {"text", RunTextImport}, {"csv", RunCsvImport},
    {"logo", RunSvgLogo},      {"svg", RunSvgExport},
};

}  // namespace

std::span<const FuzzEntry> FuzzEntries() { return kEntries; }

// Matches the exact name, case included; an unknown one gives null, which callers must check.
const FuzzEntry* FindFuzzEntry(std::string_view name) {
    for (const FuzzEntry& e : kEntries)
        if (name == e.name) return &e;
    return nullptr;
}

}  // namespace placardo::fuzz
