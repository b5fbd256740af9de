#include "print/print_job.h"

#include "model/parts.h"
#include "model/sign_check.h"
#include "model/text_codec.h"
#include "paint/sign_painter.h"
#include "print/print_render.h"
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
        SymbolState& engine = symbols_.engine;
        engine.printresX = static_cast<int16_t>(dpiX);
        engine.printresY = static_cast<int16_t>(dpiY);
        return true;
    }

    // One sign at a slot of the sheet; false when the user has abandoned the job.
    bool PrintSign(const Sign& sign, int position) {
        const SheetPoint slot = SlotOrigin(part_, position, options_.paper);
        const PrintView view{
            sign,
            palette_,
            {part_, slot.x - margins_.xGap, slot.y - margins_.yGap, fprintresX_, fprintresY_}};
        Surface& dc = device_.surface();
        const ColorRef background = ColorOfName(palette_, FieldText(sign.background));
        symbols_.engine.BackColor = background;
        PrintBackground(dc, view, background);
        if (options_.cropLines)
            CropLines(dc, view, view.at.ox * fprintresX_, view.at.oy * fprintresY_);
        RulePrint(dc, view);
        LinePrint(dc, view);
        SymPrint(dc, view, symbols_);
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

}  // namespace

std::string PositionError(int part, int position) {
    const int capacity = SheetCapacity(part);
    if (position >= 0 && position < capacity) return "";
    return "Position " + std::to_string(position + 1) + " is not on a sheet of " + partname[part] +
           ", which has " +
           (capacity == 1 ? std::string("only position 1.")
                          : "positions 1 to " + std::to_string(capacity) + ".");
}

PrintOutcome PrintSingle(const Sign& sign, const Palette& palette, const PrintOptions& options,
                         const Margins& margins, PageDevice& device, const PrintMonitor& monitor) {
    const int part = PartOf(sign);
    Job job(device, palette, options, margins, monitor, part);
    if (const std::string error = PositionError(part, options.position); !error.empty()) {
        job.outcome().error = error;
        return job.outcome();
    }
    if (!job.Begin()) return job.outcome();
    if (!job.PrintSign(sign, options.position)) return job.outcome();
    job.SheetDone();
    return job.Finish();
}

PrintOutcome PrintBatch(const ReadSignFn& read, Sign& lpSign, const Palette& palette,
                        const PrintOptions& options, const Margins& margins, PageDevice& device,
                        const PrintMonitor& monitor) {
    int curSign = 0;
    Sign next = EmptySign();
    if (!read(curSign, next)) {
        PrintOutcome nothing;
        nothing.ok = true;
        return nothing;
    }
    lpSign = next;
    const int part = PartOf(lpSign);
    const int capacity = SheetCapacity(part);
    Job job(device, palette, options, margins, monitor, part);
    if (!job.Begin()) return job.outcome();
    for (bool more = true; more;) {
        if (job.outcome().sheets > 0 && !job.NewPage()) return job.Failed();
        for (int position = 0; position < capacity && more; ++position) {
            if (!job.PrintSign(lpSign, position)) return job.outcome();
            more = read(++curSign, next);
            if (more) lpSign = next;
        }
        job.SheetDone();
    }
    return job.Finish();
}

}  // namespace placardo
