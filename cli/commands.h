#pragma once
// The commands of placardo-batch: one row each, one function each.

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "cli/args.h"
#include "cli/output.h"

namespace placardo::cli {

// The one rule of exit statuses, for every command.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;   // the work failed: unreadable input, a write failure
inline constexpr int kExitUsage = 2;    // the command line is wrong
inline constexpr int kExitWarning = 3;  // done, with a warning on standard error

inline constexpr const char* kExitStatusHelp =
    "exit status:\n"
    "  0  success\n"
    "  1  the work failed (an input that cannot be read, an output that cannot be written,\n"
    "     a print server that cannot be reached or refuses the job)\n"
    "  2  the command line is wrong (see COMMAND --help), as an unknown printer or a margin\n"
    "     of 4 inches or more\n"
    "  3  done, with a warning on standard error (as trailing bytes after the last record, a\n"
    "     damaged field that dump names, a settings file not read whole or a margin in it\n"
    "     read as 0, a sign printed wholly off the page)\n";

struct Command {
    const char* name;
    const char* usage;    // the words after "placardo-batch"
    const char* summary;  // a line or two for the list of commands
    const char* details;  // more for COMMAND --help, or ""
    std::span<const Option> options;
    int (*run)(const Args& args);
};

std::span<const Command> Commands();
const Command* FindCommand(const std::string& name);
void PrintCommandHelp(const Command& command);  // to standard output

int RunNew(const Args& args);
int RunDump(const Args& args);
int RunImport(const Args& args);
int RunRender(const Args& args);
int RunDraw(const Args& args);
int RunSymbols(const Args& args);
int RunPrint(const Args& args);
int RunExport(const Args& args);
int RunPreview(const Args& args);
int RunTestSheet(const Args& args);
int RunLogo(const Args& args);
int RunPart(const Args& args);

// Opens the command's output before any work: status 2 when it is one of the inputs, or when
// binary output (named by binary, as "a PNG"; null for text) would go to a terminal; 1 when it
// cannot be written; 0 with out set.
int OpenOutput(const char* command, const std::string& path, const std::vector<std::string>& inputs,
               const char* binary, std::unique_ptr<Output>& out);

// Prints "placardo-batch NAME: message" to stderr and returns the code.
int Fail(const char* command, const std::string& message, int code = kExitFailed);
// A wrong command line: the message, the command's usage, status 2.
int UsageError(const char* command, const std::string& message);
// Prints "placardo-batch NAME: warning: message"; a command that then succeeds exits 3.
void Warn(const char* command, const std::string& message);
bool Warned();

}  // namespace placardo::cli
