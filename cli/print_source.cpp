/*
 * Turns the options of a print or preview job into a PrintRequest, opens the device the pages go
 * to and reads the signs to be printed. ParseJobOptions and ParsePaperOptions judge what the words
 * alone can tell and return a message, "" when all is well. PrintSource::Open then checks the
 * request against the file itself, and sets up reader_, the part and the margins for the job. It
 * must come after parsing, since it uses the parsed sign list and position.
 */
#include "cli/print_source.h"

#include <QPrinterInfo>
#include <climits>

#include "cli/commands.h"
#include "cli/output.h"
#include "model/palette.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "platform/program_directory.h"
#include "platform/quoted.h"
#include "print/next_position.h"
#include "print/pdf_device.h"
#include "print/printer_device.h"
#include "print/settings_file.h"

namespace placardo::cli {
namespace {

// A position from 1 as the option gives it, 0-based; "" when it is a whole number. Whether the
// part's sheet has it is known only once the file is read (PositionError).
std::string ParsePosition(const Args& args, const char* name, int& position) {
    // The bound is tested before the cast to int, where a larger number would not fit. "7" becomes
    // position 6.
    const auto n = ParseIndex(args.get(name));
    if (!n || *n > INT_MAX)
        return std::string("--") + name + " takes an insert position, a whole number from 1, not " +
               Quoted(args.get(name));
    position = static_cast<int>(*n) - 1;
    return "";
}

// Ends the message about an unknown printer, so that the user can pick a name from it; an empty
// list gets wording of its own.
std::string KnownPrinters() {
    std::string names;
    for (const QString& name : QPrinterInfo::availablePrinterNames())
        names += (names.empty() ? "" : ", ") + Quoted(name.toStdString());
    return names.empty() ? "the print server knows no printer" : "printers: " + names;
}

}  // namespace

// A null result means that the message is printed and status holds the exit code. On success
// status is left as it was, so callers must test the pointer.
std::unique_ptr<PageDevice> OpenPageDevice(const char* command, const Args& args,
                                           const std::string& input, int& status) {
    std::string error;
    // With a printer there is no output file, and "-" makes IsAnInput test only whether standard
    // output was redirected into the input.
    const std::string pdf = args.has("printer") ? Output::kStandardOutput : args.get("pdf");
    if (!input.empty() && Output::IsAnInput(pdf, {input}, error)) {
        status = UsageError(command, error);
        return nullptr;
    }
    if (args.has("printer")) {
        const auto printer = NamedPrinter(args.get("printer"));
        if (printer) return OpenPrinterDevice(*printer);
        // Asked only after the name was not found, to tell two cases apart: a print server in
        // trouble is a failed job, status 1, while a working one that lacks the printer means a
        // wrong command line, status 2.
        if (const std::string problem = PrintServerProblem(); !problem.empty()) {
            status = Fail(command, problem);
            return nullptr;
        }
        status = UsageError(
            command, "no printer named " + Quoted(args.get("printer")) + "; " + KnownPrinters());
        return nullptr;
    }
    if (pdf == Output::kStandardOutput) {
        status = UsageError(command, "--pdf takes the name of a file");
        return nullptr;
    }
    return OpenPdfDevice(pdf);
}

// On an error the request may be half filled, so it is of use only when "" comes back.
std::string ParseJobOptions(const Args& args, PrintRequest& request) {
    PrintOptions& options = request.options;
    request.positionGiven = args.has("position");
    request.startGiven = args.has("start");
    if (request.positionGiven && request.startGiven)
        return "--position and --start both give the first sign's position; give one";
    // At most one of the two is present by now, and both set the same 0-based position. The word
    // next leaves it unset until Open knows the part.
    for (const char* name : {"position", "start"}) {
        if (!args.has(name)) continue;
        request.next = args.get(name) == "next";
        if (request.next) continue;
        if (std::string bad = ParsePosition(args, name, options.position); !bad.empty()) return bad;
    }
    if (args.has("signs")) {
        std::string error;
        const auto signs = SignList::Parse(args.get("signs"), error);
        if (!signs) return "--signs: " + error;
        options.signs = *signs;
    }
    if (args.has("copies")) {
        const auto n = ParseIndex(args.get("copies"));
        if (!n || *n < 1 || *n > kMaxCopies)
            return "--copies takes a number from 1 to " + std::to_string(kMaxCopies) + ", not " +
                   Quoted(args.get("copies"));
        options.copies = static_cast<int>(*n);
    }
    options.collate = args.has("collate");
    options.mirror = args.has("mirror");
    options.cropLines = args.has("crop");
    // The paper options are parsed separately because test-sheet lists them without the sign
    // options.
    return ParsePaperOptions(args, request);
}

std::string ParsePaperOptions(const Args& args, PrintRequest& request) {
    const std::string paper = args.get("paper", "orin");
    if (paper != "orin" && paper != "seiko")
        return "--paper takes orin (Orin Inserts) or seiko (Seiko Legal), not " + Quoted(paper);
    request.options.paper = paper == "seiko" ? PaperType::SeikoLegal : PaperType::OrinInserts;
    // Without the option request.margins stays empty, which tells MarginsOf to read the settings
    // file. The message prints the limit as a whole number, so a fraction in kMaxMargin would be
    // cut off there.
    if (args.has("margins")) {
        const auto pair = ParsePair(args.get("margins"));
        if (!pair || !IsMargin(pair->x) || !IsMargin(pair->y))
            return "--margins takes X,Y in inches, each less than " +
                   std::to_string(static_cast<int>(kMaxMargin)) +
                   " either way, as 0.25,0.25, not " + Quoted(args.get("margins"));
        request.margins = Margins{pair->x, pair->y};
    }
    return "";
}

int PrintSource::Open(PrintRequest& request) {
    std::string error;
    auto opened = RecordReader::Open(path_, error);
    if (!opened) return Fail(command_, error);
    file_.emplace(std::move(*opened));
    // What counts is the number of signs, not the file's name: a batch of one sign may still take
    // --position.
    const bool batch = file_->count() > 1;
    if (batch && request.positionGiven)
        return UsageError(command_, Quoted(path_) + " holds " + std::to_string(file_->count()) +
                                        " signs, which fill the sheets from --start; --position "
                                        "is for one sign");
    if (IsTemplateName(path_) && request.startGiven)
        return UsageError(command_,
                          "a template's sign goes where --position says; --start is "
                          "for a batch");
    if (const std::string bad = request.options.signs.CheckAgainst(count()); !bad.empty())
        return UsageError(command_, "--signs: " + bad + " (" + Quoted(path_) + ")");

    // The lambda keeps this, so the PrintSource must outlive reader_ and stay where it is in
    // memory. False means either the end of the signs or a failed read; readError_ tells which,
    // and once it is set no further record is read.
    reader_ = [this, batch](SignIndex index, Sign& sign, std::string& why) {
        if (index < 0 || index >= count() || !readError_.empty()) return false;
        const auto record = file_->Read(index, why);
        if (!record) {
            readError_ = why;
            return false;
        }
        sign = *record;
        // The sheets of a preview read their batch's first record again.
        if (index <= warnedUpTo_) return true;
        // Keeps the highest index already checked, so copies and second passes do not repeat a
        // warning. Reading signs 0, 1, 2 and then 0 again warns about each once.
        warnedUpTo_ = index;
        for (const std::string& warning : SignWarnings(sign, FactoryPalette()))
            Warn(command_, (batch ? "sign " + std::to_string(index + 1) + ": " : "") + warning);
        return true;
    };
    Sign first = EmptySign();
    // The first sign wanted, not the first in the file: with --signs 3 it is index 2. Its part
    // sets the sheet layout for the whole job.
    if (!reader_(request.options.signs.Nth(0), first, error)) return Fail(command_, error);
    part_ = PartOf(first);
    // The next free position is looked up per part, so this has to follow the first read, and
    // precede the check that the sheet has such a position.
    if (request.next) request.options.position = NextPosition(SettingsFileOfTool(), part_);
    if (const std::string bad = PositionError(part_, request.options.position); !bad.empty())
        return UsageError(command_, bad);
    margins_ = MarginsOf(request);
    return kExitOk;
}

// Margins and the next position both come from this one path.
QString SettingsFileOfTool() { return ProgramFile(QStringLiteral("Placardo.ini")); }

// Margins on the command line replace both stored values, and the file is then not read for them.
Margins MarginsOf(const PrintRequest& request) {
    return request.margins ? *request.margins : ReadMargins(SettingsFileOfTool());
}

// Needs a successful Open first, as file_ is empty until then. The warning makes an otherwise
// successful command exit with 3.
void PrintSource::WarnTrailingBytes() const {
    if (file_->trailingBytes() != 0)
        Warn(command_, TrailingBytesWarning(path_, file_->trailingBytes()));
}

}  // namespace placardo::cli
