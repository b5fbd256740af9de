#include <QPrinterInfo>
#include <iostream>
#include <string>

#include "batch/record_file.h"
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "model/palette.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "platform/program_directory.h"
#include "platform/quoted.h"
#include "print/pdf_device.h"
#include "print/print_job.h"
#include "print/printer_device.h"
#include "print/settings_file.h"

namespace placardo::cli {
namespace {

std::string KnownPrinters() {
    std::string names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names += (names.empty() ? "" : ", ") + Quoted(name.toStdString());
    return names.empty() ? "the print server knows no printer" : "printers: " + names;
}

struct Request {
    PrintOptions options;
    bool positionGiven = false;
    std::optional<Margins> margins;
};

// The options that need no file; "" when they are all right.
std::string ParseOptions(const Args& args, Request& request) {
    PrintOptions& options = request.options;
    if (args.has("position")) {
        const auto n = ParseIndex(args.get("position"));
        if (!n || *n < 1 || *n > kMaxSheetPositions)
            return "--position takes an insert position from 1 to " +
                   std::to_string(kMaxSheetPositions) +
                   " (as many as the part's sheet holds), not " + Quoted(args.get("position"));
        options.position = static_cast<int>(*n) - 1;
        request.positionGiven = true;
    }
    const std::string paper = args.get("paper", "orin");
    if (paper != "orin" && paper != "seiko")
        return "--paper takes orin (Orin Inserts) or seiko (Seiko Legal), not " + Quoted(paper);
    options.paper = paper == "seiko" ? PaperType::SeikoLegal : PaperType::OrinInserts;
    const std::string source = args.get("source", "bin");
    if (source != "bin" && source != "manual")
        return "--source takes bin (automatic paper bin) or manual (manual feed), not " +
               Quoted(source);
    options.paperBin = source == "bin";
    options.cropLines = args.has("crop");
    if (args.has("margins")) {
        const auto pair = ParsePair(args.get("margins"));
        if (!pair)
            return "--margins takes X,Y in inches, as 0.25,0.25, not " +
                   Quoted(args.get("margins"));
        request.margins = Margins{pair->x, pair->y};
    }
    return "";
}

// Where the sheets go; null after saying why, with the status in `status`.
std::unique_ptr<PageDevice> OpenDevice(const Args& args, const std::string& input, int& status) {
    if (args.has("printer")) {
        const auto printer = NamedPrinter(args.get("printer"));
        if (printer) return OpenPrinterDevice(*printer);
        status = UsageError(
            "print", "no printer named " + Quoted(args.get("printer")) + "; " + KnownPrinters());
        return nullptr;
    }
    const std::string pdf = args.get("pdf");
    std::string error;
    if (pdf == Output::kStandardOutput) {
        status = UsageError("print", "--pdf takes the name of a file");
        return nullptr;
    }
    if (Output::IsAnInput(pdf, {input}, error)) {
        status = UsageError("print", error);
        return nullptr;
    }
    return OpenPdfDevice(pdf);
}

}  // namespace

int RunPrint(const Args& args) {
    if (args.positionals().size() != 1) return UsageError("print", "one FILE is needed");
    if (args.has("pdf") == args.has("printer"))
        return UsageError("print", "give either --pdf or --printer");
    const std::string& path = args.positionals()[0];
    Request request;
    if (const std::string bad = ParseOptions(args, request); !bad.empty())
        return UsageError("print", bad);
    int status = kExitOk;
    const std::unique_ptr<PageDevice> device = OpenDevice(args, path, status);
    if (!device) return status;

    std::string error;
    const auto file = RecordReader::Open(path, error);
    if (!file) return Fail("print", error);
    const bool batch = file->count() > 1;
    if (batch && request.positionGiven)
        return UsageError(
            "print",
            Quoted(path) + " holds " + std::to_string(file->count()) +
                " signs, which fill the sheets from position 1; --position is for one sign");

    // Records are read one at a time as the sheets need them.
    const ReadSignFn read = [&](int index, Sign& sign, std::string& why) {
        if (index < 0 || static_cast<std::size_t>(index) >= file->count()) return false;
        const auto record = file->Read(static_cast<std::size_t>(index), why);
        if (!record) return false;
        sign = *record;
        for (const std::string& warning : SignWarnings(sign, FactoryPalette()))
            Warn("print", (batch ? "record " + std::to_string(index) + ": " : "") + warning);
        return true;
    };
    Sign first = EmptySign();
    if (!read(0, first, error)) return Fail("print", error);
    const int part = PartOf(first);
    if (!batch) {
        if (const std::string bad = PositionError(part, request.options.position); !bad.empty())
            return UsageError("print", bad);
    }

    const Margins margins = request.margins
                                ? *request.margins
                                : ReadMargins(ProgramFile(QStringLiteral("Placardo.ini")));
    PrintMonitor monitor;
    const int capacity = SheetCapacity(part);
    const int sheets = static_cast<int>((file->count() + static_cast<std::size_t>(capacity) - 1) /
                                        static_cast<std::size_t>(capacity));
    if (batch && sheets > 1)
        monitor.sheetDone = [sheets](int done, int signs) {
            std::cerr << "placardo-batch print: sheet " << done << " of " << sheets << " (" << signs
                      << " signs)\n";
        };
    PrintOutcome outcome;
    if (batch) {
        Sign last = EmptySign();
        // The first record is read again by the job, which would warn about it twice.
        const ReadSignFn again = [&](int index, Sign& sign, std::string& why) {
            if (index == 0) {
                sign = first;
                return true;
            }
            return read(index, sign, why);
        };
        outcome =
            PrintBatch(again, last, FactoryPalette(), request.options, margins, *device, monitor);
    } else {
        outcome = PrintSingle(first, FactoryPalette(), request.options, margins, *device, monitor);
    }
    if (!outcome.ok) return Fail("print", outcome.error);
    std::cout << outcome.signs << (outcome.signs == 1 ? " sign on " : " signs on ")
              << outcome.sheets << (outcome.sheets == 1 ? " sheet: " : " sheets: ")
              << device->Destination() << '\n';

    if (file->trailingBytes() != 0)
        Warn("print", TrailingBytesWarning(path, file->trailingBytes()));
    return Warned() ? kExitWarning : kExitOk;
}

}  // namespace placardo::cli
