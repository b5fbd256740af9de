/*
 * Runs single, batch and preview jobs through one loop, PrintSheets. For each item the plan names
 * a record and then a slot; the record is read if it changed, and Job draws it on the device while
 * tallying the outcome. The device is begun after the first sign has been read and, for a job from
 * sheet 0, its position checked, so an empty batch or a bad position opens no document.
 */
#include "print/print_job.h"

#include <cstdint>

#include "model/device_units.h"
#include "model/parts.h"
#include "model/sign_check.h"
#include "print/print_render.h"
#include "print/sheet_plan.h"
#include "symbols/symbol_context.h"

namespace placardo {
namespace {

// Begin must come before PrintSign, since it takes the resolution from the surface. After that a
// job ends in Finish, in Failed, or in a PrintSign that returns false.
class Job {
public:
    Job(PageDevice& device, const Palette& palette, const PrintOptions& options,
        const Margins& margins, const PrintMonitor& monitor)
        : device_(device),
          palette_(palette),
          options_(options),
          margins_(margins),
          monitor_(monitor) {}

    // The first sheet, laid out for `part`.
    bool Begin(int part) {
        part_ = part;
        if (!device_.Begin(PageSetupFor(part_, options_), outcome_.error)) return false;
        int dpiX = device_.surface().DpiX();
        int dpiY = device_.surface().DpiY();
        // A surface that reports 0 dots across gets the fallback resolution both ways, as
        // OffThePage divides by it.
        if (dpiX == 0) dpiX = dpiY = kFallbackDpi;
        fprintresX_ = static_cast<float>(dpiX);
        fprintresY_ = static_cast<float>(dpiY);
        return true;
    }

    // One sign at a slot of the sheet; false when the user has abandoned the job.
    bool PrintSign(const Sign& sign, int position, SignIndex record) {
        // The margins are taken off the slot: a slot at 0.5 in with an xGap of 0.25 is drawn from
        // 0.25 in, column 75 at 300 dpi.
        const SheetPoint slot = SlotOrigin(part_, position, options_.paper);
        const PrintView view{
            sign,
            palette_,
            {part_, slot.x - margins_.xGap, slot.y - margins_.yGap, fprintresX_, fprintresY_}};
        Surface& dc = device_.surface();
        // The count is compared before it is raised, so the record is noted for the first such
        // sign and later ones just add to the count.
        if (OffThePage(dc, view.at) && outcome_.offPage++ == 0) outcome_.firstOffPage = record;
        if (std::string off = OffThePaper(part_, position, options_);
            !off.empty() && outcome_.partlyOff++ == 0)
            outcome_.firstPartlyOff = std::move(off);
        if (options_.mirror) {
            // The columns the insert's background fills.
            const float left = view.at.ox * fprintresX_;
            dc.SetMirror(std::pair{TruncToDevice(left),
                                   TruncToDevice(left + PartWidth(part_) * fprintresX_)});
        }
        PrintInsert(dc, view, options_.cropLines, symbols_);
        // The mirror range belongs to this slot, so it is cleared before another sign is drawn.
        if (options_.mirror) dc.SetMirror(std::nullopt);
        // Later signs of the same part overwrite this, leaving the position after the last one.
        // With a capacity of 6, position 2 leaves 3 and position 5 leaves 0.
        outcome_.next[static_cast<std::size_t>(part_)] =
            position + 1 < SheetCapacity(part_) ? position + 1 : 0;
        ++outcome_.signs;
        // Asked after the sign is drawn and counted, the last one included, so abandoning even
        // there delivers nothing.
        if (monitor_.keepGoing && !monitor_.keepGoing()) {
            device_.Abort();
            outcome_.cancelled = true;
            return false;
        }
        return true;
    }

    // The next sheet, laid out for `part`: its page turned or sized for it as the part's are.
    bool NewPage(int part) {
        part_ = part;
        return device_.NewPage(PageSetupFor(part_, options_), outcome_.error);
    }

    void SheetDone() {
        ++outcome_.sheets;
        if (monitor_.sheetDone) monitor_.sheetDone(outcome_.sheets, outcome_.signs);
    }

    PrintOutcome Finish() {
        outcome_.ok = device_.End(outcome_.error);
        return outcome_;
    }

    // ok is still false here; the reason must already be in the outcome, put there by the caller
    // or by NewPage.
    PrintOutcome Failed() {
        device_.Abort();
        return outcome_;
    }

    PrintOutcome& outcome() { return outcome_; }

private:
    // Nothing of the insert reaches the paper.
    bool OffThePage(const Surface& dc, const PrintPlacement& at) const {
        // The printable area in inches: 2550 dots at 300 dpi are 8.5 in. An insert that merely
        // touches an edge from outside, such as one starting at 8.5, counts as off.
        const float width = static_cast<float>(dc.HorzRes()) / fprintresX_;
        const float height = static_cast<float>(dc.VertRes()) / fprintresY_;
        return at.ox >= width || at.oy >= height || at.ox + PartWidth(part_) <= 0.0f ||
               at.oy + PartHeight(part_) <= 0.0f;
    }

