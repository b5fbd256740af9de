#include "cli/commands.h"

#include <unistd.h>

#include <algorithm>
#include <iostream>

namespace placardo::cli {
namespace {

constexpr Option kNewOptions[] = {
    {"part", "CODE", "the insert part: PLS44, \"NR 35\" and so on, in any letter case"},
    {"format", "N", "the part's standard format N (0 the first), as the editor's gallery makes it"},
    {"output", "FILE.tpl", "the template to write (-o); - for standard output"},
};
constexpr Option kDumpOptions[] = {
    {"index", "N", "only record N (from 0), as an object"},
    {"output", "FILE", "where the JSON goes (-o); standard output when absent or -"},
};
constexpr Option kImportOptions[] = {
    {"output", "OUT.plb", "the batch to write (-o); - for standard output"},
};
constexpr Option kRenderOptions[] = {
    {"index", "N", "the record to draw (from 0; default 0)"},
    {"output", "OUT.png", "the PNG to write (-o); - for standard output"},
    {"scale", "S", "times the screen size, above 0 and at most 16 (default 1)"},
};
constexpr Option kDrawOptions[] = {
    {"output", "OUT.png", "the PNG to write (-o); - for standard output"},
    {"size", "S", "inches per 72 artwork units (default 1)"},
    {"at", "X,Y", "the artwork's origin on the canvas, in inches (default 0,S)"},
    {"canvas", "W,H", "the canvas in inches (default S,S)"},
    {"color", "NAME", "the palette colour of the symbol (default \"02 Black\")"},
    {"background", "NAME", "the palette colour of the ground (default \"01 White\")"},
    {"dpi", "N",
     "draw as a printer of N dots per inch, 1 to 32767 (default: 72 units per inch, as "
     "the screen)"},
};
constexpr Option kSymbolsOptions[] = {
    {"output", "SHEET.png", "the PNG to write (-o); - for standard output"},
    {"dpi", "N", "dots per inch, 36 to 600 (default 150)"},
};

constexpr Option kLogoOptions[] = {
    {"name", "NAME", "the logo's name in the symbol list (default: the file's name)"},
    {"one-colour", nullptr,
     "draw it in the symbol's colour, its light parts in the sign's background colour"},
};

constexpr Option kPrintOptions[] = {
    {"pdf", "OUT.pdf", "print into this PDF file"},
    {"printer", "NAME", "print on this printer of the print server"},
    {"position", "N", "the insert position of a template's sign, from 1 (default 1)"},
    {"paper", "orin|seiko",
     "Orin Inserts (default) or Seiko Legal, which is legal paper with the "
     "first four positions 1.5 inches lower"},
    {"crop", nullptr, "crop marks at every insert's corners"},
    {"source", "bin|manual", "the automatic paper bin (default) or manual feed"},
    {"margins", "X,Y", "the printer's margins in inches (default: those of Placardo.ini)"},
};

const Command kCommands[] = {
    {"new", "new --part CODE [--format N] -o FILE.tpl",
     "write a fresh sign on an insert part, or with --format its standard format N at full size "
     "with its sample texts",
     "", kNewOptions, RunNew},
    {"dump", "dump FILE [--index N] [-o OUT.json]",
     "print the records of a template or batch file as JSON, with warnings for damaged fields",
     "Records are read one at a time, so a batch of any length takes little memory. A file whose\n"
     "name ends in .tpl is a template and must hold a record; a batch of 0 bytes holds no signs\n"
     "and prints an empty list.\n",
     kDumpOptions, RunDump},
    {"import", "import DESIGN.tpl TEXT.txt -o OUT.plb",
     "make a batch from a text file: each group of as many lines as the design has text lines "
     "becomes one copy of the design carrying those lines as its texts",
     "The text file is UTF-8 (with or without a byte-order mark) or, when it is not valid UTF-8,\n"
     "Windows-1252; CR LF, CR and LF end lines. A line longer than the 49 characters of a text\n"
     "is cut there, and a character with no Windows-1252 form becomes '?': each is a warning\n"
     "(exit status 3). The design is a template of exactly one sign with at least one text line.\n",
     kImportOptions, RunImport},
    {"render", "render FILE [--index N] -o OUT.png [--scale S]",
     "draw a record as the editor shows it: a PNG of the insert's size on screen, times S", "",
     kRenderOptions, RunRender},
    {"draw",
     "draw PROGRAM.txt -o OUT.png [--size S] [--at X,Y] [--canvas W,H] [--color NAME] "
     "[--background NAME] [--dpi N]",
     "run a symbol program onto a PNG",
     "limits: the program is a regular file of at most 1 MB (it ends at its first NUL); the\n"
     "canvas is 1 to 20000 device units on each side; a pen is never wider than twice the\n"
     "canvas's width and height together, which already covers all of it; the pieces of a\n"
     "wide line are painted as one, so a stroke costs at most a pass over the canvas for each\n"
     "of the path's 98 elements.\n",
     kDrawOptions, RunDraw},
    {"symbols", "symbols -o SHEET.png [--dpi N]",
     "draw the whole symbol catalogue as a contact sheet, dark on light and light on dark", "",
     kSymbolsOptions, RunSymbols},
    {"print",
     "print FILE (--pdf OUT.pdf | --printer NAME) [--position N] [--paper orin|seiko] [--crop] "
     "[--source bin|manual] [--margins X,Y]",
     "print a template's sign at an insert position, or a batch sheet by sheet, with the sheet "
     "layout of its part",
     "A batch fills the positions of each sheet in order, with the layout of its first sign's\n"
     "part; its progress goes to standard error when it takes more than one sheet.\n",
     kPrintOptions, RunPrint},
    {"logo", "logo add LOGO.svg [--name NAME] [--one-colour] | logo list | logo remove NAME",
     "keep the logos of the \"LOGO\" symbol category: add one drawn from an SVG picture, list "
     "them, remove one",
     "The library is the folder \"logos\" in the settings directory; a sign stores a logo by its\n"
     "number, which stays its own when others are removed. A logo keeps the picture's shapes\n"
     "and their colours (with --one-colour, the symbol's colour); strokes become the outlines\n"
     "they cover. The picture must stand alone: at most 2 MB, 10000 elements nested at most 32\n"
     "deep, no bitmaps, entities or references to other files.\n",
     kLogoOptions, RunLogo},
};

bool warned = false;

}  // namespace

std::span<const Command> Commands() { return kCommands; }

const Command* FindCommand(const std::string& name) {
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [&](const Command& c) { return name == c.name; });
    return it == std::end(kCommands) ? nullptr : &*it;
}

