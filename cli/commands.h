#pragma once
// The commands of placardo-batch: one row each, one function each.

#include <span>
#include <string>
#include <vector>

namespace placardo::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
// The output was written, but the input was damaged: see the warnings.
inline constexpr int kExitWarning = 3;

struct Command {
    const char* name;
    const char* usage;
    const char* summary;
    int (*run)(const std::vector<std::string>& words);
};

std::span<const Command> Commands();

int RunNew(const std::vector<std::string>& words);
int RunDump(const std::vector<std::string>& words);
int RunRender(const std::vector<std::string>& words);
int RunDraw(const std::vector<std::string>& words);
int RunSymbols(const std::vector<std::string>& words);
int RunPrint(const std::vector<std::string>& words);

// Prints "placardo-batch NAME: message" to stderr and returns the code.
int Fail(const char* command, const std::string& message, int code = kExitFailed);

}  // namespace placardo::cli
