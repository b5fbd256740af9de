/*
 * Prints a test sheet for one part to a printer or a PDF. No file of signs is read: the part, the
 * paper options, the margins and the units are all PrintTestSheet needs. Everything on the command
 * line is checked before the page device is opened.
 */
#include <iostream>
#include <string>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/print_source.h"
#include "cli/record_messages.h"
#include "model/parts.h"
#include "platform/quoted.h"
#include "print/test_sheet.h"

namespace placardo::cli {

int RunTestSheet(const Args& args) {
    if (!args.has("part") || !args.positionals().empty())
        return UsageError("test-sheet", "--part is needed, and no FILE");
    // Equal means both or neither were given, and just one is wanted.
    if (args.has("pdf") == args.has("printer"))
        return UsageError("test-sheet", "give either --pdf or --printer");
    const int part = FindPartByCode(args.get("part"));
    if (part < 0) return UsageError("test-sheet", UnknownPart(args.get("part")));
    const std::string units = args.get("units", "in");
    if (units != "in" && units != "mm")
        return UsageError("test-sheet",
                          "--units takes in (inches) or mm (millimetres), not " + Quoted(units));
    PrintRequest request;
    // Only the paper options are read here, not the full set for a print job, as there are no
    // signs to place.
    if (const std::string bad = ParsePaperOptions(args, request); !bad.empty())
        return UsageError("test-sheet", bad);
    int status = kExitOk;
    // The path is empty because there is no input file; without a device, status holds the exit
    // code.
    const std::unique_ptr<PageDevice> device = OpenPageDevice("test-sheet", args, "", status);
    if (!device) return status;
    const PrintOutcome outcome =
        PrintTestSheet(part, request.options, MarginsOf(request), units == "in", *device);
    if (!outcome.ok) return Fail("test-sheet", outcome.error);
    std::cout << "the test sheet of " << PartCode(part) << ": " << device->Destination() << '\n';
    return kExitOk;
}

}  // namespace placardo::cli
