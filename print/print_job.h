#pragma once
// The two print jobs: the working sign at one insert position, and a whole batch sheet by sheet.
// Both take the answers of the paper dialogs as options, so a dialog or a command line can ask.

#include <cstdint>
#include <functional>
#include <string>

#include "model/palette.h"
#include "model/sign.h"
#include "print/next_position.h"
#include "print/page_device.h"
#include "print/settings_file.h"
#include "print/sheet.h"

namespace placardo {

struct SheetStart;

struct PrintOutcome {
    bool ok = false;
    bool cancelled = false;  // the user abandoned the job: nothing was delivered
    std::string error;       // when neither
    int sheets = 0;
    int signs = 0;
    // Signs that landed wholly outside the printable area (margins or a page that does not fit
    // the sheet), and the batch's sign of the first of them, counted from 0.
    int offPage = 0;
    SignIndex firstOffPage = -1;
    // Signs whose insert runs past the paper's edge, and what the first of them reaches.
    int partlyOff = 0;
    std::string firstPartlyOff;
    NextPositions next = kNoNextPositions;  // what the job leaves of each part's last sheet
};

// Between signs the job asks whether to go on (the "Printing..." dialog keeps the window
// alive there), and tells who listens when a sheet is done.
struct PrintMonitor {
    std::function<bool()> keepGoing;
    std::function<void(int sheets, int signs)> sheetDone;
};

// Record `index` of the batch into `sign`; false when there is none, or, with the reason in
// `error`, when it could not be read.
using ReadSignFn = std::function<bool(SignIndex index, Sign& sign, std::string& error)>;

// The sign at options.position, which must lie on the part's sheet, and its further copies at
// the positions after it. The sign is not changed.
PrintOutcome PrintSingle(const Sign& sign, const Palette& palette, const PrintOptions& options,
                         const Margins& margins, PageDevice& device,
                         const PrintMonitor& monitor = {});

// The records of options.signs (every one, from 0 on) of a batch of `count`, filling the
// positions of each sheet in
// order from options.position of the first sheet, each sheet with the layout and page of its
// signs' part (a change of part starts a new sheet). An empty batch prints nothing and succeeds. A
// record that cannot be read abandons the whole job: nothing is delivered, and the error names the
// sign. `lpSign` ends holding the last record read.
PrintOutcome PrintBatch(const ReadSignFn& read, SignIndex count, Sign& lpSign,
                        const Palette& palette, const PrintOptions& options, const Margins& margins,
                        PageDevice& device, const PrintMonitor& monitor = {});

// Only sheet `sheet` (from 0) of that batch job, which begins at `start`, as one page: what the
// preview shows of it.
PrintOutcome PrintSheet(const ReadSignFn& read, SignIndex count, const Palette& palette,
                        const PrintOptions& options, const Margins& margins,
                        const SheetStart& start, std::int64_t sheet, PageDevice& device);

// A batch of the one sign, which must outlive the reader.
ReadSignFn OneSign(const Sign& sign);

// "Position N is not on a sheet of CODE, which has positions 1 to M." or "" when it is.
std::string PositionError(int part, long long position);

}  // namespace placardo