void PrintCommandHelp(const Command& c) {
    std::cout << "usage: placardo-batch " << c.usage << "\n\n" << c.summary << ".\n";
    if (*c.details) std::cout << c.details;
    std::cout << "\noptions:\n";
    for (const Option& o : c.options) {
        std::string left = std::string("--") + o.name + (o.value ? std::string(" ") + o.value : "");
        std::cout << "  " << left << std::string(left.size() < 20 ? 20 - left.size() : 1, ' ')
                  << o.help << '\n';
    }
    std::cout << "  --help              this help\n"
                 "  --                  ends the options: the words after it are file names\n\n"
              << kExitStatusHelp;
}

int OpenOutput(const char* command, const std::string& path, const std::vector<std::string>& inputs,
               const char* binary, std::unique_ptr<Output>& out) {
    std::string error;
    if (Output::IsAnInput(path, inputs, error)) return UsageError(command, error);
    if (binary && path == Output::kStandardOutput && ::isatty(STDOUT_FILENO))
        return UsageError(command, std::string("standard output is a terminal, which ") + binary +
                                       " would garble; redirect it, or name a file with -o");
    out = Output::Open(path, error);
    return out ? kExitOk : Fail(command, error);
}

int Fail(const char* command, const std::string& message, int code) {
    std::cerr << "placardo-batch " << command << ": " << message << '\n';
    return code;
}

int UsageError(const char* command, const std::string& message) {
    const Command* c = FindCommand(command);
    std::cerr << "placardo-batch " << command << ": " << message << "\nusage: placardo-batch "
              << (c ? c->usage : command) << " (placardo-batch " << command
              << " --help for more)\n";
    return kExitUsage;
}

void Warn(const char* command, const std::string& message) {
    std::cerr << "placardo-batch " << command << ": warning: " << message << '\n';
    warned = true;
}

bool Warned() { return warned; }

}  // namespace placardo::cli
