/*
 * Leads the user from a request to print through the questions, the optional preview and the job
 * itself. The answers gather in one PrintOptions that each step passes on, so the preview and the
 * job work from the same values. Jobs reach the printer through RunOnDefaultDevice, which opens
 * the device, shows the progress dialog and reports failures. Jobs of signs are first checked for
 * prints off the paper and afterwards store where they ended, while the test sheet does neither. A
 * cancel in the position or paper dialog ends the flow before a device is opened.
 */
#include "print/dialogs/print_flow.h"

#include "model/sign_check.h"
#include "platform/message_box.h"
#include "print/dialogs/batch_options_dialog.h"
#include "print/dialogs/paper_dialogs.h"
#include "print/dialogs/preview_dialog.h"
#include "print/dialogs/printing_dialog.h"
#include "print/next_position.h"
#include "print/printer_device.h"
#include "print/settings_file.h"
#include "print/sheet_plan.h"
#include "print/sheet_preview.h"
#include "print/test_sheet.h"
#include "translations/ui_language.h"

namespace placardo {
namespace {

void NotPrinted(const PrintHost& host, const std::string& error) {
    host.boxes.Show(host.owner, {Translated("Placardo", "The signs were not printed: ") + error,
                                 Translated("Placardo", "System Error"), BoxIcon::Stop});
}

// Runs job on the default device under the "Printing..." dialog and tells the user what became
// of it: nothing when all went to the printer or the user cancelled. The outcome is the job's.
template <typename Job>
PrintOutcome RunOnDefaultDevice(const PrintHost& host, Job job) {
    std::string error;
    DefaultDevice opened = OpenDefaultPageDevice(error);
    if (!opened.device) {
        host.boxes.Show(host.owner, {error, Translated("Placardo", "System Error"), BoxIcon::Stop});
        return {};
    }
    PrintOutcome outcome;
    {
        // The block ends the progress dialog before a message is shown: it is application modal
        // and would keep input from the message box. It is declared before the monitor because the
        // monitor's function refers to it.
        PrintingDialog printing(host.owner);
        PrintMonitor monitor;
        monitor.keepGoing = [&printing] { return printing.KeepGoing(); };
        // The margins are read as the job starts, so a correction saved since the last job counts.
        outcome = job(*opened.device, ReadMargins(host.settingsFile), monitor);
    }
    // Tested before ok, so that a job the user stopped is not reported as a failure.
    if (outcome.cancelled) return outcome;
    if (!outcome.ok) {
        NotPrinted(host, outcome.error);
        return outcome;
    }
    if (opened.pdfInstead)
        host.boxes.Show(
            host.owner,
            {Translated("Placardo",
                        "There is no printer, so the signs were printed into the PDF file\n") +
                 opened.device->Destination(),
             Translated("Placardo", "Placardo Print"), BoxIcon::Information});
    return outcome;
}

// A job of signs that went out leaves the sheets' next free positions for the next job.
void KeepWhereItEnded(const PrintHost& host, const PrintOutcome& outcome) {
    // A cancelled or failed job leaves the stored positions alone. If storing them fails, the
    // signs are already printed, so the user gets a notice and the outcome stays as it is.
    std::string error;
    if (outcome.ok && !KeepNextPositions(host.settingsFile, outcome.next, error))
        host.boxes.Show(
            host.owner,
            {Translated("Placardo", "The next free position of the sheet cannot be kept: ") + error,
             Translated("Placardo", "Placardo Print"), BoxIcon::Exclamation});
}

// Before a job that would put inserts partly off the paper, the user is asked; false when they
// would rather not print it.
bool AcceptOffPaper(const PrintHost& host, const ReadSignFn& read, SignIndex count,
                    const PrintOptions& options) {
    // The options alone answer this, so a batch is not read when no position can run off.
    // Otherwise the sheets are planned to count the signs that really land on such a position, and
    // a count of 0 goes ahead without a question.
    if (!SomePositionOffThePaper(options)) return true;
    std::string error;
    const auto starts = SheetStarts(options, count, read, error);
    if (!starts) return true;  // the job itself says why it cannot read the batch
    const OffPaper off = PrintsOffThePaper(*starts, SheetPlan(options, count).Items(), options);
    if (off.prints == 0) return true;
    // The count also chooses between the singular and the plural text, which takes an int.
    const int prints = static_cast<int>(off.prints);
    return host.boxes.Show(
               host.owner,
               {WithArg(Translated("Placardo",
                                   "%n signs would run off the paper, the first at %1.\n\n"
                                   "Print anyway?",
                                   "%n sign would run off the paper, the first at %1.\n\n"
                                   "Print anyway?",
                                   prints),
                        off.first),
                Translated("Placardo", "Placardo Print"), BoxIcon::Exclamation,
                BoxButtons::YesNo}) == BoxAnswer::Yes;
}

// The position and paper dialogs of a single sign; false when either was cancelled.
bool AskSingleSign(const PrintHost& host, Sign& sign, PrintOptions& options) {
    // The part decides which position question is asked and which stored position is offered as
    // the next free one.
    const int part = PartOf(sign);
    const auto position = AskInsertPosition(host.dialogs, host.boxes, host.owner, part,
                                            NextPosition(host.settingsFile, part));
    if (!position) return false;
    options.position = *position;
    // cropLines is passed by reference into the caller's sign, so the crop choice stays there even
    // when the job is later declined, cancelled or fails.
    return RunPaperDialog(host.dialogs, host.owner, sign.cropLines, options) != 0;
}

void PrintSingleJob(const PrintHost& host, const Sign& sign, const PrintOptions& options) {
    // Asked before the device is opened, so a refusal leaves no printer job or PDF file begun.
    if (!AcceptOffPaper(host, OneSign(sign), 1, options)) return;
    KeepWhereItEnded(host, RunOnDefaultDevice(host, [&](PageDevice& device, const Margins& margins,
                                                        const PrintMonitor& monitor) {
                         return PrintSingle(sign, host.palette, options, margins, device, monitor);
                     }));
}

// The preview of the job; 1 when the user chose to print it from there.
int Preview(const PrintHost& host, const ReadSignFn& read, SignIndex count,
            const PrintOptions& options) {
    // Uses the margins of the settings file as the job does, so the picture shows the signs where
    // they would print.
    const auto preview =
        SheetPreview::Of(read, count, host.palette, options, ReadMargins(host.settingsFile));
    // With no preview to show, the answer is the same 0 that Close gives, and the single sign's
    // caller then prints nothing.
    if (!preview) return 0;
    return RunPreviewDialog(host.dialogs, host.boxes, host.owner, *preview);
}

}  // namespace

void PrintSingleSign(const PrintHost& host, Sign& sign) {
    PrintOptions options;
    if (AskSingleSign(host, sign, options)) PrintSingleJob(host, sign, options);
}

void PreviewSingleSign(const PrintHost& host, Sign& sign) {
    PrintOptions options;
    if (!AskSingleSign(host, sign, options)) return;
    // The questions are not asked again: the job gets the options the preview was drawn with. The
    // off-paper question still comes, as part of PrintSingleJob.
    if (Preview(host, OneSign(sign), 1, options)) PrintSingleJob(host, sign, options);
}

void PrintTestSheetOf(const PrintHost& host, int part, bool isInch) {
    // The outcome is dropped on purpose of the flow: a test sheet uses up no insert positions, so
    // the stored next free ones must not move.
    RunOnDefaultDevice(host, [&](PageDevice& device, const Margins& margins, const PrintMonitor&) {
        return PrintTestSheet(part, PrintOptions{}, margins, isInch, device);
    });
}

void PrintBatchSigns(const PrintHost& host, const ReadSignFn& read, SignIndex count) {
    Sign first = EmptySign();
    std::string error;
    // The first record is read ahead because its part selects the position dialog. A false result
    // with an empty error means there is nothing to print, and the flow ends silently; with a text
    // it is a failure the user is told about.
    if (!read(0, first, error)) {
        if (!error.empty()) NotPrinted(host, error);
        return;
    }
    // This copy takes the crop choice from the paper dialog and carries it into PrintBatch.
    Sign lpSign = first;
    const int part = PartOf(first);
    const auto position = AskInsertPosition(host.dialogs, host.boxes, host.owner, part,
                                            NextPosition(host.settingsFile, part));
    if (!position) return;
    PrintOptions options;
    options.position = *position;
    if (!RunPaperDialog(host.dialogs, host.owner, lpSign.cropLines, options)) return;
    // Captures by reference, which holds because the function is used only while this call is
    // running. It gets the dialog's current answers as an argument, so a preview can be drawn
    // before they are accepted.
    const PreviewFn preview = [&](const PrintOptions& answered) {
        return Preview(host, read, count, answered);
    };
    if (!RunBatchOptionsDialog(host.dialogs, host.boxes, host.owner, count, options, preview))
        return;
    // Has to follow the options dialog: which signs are printed, and how many copies of each,
    // decides which positions are filled.
    if (!AcceptOffPaper(host, read, count, options)) return;
    KeepWhereItEnded(host, RunOnDefaultDevice(host, [&](PageDevice& device, const Margins& margins,
                                                        const PrintMonitor& monitor) {
                         return PrintBatch(read, count, lpSign, host.palette, options, margins,
                                           device, monitor);
                     }));
}

}  // namespace placardo
