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
    {"symbols", "symbols -o SHEET.png [--dpi N]",
     "draw the whole symbol catalogue as a contact sheet, dark on light and light on dark "
     "(150 dpi unless --dpi, 36 to 600)",
     RunSymbols},
};

}  // namespace

std::span<const Command> Commands() { return kCommands; }

int Fail(const char* command, const std::string& message, int code) {
    std::cerr << "placardo-batch " << command << ": " << message << '\n';
    return code;
}

}  // namespace placardo::cli
