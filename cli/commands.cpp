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
    {"render", "render FILE [--index N] -o OUT.png [--scale S]",
     "draw a record (the first unless --index) as the editor shows it, as a PNG of the insert's "
     "size on screen, times the scale S (default 1)",
     RunRender},
    {"draw",
     "draw PROGRAM.txt -o OUT.png [--size S] [--at X,Y] [--canvas W,H] [--color NAME] "
     "[--background NAME] [--dpi N]",
     "run a symbol program onto a PNG: S inches per 72 artwork units (1), artwork origin at X,Y "
     "inches (0,S), canvas W,H inches (S,S), palette colours (\"02 Black\" on \"01 White\"), "
     "72 units per inch or N dots per inch as a printer",
     RunDraw},
    {"symbols", "symbols -o SHEET.png [--dpi N]",
     "draw the whole symbol catalogue as a contact sheet, dark on light and light on dark "
     "(150 dpi unless --dpi, 36 to 600)",
     RunSymbols},
    {"print",
     "print FILE (--pdf OUT.pdf | --printer NAME) [--position N] [--paper orin|seiko] [--crop] "
     "[--source bin|manual] [--margins X,Y]",
     "print a template at insert position N (1) or a batch sheet by sheet, into a PDF file or on a "
     "printer; Orin Inserts unless seiko (Seiko Legal), crop marks with --crop, the automatic "
     "bin unless manual, less the margins X,Y in inches (else those of Placardo.ini)",
     RunPrint},
};

}  // namespace

std::span<const Command> Commands() { return kCommands; }

int Fail(const char* command, const std::string& message, int code) {
    std::cerr << "placardo-batch " << command << ": " << message << '\n';
    return code;
}

}  // namespace placardo::cli
