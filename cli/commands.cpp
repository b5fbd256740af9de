/*
 * Holds the command table of placardo-batch and the helpers that open outputs and report trouble.
 * A row of kCommands ties a name and its help texts to an option table and a run function; main
 * finds the row with FindCommand, parses the remaining words against the row's options and calls
 * run. Fail and UsageError print a message and hand back the exit status to return. Warn prints
 * too, but lets the work go on and sets a flag, which main reads through Warned once run has
 * returned, to turn status 0 into 3.
 */
#include "cli/commands.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <iostream>

#include "batch/working_file.h"
#include "cli/print_options.h"
#include "platform/program_directory.h"
#include "platform/quoted.h"

namespace placardo::cli {
namespace {

// One option table of several, so that commands share the rows they have in common.
template <std::size_t... N>
constexpr std::array<Option, (N + ...)> Join(const Option (&... tables)[N]) {
    // The braces give every element a value before the copy, which a constant expression needs.
    // The array's size is the sum of the table sizes, so a row added to a shared table needs no
    // other change.
    std::array<Option, (N + ...)> all{};
    // The fold runs from left to right and moves this offset on after each table, so rows keep the
    // order of the arguments, which is also their order in the help. For kPrintOptions the tables
    // start at 0, 2, 9 and 11, and the result has 12 rows.
    std::size_t at = 0;
    ((std::copy(std::begin(tables), std::end(tables), all.begin() + at), at += N), ...);
    return all;
}

// In these tables a name stands without its dashes: PrintCommandHelp puts them in front, and the
// code that reads the options asks Args for the same bare word. Renaming an option here therefore
// means changing its readers too.
constexpr Option kNewOptions[] = {
    {"part", "CODE", "the insert part: PLS44, \"NR 35\" and so on, in any letter case"},
    {"format", "N", "the part's standard format N (0 the first), as the editor's gallery makes it"},
    {"output", "FILE.tpl", "the template to write (-o); - for standard output"},
};
// The help texts state ranges and defaults but enforce nothing; a limit changed in the code that
// reads an option must be changed in its row as well.
constexpr Option kDumpOptions[] = {
    {"index", "N", "only record N (from 0), as an object"},
    {"output", "FILE", "where the JSON goes (-o); standard output when absent or -"},
};
// A null value marks an option that stands alone, as --csv does. PrintCommandHelp then prints the
// name with no word after it.
constexpr Option kImportOptions[] = {
    {"output", "OUT.plb", "the batch to write (-o); - for standard output"},
    {"csv", nullptr, "read DATA as a CSV file whatever its name (a name ending in .csv is one)"},
    {"delimiter", "C",
     "the CSV file's delimiter: one character, or tab (default: the one of comma, semicolon "
     "and tab its first row holds most of)"},
    {"no-header", nullptr, "the CSV file's first row is a sign, not the columns' names"},
    {"columns", "LIST",
     "the columns that fill text line 1, 2, ...: names of the first row or numbers from 1, "
     "separated by commas; an empty entry keeps the design's text (default: column k fills "
     "line k)"},
    {"fit", nullptr,
     "shrink a line that runs past the insert until it fits, down to half its size"},
};
// Records are counted from 0 by --index here, as in dump and export, while --signs and the insert
// positions in kSignOptions count from 1. The third sign of a batch is --index 2 but --signs 3.
constexpr Option kRenderOptions[] = {
    {"index", "N", "the record to draw (from 0; default 0)"},
    {"output", "OUT.png", "the PNG to write (-o); - for standard output"},
    {"scale", "S", "times the screen size, above 0 and at most 16 (default 1)"},
};
// Two defaults are stated in terms of --size: with --size 2 alone, the canvas is 2 by 2 inches and
// the origin lies at 0,2.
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
constexpr Option kExportOptions[] = {
    {"index", "N", "only record N (from 0); without it every sign of a batch"},
    {"output", "OUT", "the file to write (-o); its ending, .svg, .pdf or .png, names the type"},
    {"dpi", "D",
     "a PNG's pixels per inch, 36 to 600 (default 300); SVG and PDF keep the print job's 300"},
    {"bleed", nullptr, "the background 1/6 inch larger each way, and the page with it"},
};

// One table serves the whole command, so the parser is given these two rows for add, list and
// remove alike, though the usage shows them for add only.
constexpr Option kLogoOptions[] = {
    {"name", "NAME", "the logo's name in the symbol list (default: the file's name)"},
    {"one-colour", nullptr,
     "draw it in the symbol's colour, its light parts in the sign's background colour"},
};

// A table of its own because print and test-sheet share it. OpenPageDevice is what reads both
// options, and it looks for the printer first.
constexpr Option kPrintDevices[] = {
    {"pdf", "OUT.pdf", "print into this PDF file"},
    {"printer", "NAME", "print on this printer of the print server"},
};
// Kept apart from the paper options since print alone takes it: preview draws a picture and has no
// paper bin to choose.
constexpr Option kPrintSource[] = {
    {"source", "bin|manual", "the automatic paper bin (default) or manual feed"},
};
// Join takes its tables by reference and copies their rows, so the joined array is a constant of
// its own. The Option rows still point to the same string literals.
constexpr auto kPrintOptions = Join(kPrintDevices, kSignOptions, kPaperOptions, kPrintSource);
// The percent signs are meant for the reader as they stand: help goes out through a stream, not
// printf, so %d and %% appear unchanged.
constexpr Option kPreviewOutput[] = {
    {"output", "PAGE.png",
     "the PNG to write (-o); with a %d for the sheet number when the job takes more than one "
     "sheet, as sheet-%d.png or sheet-%03d.png (from 1; %% for a percent sign); - for "
     "standard output"},
    {"dpi", "D", "dots per inch, 24 to 300 (default 96)"},
};
// The sign and paper rows are the very ones print has, so a job can be previewed with the same
// words. What differs is the output: no device rows and no --source, but --output and --dpi.
constexpr auto kPreviewOptions = Join(kSignOptions, kPaperOptions, kPreviewOutput);
constexpr Option kTestSheetOwn[] = {
    {"part", "CODE", "the insert part whose sheet it is: PLS44, \"NR 35\" and so on"},
    {"units", "in|mm", "the ruler's unit: inches (default) or millimetres"},
};
// The sign rows are left out because a test sheet reads no file of signs: it is drawn from a
// part's code. That makes 6 rows, two from each table.
constexpr auto kTestSheetOptions = Join(kPrintDevices, kTestSheetOwn, kPaperOptions);

// The order of the rows is the order in which the general help lists the commands. A summary ends
// without a full stop, since PrintCommandHelp adds one. Details must be "" rather than null when
// there are none, because the help looks at the first character. The options member is a span that
// only points to its table, so a table must last as long as the program, as the constants above
// do.
const Command kCommands[] = {
    {"new", "new --part CODE [--format N] -o FILE.tpl",
     "write a fresh sign on an insert part, or with --format its standard format N at full size "
     "with its sample texts",
     "", kNewOptions, RunNew},
    {"dump", "dump FILE [--index N] [-o OUT.json]",
     "print the records of a template or batch file as JSON, with warnings for damaged fields",
     "Records are read one at a time, so a batch of any length takes little memory. A file whose\n"
     "name ends in .tpl is a template and must hold a record; it prints as an object, as --index\n"
     "does. A batch prints as a list, of one sign too; one of 0 bytes holds no signs and prints\n"
     "an empty list. A damaged field is named in its record's \"warnings\" and makes the exit\n"
     "status 3.\n",
     kDumpOptions, RunDump},
    {"import",
     "import DESIGN.tpl DATA -o OUT.plb [--fit] [--csv] [--delimiter C] [--no-header] "
     "[--columns LIST]",
     "make a batch from a text file, where each group of as many lines as the design has text "
     "lines becomes one copy of the design carrying those lines as its texts, or from a CSV "
     "file, where each row does",
     "Each line of a text file, and each row of a CSV file, is UTF-8 when it is valid UTF-8 (a\n"
     "byte-order mark is skipped) and Windows-1252 when not; CR LF, CR and LF end lines. A file\n"
     "holding NUL bytes or mostly control characters is refused. A CSV file has RFC 4180\n"
     "fields (quoted ones may hold delimiters, doubled quotes and line breaks, which become\n"
     "spaces); a row with fewer cells keeps the design's texts for the lines it lacks, and an\n"
     "empty row makes no sign. Warnings (exit status 3): a line or cell longer than the 49\n"
     "characters of a text is cut there; a character with no Windows-1252 form, or a control\n"
     "character, becomes '?'; lines read as Windows-1252; columns that fill no line; and each\n"
     "text that runs past the insert's edge as printed at 300 dpi. The design is a template of\n"
     "exactly one sign with at least one text line.\n",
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
     "print FILE (--pdf OUT.pdf | --printer NAME) [--position N | --start N] [--signs LIST] "
     "[--copies N] [--paper orin|seiko] [--crop] [--source bin|manual] [--margins X,Y]",
     "print a template's sign at an insert position, or a batch sheet by sheet, with the sheet "
     "layout of its part",
     "A batch fills the positions of each sheet in order from --start, with the layout of the\n"
     "part of the first sign it prints; its progress goes to standard error when it takes more\n"
     "than one sheet. A print server that cannot be reached fails the job (status 1); a\n"
     "printer it does not know is a wrong command line (2). A margin of Placardo.ini of 4\n"
     "inches or more is read as 0, and a sign that lands wholly off the page is printed all the\n"
     "same: each is a warning (3).\n",
     kPrintOptions, RunPrint},
    {"export", "export FILE [--index N] -o OUT.svg|OUT.pdf|OUT.png [--dpi D] [--bleed]",
     "write a sign as a file of its own at its insert's real size, drawn as it prints: an SVG "
     "drawing, a PDF page or a PNG image",
     "SVG keeps text as text in its font family, with the size in inches; PDF embeds the fonts\n"
     "and keeps pictograms as paths, its page the insert's rounded up to a whole point with the\n"
     "exact sizes in its TrimBox and BleedBox, its title the first line of text; a PNG\n"
     "says its dots per inch. A batch without --index exports every sign: into one PDF, a page\n"
     "each, or one file a sign through a %d in the name, numbered from 1 (room-%03d.svg gives\n"
     "room-001.svg, room-002.svg, ...; with --index N the number is N + 1); %% is a percent\n"
     "sign. Each file is replaced whole or not at all; a failure stops the series there.\n",
     kExportOptions, RunExport},
    {"preview",
     "preview FILE [--position N | --start N] [--signs LIST] [--copies N] [--paper orin|seiko] "
     "[--crop] [--margins X,Y] -o PAGE.png [--dpi D]",
     "draw the sheets of a print job as they will print: the paper, its printable area, every "
     "insert position outlined and numbered, and the signs at their places",
     "The signs are drawn by the print renderers as into the PDF file, at 300 dots per inch,\n"
     "then brought to D; the outlines and numbers are drawn at D. Empty positions (before\n"
     "--start, or after the last sign) show as numbered outlines. The paper's corner is the\n"
     "picture's corner: the margins move the printable area, not the signs.\n",
     kPreviewOptions, RunPreview},
    {"test-sheet",
     "test-sheet --part CODE (--pdf OUT.pdf | --printer NAME) [--units in|mm] "
     "[--paper orin|seiko] [--margins X,Y]",
     "print the page that finds the printer's offsets: the part's inserts outlined with a cross "
     "at each one's top-left corner, where the margins put them, and a ruler along two edges",
     "Print it on a sheet of inserts. Where a cross misses its insert's corner, the distance\n"
     "from the cross to the corner, right and down (left and up negative), is the correction\n"
     "the editor's Page Alignment takes; the rulers count from the paper's edge.\n",
     kTestSheetOptions, RunTestSheet},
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

// One flag for the whole process, hidden in this file so that it changes only through Warn.
// Nothing sets it back to false, which suits a program that runs a single command and exits.
bool warned = false;

}  // namespace

// The span points into the static table, so it stays valid for the life of the program and can be
// kept.
std::span<const Command> Commands() { return kCommands; }

// The match is exact: letter case counts and a shortened name finds nothing. Null means no such
// command, and callers must test for it. A pointer that is returned stays valid, as the table is
// static.
const Command* FindCommand(const std::string& name) {
    // With a std::string on one side, == compares the characters; two const char* would compare
    // addresses.
    const auto it = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [&](const Command& c) { return name == c.name; });
    // The iterator may be dereferenced only when it is not the end, hence the test before taking
    // the element's address.
    return it == std::end(kCommands) ? nullptr : &*it;
}

// Help that was asked for goes to standard output and can be piped or paged, while UsageError
// writes to standard error. No status is returned; main answers kExitOk, provided that the output
// could be flushed.
void PrintCommandHelp(const Command& c) {
    std::cout << "usage: placardo-batch " << c.usage << "\n\n" << c.summary << ".\n";
    if (*c.details) std::cout << c.details;
    std::cout << "\noptions:\n";
    for (const Option& o : c.options) {
        // The left column is built as one string first, because its length decides the padding
        // that follows.
        std::string left = std::string("--") + o.name + (o.value ? std::string(" ") + o.value : "");
        // Help texts line up 20 characters after the indent. "--index N" has 9 characters and gets
        // 11 spaces; "--source bin|manual" has 19 and gets one. From 20 on a single space is kept,
        // so the subtraction cannot wrap below zero, size() being unsigned.
        std::cout << "  " << left << std::string(left.size() < 20 ? 20 - left.size() : 1, ' ')
                  << o.help << '\n';
    }
    // These two rows belong to every command and stand in no option table. Their spaces are typed
    // by hand to match the column of 20, so both must change together.
    std::cout << "  --help              this help\n"
                 "  --                  ends the options: the words after it are file names\n\n"
              << kExitStatusHelp;
}

// The checks run before Output::Open, so a refused command line leaves the target untouched. On
// any status other than kExitOk the message has already been printed, and the caller only has to
// return the status.
int OpenOutput(const char* command, const std::string& path, const std::vector<std::string>& inputs,
               const char* binary, std::unique_ptr<Output>& out) {
    std::string error;
    // Asked even when the output is a named file, because standard output may have been redirected
    // into an input.
    if (Output::IsAnInput(path, inputs, error)) return UsageError(command, error);
    // Only "-" can reach the terminal here, so a named file skips the test. The binary text lands
    // in the middle of the sentence: "a PNG" gives "which a PNG would garble".
    if (binary && path == Output::kStandardOutput && ::isatty(STDOUT_FILENO))
        return UsageError(command, std::string("standard output is a terminal, which ") + binary +
                                       " would garble; redirect it, or name a file with -o");
    // The editor would save its own copy over what the tool wrote, or lose it at its next Save.
    if (path != Output::kStandardOutput && OpenInAnEditor(ProgramDirectory(), path))
        return Fail(command, "cannot write " + Quoted(path) +
                                 ": a running editor has it open; close it there first");
    // Open returns null and fills in error when it fails, so out is set exactly when the status is
    // kExitOk.
    out = Output::Open(path, error);
    return out ? kExitOk : Fail(command, error);
}

// Returning the code lets a caller report and leave in one statement, return Fail(...). A failure
// keeps its own status even after warnings, since main replaces only kExitOk.
int Fail(const char* command, const std::string& message, int code) {
    std::cerr << "placardo-batch " << command << ": " << message << '\n';
    return code;
}

int UsageError(const char* command, const std::string& message) {
    // The usage line comes from the table, so callers pass just the name. A name with no row falls
    // back to the name itself instead of dereferencing null.
    const Command* c = FindCommand(command);
    std::cerr << "placardo-batch " << command << ": " << message << "\nusage: placardo-batch "
              << (c ? c->usage : command) << " (placardo-batch " << command
              << " --help for more)\n";
    return kExitUsage;
}

// Besides the commands, main calls this for what the libraries report through the warning sink, so
// a library's warning changes the exit status too.
void Warn(const char* command, const std::string& message) {
    std::cerr << "placardo-batch " << command << ": warning: " << message << '\n';
    warned = true;
}

bool Warned() { return warned; }

}  // namespace placardo::cli