    // The device, palette and monitor are held by reference and must outlive the job; options and
    // margins are copies.
    PageDevice& device_;
    const Palette& palette_;
    const PrintOptions options_;
    const Margins margins_;
    const PrintMonitor& monitor_;
    int part_ = 0;
    float fprintresX_ = kFallbackDpi;
    float fprintresY_ = kFallbackDpi;
    PrintOutcome outcome_;
    SymbolContext symbols_;  // the job's own; the batch's few pictograms are cut once
};

// Signs are counted from 1, as the editor shows them.
std::string UnreadSign(SignIndex index, const std::string& why) {
    return "sign " + std::to_string(index + 1) +
           " of the batch cannot be read, so nothing was printed: " + why;
}

}  // namespace

// Takes the position from 0 but words it from 1: with a capacity of 6, position 6 is reported as
// "Position 7".
std::string PositionError(int part, long long position) {
    const int capacity = SheetCapacity(part);
    if (position >= 0 && position < capacity) return "";
    return "Position " + std::to_string(position + 1) + " is not on a sheet of " + partname[part] +
           ", which has " +
           (capacity == 1 ? std::string("only position 1.")
                          : "positions 1 to " + std::to_string(capacity) + ".");
}

namespace {

// A negative record returns false and leaves the error empty, which PrintSheets takes as the end
// of the signs and not as a failure.
bool ReadRecord(const ReadSignFn& read, SignIndex record, Sign& sign, std::string& error) {
    return record >= 0 && read(record, sign, error);
}

// Sheets from `start` (sheet number `sheet`) on, at most `sheets` of them, each filled as the plan
// says until the list or the batch ends, each laid out for the part of its signs.
PrintOutcome PrintSheets(const ReadSignFn& read, SignIndex count, Sign& lpSign,
                         const Palette& palette, const PrintOptions& options,
                         const Margins& margins, PageDevice& device, const PrintMonitor& monitor,
                         const SheetStart& start, std::int64_t firstSheet, std::int64_t sheets) {
    SheetPlan plan(options, count);
    SignIndex record = plan.RecordOf(start.item);
    Sign next = EmptySign();
    std::string readError;
    if (!ReadRecord(read, record, next, readError)) {
        PrintOutcome nothing;
        nothing.ok = readError.empty();
        if (!nothing.ok) nothing.error = UnreadSign(record, readError);
        return nothing;
    }
    // Records are read into next and copied over after success, so a failed read leaves lpSign at
    // the last good sign.
    lpSign = next;
    Job job(device, palette, options, margins, monitor);
    if (firstSheet == 0) {
        if (const std::string error = PositionError(PartOf(lpSign), options.position);
            !error.empty()) {
            job.outcome().error = error;
            return job.outcome();
        }
    } else {
        // A later sheet starts from the given item, and options.position is not checked for it.
        plan.StartAt(start, firstSheet);
    }
    // -1 means no page is open yet, which makes the first slot call Begin instead of NewPage.
    std::int64_t sheet = -1;
    for (std::int64_t item = start.item;; ++item) {
        const SignIndex wanted = plan.RecordOf(item);
        // An item that repeats the record before it, such as a further copy, prints from the sign
        // already held.
        if (wanted != record) {
            if (!ReadRecord(read, wanted, next, readError)) {
                if (readError.empty()) break;
                // The pages made so far are not the batch: none of them goes out.
                job.outcome().error = UnreadSign(wanted, readError);
                return job.Failed();
            }
            lpSign = next;
            record = wanted;
        }
        const SheetSlot slot = plan.Next(PartOf(lpSign));
        // Tested before a page is opened, so no blank sheet follows the last one wanted. The
        // whole-job callers pass INT64_MAX sheets, which fits in the sum because their firstSheet
        // is 0.
        if (slot.sheet >= firstSheet + sheets) break;
        if (sheet < 0) {
            if (!job.Begin(slot.part)) return job.outcome();
        } else if (slot.sheet != sheet) {
            job.SheetDone();
            if (!job.NewPage(slot.part)) return job.Failed();
        }
        sheet = slot.sheet;
        if (!job.PrintSign(lpSign, slot.position, record)) return job.outcome();
    }
    // Inside the loop a sheet is counted when the next one starts; the last has no successor and
    // is counted here, before the document is handed over.
    job.SheetDone();
    return job.Finish();
}

}  // namespace

PrintOutcome PrintSingle(const Sign& sign, const Palette& palette, const PrintOptions& options,
                         const Margins& margins, PageDevice& device, const PrintMonitor& monitor) {
    // The loop overwrites the sign it is given, so it gets a local one and the caller's stays
    // unchanged.
    Sign last = EmptySign();
    return PrintSheets(OneSign(sign), 1, last, palette, options, margins, device, monitor, {}, 0,
                       INT64_MAX);
}

PrintOutcome PrintBatch(const ReadSignFn& read, SignIndex count, Sign& lpSign,
                        const Palette& palette, const PrintOptions& options, const Margins& margins,
                        PageDevice& device, const PrintMonitor& monitor) {
    return PrintSheets(read, count, lpSign, palette, options, margins, device, monitor, {}, 0,
                       INT64_MAX);
}

PrintOutcome PrintSheet(const ReadSignFn& read, SignIndex count, const Palette& palette,
                        const PrintOptions& options, const Margins& margins,
                        const SheetStart& start, std::int64_t sheet, PageDevice& device) {
    Sign last = EmptySign();
    // One sheet from number `sheet`: for sheet 2 the loop stops at the first slot on sheet 3. The
    // empty monitor means it cannot be cancelled.
    return PrintSheets(read, count, last, palette, options, margins, device, {}, start, sheet, 1);
}

ReadSignFn OneSign(const Sign& sign) {
    return [&sign](SignIndex index, Sign& out, std::string&) {
        // Returning false without a reason marks the end of the batch, so the job finishes
        // normally after its copies.
        if (index != 0) return false;
        out = sign;
        return true;
    };
}

}  // namespace placardo
