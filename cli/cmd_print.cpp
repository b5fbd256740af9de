#include <QPrinterInfo>
#include <iostream>
#include <string>

#include "cli/args.h"
#include "cli/commands.h"
#include "cli/output.h"
#include "cli/print_source.h"
#include "model/palette.h"
#include "model/sign_check.h"
#include "platform/quoted.h"
#include "print/pdf_device.h"
#include "print/print_job.h"
#include "print/printer_device.h"
#include "print/sheet_plan.h"

namespace placardo::cli {
namespace {

std::string KnownPrinters() {
    std::string names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names += (names.empty() ? "" : ", ") + Quoted(name.toStdString());
    return names.empty() ? "the print server knows no printer" : "printers: " + names;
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
    return OpenPdfDevice(QString::fromStdString(pdf));
}

}  // namespace

int RunPrint(const Args& args) {
    if (args.positionals().size() != 1) return UsageError("print", "one FILE is needed");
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
    const std::unique_ptr<PageDevice> device = OpenDevice(args, path, status);
    if (!device) return status;
    PrintSource file("print", path);
    if (const int opened = file.Open(request)) return opened;

    PrintMonitor monitor;
    const std::int64_t sheets = SheetPlan(file.part(), request.options).Sheets(file.count());
    if (sheets > 1)
        monitor.sheetDone = [sheets](int done, int signs) {
            std::cerr << "placardo-batch print: sheet " << done << " of " << sheets << " (" << signs
                      << " signs)\n";
        };
    Sign last = EmptySign();
    const PrintOutcome outcome = PrintBatch(file.reader(), last, FactoryPalette(), request.options,
                                            file.margins(), *device, monitor);
    if (!file.readError().empty()) return Fail("print", file.readError());
    if (!outcome.ok) return Fail("print", outcome.error);
    std::cout << outcome.signs << (outcome.signs == 1 ? " sign on " : " signs on ")
              << outcome.sheets << (outcome.sheets == 1 ? " sheet: " : " sheets: ")
              << device->Destination() << '\n';
    file.WarnTrailingBytes();
    return Warned() ? kExitWarning : kExitOk;
}

}  // namespace placardo::cli
