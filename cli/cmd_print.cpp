/*
 * Prints a file of signs to a printer or a PDF. The options are checked, then the page device and
 * the input are opened, and the start of each sheet is worked out before PrintBatch draws
 * anything. What PrintBatch reports back becomes the summary line, the warnings about signs off
 * the page and, when asked for, the stored next free position.
 */
#include <iostream>
#include <string>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/print_source.h"
#include "model/palette.h"
#include "model/sign_check.h"
#include "platform/quoted.h"
#include "print/print_job.h"
#include "print/sheet_plan.h"

namespace placardo::cli {

int RunPrint(const Args& args) {
    if (args.positionals().size() != 1) return UsageError("print", "one FILE is needed");
    // Equal means both or neither were given.
    if (args.has("pdf") == args.has("printer"))
        return UsageError("print", "give either --pdf or --printer");
    const std::string& path = args.positionals()[0];
    PrintRequest request;
    if (const std::string bad = ParseJobOptions(args, request); !bad.empty())
        return UsageError("print", bad);
    const std::string source = args.get("source", "bin");
    if (source != "bin" && source != "manual")
        return UsageError("print",
                          "--source takes bin (automatic paper bin) or manual (manual "
                          "feed), not " +
                              Quoted(source));
    request.options.paperBin = source == "bin";
    int status = kExitOk;
    const std::unique_ptr<PageDevice> device = OpenPageDevice("print", args, path, status);
    // OpenPageDevice leaves the exit status in its last argument when it returns no device.
    if (!device) return status;
    PrintSource file("print", path);
    if (const int opened = file.Open(request)) return opened;

    PrintMonitor monitor;
    std::string error;
    // Planned ahead for two reasons: the progress lines need the total, and an error found in
    // planning ends the job before PrintBatch starts.
    const auto starts = SheetStarts(request.options, file.count(), file.reader(), error);
    if (!starts) return Fail("print", error);
    const auto sheets = static_cast<std::int64_t>(starts->size());
    // A job of one sheet gets no progress lines, as the summary says it all.
    if (sheets > 1)
        monitor.sheetDone = [sheets](int done, int signs) {
            std::cerr << "placardo-batch print: sheet " << done << " of " << sheets << " (" << signs
                      << (signs == 1 ? " sign)\n" : " signs)\n");
        };
    Sign last = EmptySign();
    const PrintOutcome outcome = PrintBatch(file.reader(), file.count(), last, FactoryPalette(),
                                            request.options, file.margins(), *device, monitor);
    if (!outcome.ok) return Fail("print", outcome.error);
    std::cout << outcome.signs << (outcome.signs == 1 ? " sign on " : " signs on ")
              << outcome.sheets << (outcome.sheets == 1 ? " sheet: " : " sheets: ")
              << Quoted(device->Destination()) << '\n';
    if (outcome.offPage != 0) {
        // Counted from 1, as the editor and every other message count signs.
        const std::string firstOff = "sign " + std::to_string(outcome.firstOffPage + 1);
        // With offPage 3 and firstOffPage 4 this reads "3 signs (the first sign 5)". A single one
        // in a larger file is named "sign 5", and in a file of one sign it is just "the sign".
        Warn("print", (outcome.offPage > 1
                           ? std::to_string(outcome.offPage) + " signs (the first " + firstOff + ")"
                       : file.count() > 1 ? firstOff
                                          : std::string("the sign")) +
                          " landed wholly off the page; check the margins");
    }
    // Reached only after a successful print, so a failed job does not move the position. By now
    // the job is done, hence a warning and not a failure if the position cannot be stored.
    if (request.next && !KeepNextPositions(SettingsFileOfTool(), outcome.next, error))
        Warn("print", "the sheet's next free position cannot be kept: " + error);
    if (outcome.partlyOff != 0)
        Warn("print", std::to_string(outcome.partlyOff) +
                          (outcome.partlyOff == 1 ? " sign runs" : " signs run") +
                          " off the paper, the first at " + outcome.firstPartlyOff);
    file.WarnTrailingBytes();
    // Takes in the warnings above as well as the one about trailing bytes.
    return Warned() ? kExitWarning : kExitOk;
}

}  // namespace placardo::cli
