#include <iostream>
#include <string>

#include "batch/record_file.h"
#include "cli/args.h"
#include "cli/commands.h"
#include "cli/record_messages.h"
#include "model/palette.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "platform/atomic_file.h"
#include "platform/program_directory.h"
#include "print/pdf_device.h"
#include "print/print_job.h"
#include "print/printer_device.h"
#include "print/settings_file.h"

namespace placardo::cli {
namespace {

constexpr const char* kUsage =
    "usage: placardo-batch print FILE (--pdf OUT.pdf | --printer NAME) [--position N] "
    "[--paper orin|seiko] [--crop] [--source bin|manual] [--margins X,Y]";

std::string KnownPrinters() {
    std::string names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names += (names.empty() ? "" : ", ") + name.toStdString();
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
            return "--position takes an insert position from 1, not '" + args.get("position") + "'";
        options.position = static_cast<int>(*n) - 1;
        request.positionGiven = true;
    }
    const std::string paper = args.get("paper", "orin");
    if (paper != "orin" && paper != "seiko")
        return "--paper takes orin (Orin Inserts) or seiko (Seiko Legal), not '" + paper + "'";
    options.paper = paper == "seiko" ? PaperType::SeikoLegal : PaperType::OrinInserts;
    const std::string source = args.get("source", "bin");
    if (source != "bin" && source != "manual")
        return "--source takes bin (automatic paper bin) or manual (manual feed), not '" + source +
               "'";
    options.paperBin = source == "bin";
    options.cropLines = args.has("crop");
    if (args.has("margins")) {
        const auto pair = ParsePair(args.get("margins"));
        if (!pair) return "--margins takes X,Y in inches, as 0.25,0.25";
        request.margins = Margins{pair->x, pair->y};
    }
    return "";
}

}  // namespace

int RunPrint(const std::vector<std::string>& words) {
    std::string error;
    const auto args = Args::Parse(
        words, {"pdf", "printer", "position", "paper", "source", "margins"}, {"crop"}, error);
    if (!args) return Fail("print", error, kExitUsage);
    if (args->positionals().size() != 1 || args->has("pdf") == args->has("printer"))
        return Fail("print", kUsage, kExitUsage);
    const std::string& path = args->positionals()[0];
    Request request;
    if (const std::string bad = ParseOptions(*args, request); !bad.empty())
        return Fail("print", bad, kExitUsage);

    std::unique_ptr<PageDevice> device;
    if (args->has("printer")) {
        const auto printer = NamedPrinter(args->get("printer"));
        if (!printer)
            return Fail("print",
                        "no printer named '" + args->get("printer") + "'; " + KnownPrinters(),
                        kExitUsage);
        device = OpenPrinterDevice(*printer);
    } else {
        if (IsSameFile(args->get("pdf"), path))
            return Fail("print", "the PDF would replace the file it prints: '" + path + "'",
                        kExitUsage);
        device = OpenPdfDevice(QString::fromStdString(args->get("pdf")));
    }

    const auto file = ReadRecordFile(path, error);
    if (!file) return Fail("print", error);
    const bool batch = file->records.size() > 1;
    if (batch && request.positionGiven)
        return Fail("print",
                    "'" + path + "' holds " + std::to_string(file->records.size()) +
                        " signs, which fill the sheets from position 1; --position is for one sign",
                    kExitUsage);
    const int part = PartOf(file->records.front());
    if (!batch) {
        if (const std::string bad = PositionError(part, request.options.position); !bad.empty())
            return Fail("print", bad, kExitUsage);
    }
    bool damaged = file->trailingBytes != 0;
    for (std::size_t i = 0; i < file->records.size(); ++i)
        for (const std::string& warning : SignWarnings(file->records[i], FactoryPalette())) {
            std::cerr << "placardo-batch print: warning: record " << i << ": " << warning << '\n';
            damaged = true;
        }

    const Margins margins = request.margins
                                ? *request.margins
                                : ReadMargins(ProgramFile(QStringLiteral("Placardo.ini")));
    PrintMonitor monitor;
    const int sheets =
        (static_cast<int>(file->records.size()) + SheetCapacity(part) - 1) / SheetCapacity(part);
    if (batch && sheets > 1)
        monitor.sheetDone = [sheets](int done, int signs) {
            std::cerr << "placardo-batch print: sheet " << done << " of " << sheets << " (" << signs
                      << " signs)\n";
        };
    PrintOutcome outcome;
    if (batch) {
        Sign last = EmptySign();
        const auto read = [&file](int index, Sign& sign) {
            if (index < 0 || static_cast<std::size_t>(index) >= file->records.size()) return false;
            sign = file->records[static_cast<std::size_t>(index)];
            return true;
        };
        outcome =
            PrintBatch(read, last, FactoryPalette(), request.options, margins, *device, monitor);
    } else {
        outcome = PrintSingle(file->records.front(), FactoryPalette(), request.options, margins,
                              *device, monitor);
    }
    if (!outcome.ok) return Fail("print", outcome.error);
    std::cout << outcome.signs << (outcome.signs == 1 ? " sign on " : " signs on ")
              << outcome.sheets << (outcome.sheets == 1 ? " sheet: " : " sheets: ")
              << device->Destination() << '\n';

    if (file->trailingBytes != 0)
        Fail("print", "warning: " + TrailingBytes(path, file->trailingBytes));
    return damaged ? kExitWarning : kExitOk;
}

}  // namespace placardo::cli
