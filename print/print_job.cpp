#include "print/print_job.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "model/parts.h"
#include "model/sign_check.h"
#include "print/print_render.h"
#include "print/sheet_plan.h"
#include "symbols/symbol_context.h"

namespace placardo {
namespace {

class Job {
public:
    Job(PageDevice& device, const Palette& palette, const PrintOptions& options,
        const Margins& margins, const PrintMonitor& monitor, int part)
        : device_(device),
          palette_(palette),
          options_(options),
          margins_(margins),
          monitor_(monitor),
          part_(part) {}

    bool Begin() {
        if (!device_.Begin(PageSetupFor(part_, options_), outcome_.error)) return false;
        int dpiX = device_.surface().DpiX();
        int dpiY = device_.surface().DpiY();
        if (dpiX == 0) dpiX = dpiY = kFallbackDpi;
        fprintresX_ = static_cast<float>(dpiX);
        fprintresY_ = static_cast<float>(dpiY);
        return true;
    }

    // One sign at a slot of the sheet; false when the user has abandoned the job.
    bool PrintSign(const Sign& sign, int position, std::int64_t record) {
        const SheetPoint slot = SlotOrigin(part_, position, options_.paper);
        const PrintView view{
            sign,
            palette_,
            {part_, slot.x - margins_.xGap, slot.y - margins_.yGap, fprintresX_, fprintresY_}};
        Surface& dc = device_.surface();
        if (OffThePage(dc, view.at) && outcome_.offPage++ == 0)
            outcome_.firstOffPage = static_cast<int>(std::min<std::int64_t>(record, INT_MAX));
        PrintInsert(dc, view, options_.cropLines, symbols_);
        ++outcome_.signs;
        if (monitor_.keepGoing && !monitor_.keepGoing()) {
            device_.Abort();
            outcome_.cancelled = true;
            return false;
        }
        return true;
    }

    bool NewPage() { return device_.NewPage(outcome_.error); }

    void SheetDone() {
        ++outcome_.sheets;
        if (monitor_.sheetDone) monitor_.sheetDone(outcome_.sheets, outcome_.signs);
    }

    PrintOutcome Finish() {
        outcome_.ok = device_.End(outcome_.error);
        return outcome_;
    }

    PrintOutcome Failed() {
        device_.Abort();
        return outcome_;
    }

    PrintOutcome& outcome() { return outcome_; }

private:
    // Nothing of the insert reaches the paper.
    bool OffThePage(const Surface& dc, const PrintPlacement& at) const {
        const float width = static_cast<float>(dc.HorzRes()) / fprintresX_;
        const float height = static_cast<float>(dc.VertRes()) / fprintresY_;
        return at.ox >= width || at.oy >= height || at.ox + PartWidth(part_) <= 0.0f ||
               at.oy + PartHeight(part_) <= 0.0f;
    }

    PageDevice& device_;
    const Palette& palette_;
    const PrintOptions options_;
    const Margins margins_;
    const PrintMonitor& monitor_;
    const int part_;
    float fprintresX_ = kFallbackDpi;
    float fprintresY_ = kFallbackDpi;
    PrintOutcome outcome_;
    SymbolContext symbols_;  // the job's own; the batch's few pictograms are cut once
};

// Signs are counted from 1, as the editor shows them.
std::string UnreadSign(std::int64_t index, const std::string& why) {
    return "sign " + std::to_string(index + 1) +
           " of the batch cannot be read, so nothing was printed: " + why;
}

}  // namespace

std::string PositionError(int part, long long position) {
    const int capacity = SheetCapacity(part);
    if (position >= 0 && position < capacity) return "";
    return "Position " + std::to_string(position + 1) + " is not on a sheet of " + PartCode(part) +
           ", which has " +
           (capacity == 1 ? std::string("only position 1.")
                          : "positions 1 to " + std::to_string(capacity) + ".");
}

namespace {

bool ReadRecord(const ReadSignFn& read, std::int64_t record, Sign& sign, std::string& error) {
    if (record < 0 || record > INT_MAX || !read(static_cast<int>(record), sign, error))
        return false;
    error = MissingPart(sign);
    return error.empty();
}

// Sheets firstSheet on, at most `sheets` of them, each filled as the plan says until the list or
// the batch ends; the layout and page are those of the first sign's part.
PrintOutcome PrintSheets(const ReadSignFn& read, Sign& lpSign, const Palette& palette,
                         const PrintOptions& options, const Margins& margins, PageDevice& device,
                         const PrintMonitor& monitor, std::int64_t firstSheet,
                         std::int64_t sheets) {
    std::int64_t record = options.signs.Nth(0);
    Sign next = EmptySign();
    std::string readError;
    if (!ReadRecord(read, record, next, readError)) {
        PrintOutcome nothing;
        nothing.ok = readError.empty();
        if (!nothing.ok) nothing.error = UnreadSign(record, readError);
        return nothing;
    }
    lpSign = next;
    const int part = PartOf(lpSign);
    Job job(device, palette, options, margins, monitor, part);
    if (const std::string error = PositionError(part, options.position); !error.empty()) {
        job.outcome().error = error;
        return job.outcome();
    }
    const SheetPlan plan(part, options);
    if (!job.Begin()) return job.outcome();
    std::int64_t sheet = firstSheet;
    for (std::int64_t item = plan.FirstItemOf(firstSheet);; ++item) {
        const SheetSlot slot = plan.At(item);
        if (slot.sheet >= firstSheet + sheets) break;
        if (slot.record != record) {
            if (!ReadRecord(read, slot.record, next, readError)) {
                if (readError.empty()) break;
                // The pages made so far are not the batch: none of them goes out.
                job.outcome().error = UnreadSign(slot.record, readError);
                return job.Failed();
            }
            lpSign = next;
            record = slot.record;
        }
        if (slot.sheet != sheet) {
            job.SheetDone();
            if (!job.NewPage()) return job.Failed();
            sheet = slot.sheet;
        }
        if (!job.PrintSign(lpSign, slot.position, slot.record)) return job.outcome();
    }
    job.SheetDone();
    return job.Finish();
}

}  // namespace

PrintOutcome PrintSingle(const Sign& sign, const Palette& palette, const PrintOptions& options,
                         const Margins& margins, PageDevice& device, const PrintMonitor& monitor) {
    Sign last = EmptySign();
    return PrintSheets(OneSign(sign), last, palette, options, margins, device, monitor, 0,
                       INT64_MAX);
}

PrintOutcome PrintBatch(const ReadSignFn& read, Sign& lpSign, const Palette& palette,
                        const PrintOptions& options, const Margins& margins, PageDevice& device,
                        const PrintMonitor& monitor) {
    return PrintSheets(read, lpSign, palette, options, margins, device, monitor, 0, INT64_MAX);
}

PrintOutcome PrintSheet(const ReadSignFn& read, const Palette& palette, const PrintOptions& options,
                        const Margins& margins, std::int64_t sheet, PageDevice& device) {
    Sign last = EmptySign();
    return PrintSheets(read, last, palette, options, margins, device, {}, sheet, 1);
}

ReadSignFn OneSign(const Sign& sign) {
    return [&sign](int index, Sign& out, std::string&) {
        if (index != 0) return false;
        out = sign;
        return true;
    };
}

}  // namespace placardo
