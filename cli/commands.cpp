#include "cli/commands.h"

#include <iostream>

namespace placardo::cli {
namespace {

const Command kCommands[] = {
    {"new", "new --part CODE -o FILE.tpl",
     "write a fresh sign on an insert part (codes as PLS44, \"NR 35\"; any letter case)", RunNew},
    {"dump", "dump FILE [--index N]",
     "print the records of a template or batch file as JSON, with warnings for damaged fields",
     RunDump},
};

}  // namespace

std::span<const Command> Commands() { return kCommands; }

int Fail(const char* command, const std::string& message, int code) {
    std::cerr << "placardo-batch " << command << ": " << message << '\n';
    return code;
}

}  // namespace placardo::cli
